#pragma once
// Where the game keeps its data on this machine.
#include <filesystem>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/shopfloor when XDG_DATA_HOME is set and absolute, else
    // $HOME/.local/share/shopfloor, unless an override is set.
    static std::filesystem::path PersistentDataPath();
    // Overrides PersistentDataPath in the current runtime (tests); an empty
    // path removes the override.
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // PersistentDataPath()/"save.db".
    static std::filesystem::path DefaultSavePath();
};

}  // namespace engine
