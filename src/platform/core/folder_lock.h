#pragma once
// FolderLock: one process at a time in a folder, such as the data directory, where two would each
// write their own idea of the save and the last writer would silently drop the other's progress.
//
// The lock is an advisory flock(2) on a small file in the folder that holds the owner's process
// id as text. The kernel releases it when the process ends, however it ends, so a crash never
// leaves the folder locked; the file itself stays (removing it would race with a new owner).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    enum class State {
        Held,         // this process holds the lock
        HeldByOther,  // another process does: see holderPid(), holderName()
        Unavailable,  // the lock file could not be made or locked (a read-only folder): see error()
    };

    // Takes the lock on `folder` through its file `fileName`, never waiting.
    FolderLock(const std::filesystem::path& folder, std::string_view fileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // The other holder's process id as it wrote it (0 when it had not written it yet), and its
    // command name where the system shows it ("" if not).
    long holderPid() const { return holderPid_; }
    const std::string& holderName() const { return holderName_; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    long holderPid_ = 0;
    std::string holderName_;
    std::string error_;
};

}  // namespace engine
