/*
 * Takes an exclusive flock on a file in the folder when the object is built and gives it up by
 * closing the descriptor when it is destroyed. The process that gets the lock writes its id into
 * the file. One that finds it taken reads that id back, looks up the command name under /proc, and
 * closes its own descriptor at once.
 */
#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

long ReadPid(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    // Parsing stops at the newline: "1234\n" gives 1234, and an empty file leaves 0.
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid > 0 ? pid : 0;
}

std::string CommandName(long pid) {
    std::string name;
    std::ifstream("/proc/" + std::to_string(pid) + "/comm") >> name;
    return name;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view fileName) : file_(folder / fileName) {
    // No O_TRUNC: the file is opened before the lock is won, and truncating here would erase the
    // current holder's id. O_NOFOLLOW makes the open fail if the name is a symbolic link.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            state_ = State::HeldByOther;
            holderPid_ = ReadPid(fd_);
            if (holderPid_) holderName_ = CommandName(holderPid_);
        } else {
            error_ = std::strerror(err);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        error_ = std::strerror(errno);  // still held; only the name for others is missing
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
