#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    // No HOME (a bare service environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    if (!Override().empty()) return Override();
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
        const std::filesystem::path base(xdg);
        // The XDG rules say a relative value is invalid and must be ignored.
        if (base.is_absolute()) return base / "shopfloor";
    }
    return HomeFolder() / ".local" / "share" / "shopfloor";
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) { Override() = path; }

std::filesystem::path Paths::DefaultSavePath() { return PersistentDataPath() / "save.db"; }

}  // namespace engine
