#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/SafeText.h"

namespace engine {

namespace fs = std::filesystem;

fs::path SaveLock::LockFileOf(const fs::path& save) {
    fs::path lock = save;
    lock += ".lock";
    return lock;
}

SaveLock::SaveLock(const fs::path& save) {
    std::error_code ec;
    if (save.has_parent_path()) fs::create_directories(save.parent_path(), ec);
    const fs::path lock = LockFileOf(save);
    // Not inherited by programs the game starts, so none of them holds it on.
    int fd = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) {
            throw SaveInUseError("save file " + Quoted(save.string()) + " is in use by another running game");
        }
        return;  // a file system without locks: play as before
    }
    _fd = fd;
}

SaveLock::~SaveLock() {
    if (_fd >= 0) close(_fd);  // closing lets go of the lock
}

}  // namespace engine
