#pragma once
// One game at a time on a save: the lock is an flock on "<save>.lock" beside
// the save, taken at start and held until the holder goes. The kernel lets go
// of it when the process ends, however it ends, so a crash leaves no stale
// lock behind; the lock file itself stays and means nothing on its own.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A save another game or another program is using: the one line that says so.
class SaveInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveLock {
public:
    // Takes the lock of `save`; throws SaveInUseError when another process
    // holds it. Where no lock file can be made (a read-only folder) the save
    // cannot be written either, and nothing is locked.
    explicit SaveLock(const std::filesystem::path& save);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool Held() const { return _fd >= 0; }
    static std::filesystem::path LockFileOf(const std::filesystem::path& save);

private:
    int _fd = -1;
};

}  // namespace engine
