#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct PathOverride {
    std::filesystem::path path;
};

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
    // An override is a runtime's; without a runtime the environment decides.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        if (const std::filesystem::path& path = runtime->Get<PathOverride>().path; !path.empty()) return path;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
        const std::filesystem::path base(xdg);
        // The XDG rules say a relative value is invalid and must be ignored.
        if (base.is_absolute()) return base / "shopfloor";
    }
    return HomeFolder() / ".local" / "share" / "shopfloor";
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
    Runtime::Current("engine::Paths").Get<PathOverride>().path = path;
}

std::filesystem::path Paths::DefaultSavePath() { return PersistentDataPath() / "save.db"; }

}  // namespace engine
