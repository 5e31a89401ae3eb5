/*
 * Locates the data and asset folders, reads whole files up to a size limit, and replaces files so
 * that their name leads to either the old content or the complete new one. WriteAtomic writes a
 * neighbour file whose name ends in the process id, flushes it and renames it over the target;
 * RemoveStaleTemps relies on that same name pattern to find what ended runs left behind. Failures
 * are returned to the caller, with a text in the optional error string or a log entry. The data
 * folder override and the last reported failure are shared state under one mutex.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/core/log.h"

#ifndef FLOCKCHASE_ASSET_DIR
#define FLOCKCHASE_ASSET_DIR "assets"
#endif

namespace engine::Files {

namespace fs = std::filesystem;

namespace {

// Guards the two paths below. ResolveDataDir reads the override without locking, so its caller
// must hold this.
std::mutex dataDirMutex;
fs::path dataDirOverride;
fs::path reportedFailure;  // the last data directory that could not be created

std::string Errno(int code) { return std::strerror(code); }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A variable set to an empty string counts as unset, so callers need only a null test.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path HomeDir() {
    if (const char* home = Env("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return fs::current_path();
}

fs::path ResolveDataDir() {
    if (!dataDirOverride.empty()) return dataDirOverride;
    // Relative values are invalid for XDG variables and are ignored.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "flockchase";
    return HomeDir() / ".local" / "share" / "flockchase";
}

// A single write may take only part of the bytes, so the loop moves on by the count it returned.
// An interrupted call is repeated; err is set only when the result is false.
bool WriteFully(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here does not undo a completed write.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// The path is returned even when the folder could not be created.
fs::path DataDir() {
    fs::path dir;
    std::string failure;
    {
        std::lock_guard lock(dataDirMutex);
        dir = ResolveDataDir();
        std::error_code ec;
        if (fs::is_directory(dir, ec)) return dir;
        fs::create_directories(dir, ec);
        // No error code is not enough: the path must now really be a directory.
        if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
        if (ec && dir != reportedFailure) {
            reportedFailure = dir;  // once per folder, not on every call
            failure = ec.message();
        }
    }
    // Logged after the lock is released, since the mutex is not recursive and a call back into
    // DataDir from logging would otherwise deadlock.
    if (!failure.empty()) Debug::LogError("cannot create the data directory " + dir.string() + ": " + failure);
    return dir;
}

void SetDataDirOverride(fs::path dir) {
    std::lock_guard lock(dataDirMutex);
    dataDirOverride = std::move(dir);
    // Lets a folder that failed before be reported again after the override changes.
    reportedFailure.clear();
}

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return Errno(EISDIR);
    if (S_ISFIFO(mode)) return "not a regular file (a FIFO)";
    if (S_ISCHR(mode)) return "not a regular file (a character device)";
    if (S_ISBLK(mode)) return "not a regular file (a block device)";
    if (S_ISSOCK(mode)) return "not a regular file (a socket)";
    return "not a regular file";
}

// Whole megabytes are shown as such: 5242880 gives "5 MB", while 1500000 gives "1500000 bytes".
std::string TooLarge(std::uintmax_t maxBytes) {
    constexpr std::uintmax_t kMB = 1u << 20;
    if (maxBytes >= kMB && maxBytes % kMB == 0) return "larger than " + std::to_string(maxBytes / kMB) + " MB";
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

// Type and size are checked on the open descriptor, so they describe the very file that is read
// even if the path is replaced meanwhile. A file of exactly maxBytes is accepted, and an empty
// file gives an empty string, not nullopt.
std::optional<std::string> ReadAll(const fs::path& file, std::string* error, std::uintmax_t maxBytes) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer. It changes nothing for a
    // regular file, the only kind read.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        SetError(error, Errno(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, because close may change errno.
        const int err = errno;
        ::close(fd);
        SetError(error, Errno(err));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        SetError(error, KindOf(info.st_mode));
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        SetError(error, TooLarge(maxBytes));
        return std::nullopt;
    }
    std::string bytes;
    // The reported size only saves reallocations; the loop below reads until end of file whatever
    // it says.
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            SetError(error, Errno(err));
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > maxBytes) {  // grew while being read
            ::close(fd);
            SetError(error, TooLarge(maxBytes));
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

namespace {

// Where a write to `file` lands: the file itself, or the end of the chain of symbolic links at it,
// so that a save kept elsewhere through a link is updated and the link stays.
bool WriteTarget(const fs::path& file, fs::path& target, std::string* error) {
    constexpr int kMaxLinks = 40;  // the kernel's own limit for one path
    target = file;
    // A chain of 40 links needs 41 passes, the last one to look at what the final link names.
    // Links that form a circle run out of passes and end in the ELOOP message.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) return true;  // none yet: the rename creates it
        if (!S_ISLNK(info.st_mode)) {
            // Only a regular file is replaced: a rename over a device or a FIFO (a link to
            // /dev/null, say) would swap the system's node for a save file.
            if (S_ISREG(info.st_mode)) return true;
            SetError(error, "cannot replace " + target.string() + ": " + KindOf(info.st_mode));
            return false;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            SetError(error, "cannot follow " + target.string() + ": " + ec.message());
            return false;
        }
        // A relative link counts from the folder that holds it: /a/save pointing to b/save leads
        // to /a/b/save.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    SetError(error, "cannot follow " + file.string() + ": " + Errno(ELOOP));
    return false;
}

}  // namespace

// The temporary file sits beside the target because rename cannot cross file systems. Its name
// differs between processes but not between threads, so two threads must not write the same file
// at once.
bool WriteAtomic(const fs::path& link, std::string_view bytes, std::string* error) {
    fs::path file;
    if (!WriteTarget(link, file, error)) return false;
    fs::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temp.string() + ": " + Errno(errno));
        return false;
    }
    int err = 0;
    // Stays empty while all goes well and otherwise names the first step that failed. The
    // descriptor is closed in either case, and a close error does not hide an earlier one.
    std::string step;
    // The data must be flushed before the rename; otherwise a power loss could leave the final
    // name on incomplete content.
    if (!WriteFully(fd, bytes, err)) step = "cannot write ";
    else if (::fsync(fd) != 0) err = errno, step = "cannot flush ";
    if (::close(fd) != 0 && step.empty()) err = errno, step = "cannot close ";
    if (step.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace " + file.string() + ": " + Errno(err));
        return false;
    }
    if (!step.empty()) {
        ::unlink(temp.c_str());
        SetError(error, step + temp.string() + ": " + Errno(err));
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

// Looks at the folder itself, not at subfolders, and stops at the first listing error, returning
// the count so far. A name such as save.json.tmp-1234 is a candidate with process id 1234; a name
// that begins with the marker has no target part and is skipped.
int RemoveStaleTemps(const fs::path& folder) {
    static constexpr std::string_view kMarker = ".tmp-";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(kMarker);
        if (at == std::string::npos || at == 0) continue;
        const std::string_view digits = std::string_view(name).substr(at + kMarker.size());
        long long pid = 0;
        auto [rest, err] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The digits must fill the rest of the name, so ".tmp-12a" is left alone. Ids of zero or
        // below are refused because kill would address process groups with them.
        if (digits.empty() || err != std::errc() || rest != digits.data() + digits.size() || pid <= 0) continue;
        std::error_code typeError;
        // is_regular_file follows links, hence the separate test that keeps links out.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        // ESRCH: no such process. EPERM means one runs under another user: it may still write.
        if (pid <= std::numeric_limits<pid_t>::max() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
        // Reached when no process has this id, or when the id is too large for pid_t and so cannot
        // belong to one. This process's own temporary files are kept, as its id is in use.
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
            Debug::Log("Removed " + it->path().string() + ", left by a run that ended while writing it");
        }
    }
    return removed;
}

// Tries numbered names until one is free: save.json with suffix "bad" becomes save.json.bad, then
// save.json.bad.1, and so on. Returns the new path, or an empty one after logging the failure.
fs::path MoveAside(const fs::path& file, std::string_view suffix) {
    std::string base = file.string();
    if (!suffix.empty() && suffix.front() != '.') base += '.';
    base += suffix;
    constexpr int kMaxTries = 10000;
    for (int n = 0; n < kMaxTries; ++n) {
        fs::path target = n == 0 ? base : base + "." + std::to_string(n);
        // RENAME_NOREPLACE keeps an earlier bad file even if another process takes the name meanwhile.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        int err = errno;
        if (err == EEXIST) continue;
        if (err == EINVAL || err == ENOSYS) {  // file system without RENAME_NOREPLACE
            std::error_code ec;
            // symlink_status does not follow links, so a link whose target is gone still counts as
            // a taken name.
            if (fs::exists(fs::symlink_status(target, ec))) continue;
            if (::rename(file.c_str(), target.c_str()) == 0) return target;
            err = errno;
        }
        // Other errors, such as a missing source file, would not go away with another name, so the
        // search ends here.
        Debug::LogError("cannot move " + file.string() + " aside to " + target.string() + ": " + Errno(err));
        return {};
    }
    Debug::LogError("cannot move " + file.string() + " aside: every name up to " + base + "." +
                    std::to_string(kMaxTries - 1) + " is taken");
    return {};
}

namespace {

// Empty when the link cannot be read; AssetDir then skips its searches and falls back to the
// built-in path.
fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

// The environment variable is read on each call and returned without checking that the folder
// exists. The search below runs once, on the first call that needs it, and its result is kept for
// the process.
fs::path AssetDir() {
    if (const char* dir = Env("FLOCKCHASE_ASSETS")) return dir;
    static const fs::path found = [] {
        fs::path dir = ExecutableDir();
        std::error_code ec;
        // An installed program (<prefix>/bin) keeps its data in <prefix>/share/flockchase.
        const fs::path installed = dir.parent_path() / "share" / "flockchase";
        if (!dir.empty() && fs::is_directory(installed, ec)) return installed;
        // Covers running from a build tree: for /work/build/bin/game it tries assets in
        // /work/build/bin, /work/build and /work.
        for (int up = 0; up < 3 && !dir.empty(); ++up) {
            if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
            dir = dir.parent_path();
        }
        return fs::path(FLOCKCHASE_ASSET_DIR);
    }();
    return found;
}

// Pass a relative path: joining an absolute one would discard the asset folder.
fs::path AssetPath(std::string_view relative) { return AssetDir() / fs::path(relative); }

}  // namespace engine::Files
