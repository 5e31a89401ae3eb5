/*
 * Checks that a FolderLock on a named file lets in one holder at a time, tells others who holds
 * it, and is released when the object is destroyed.
 */
#include "platform/core/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(FolderLockTest, OneHolderAtATimeAndTheOthersLearnWhoUntilItLetsGo) {
    testkit::TempDir tmp;
    // The optional lets the test end the lock's life midway with reset().
    std::optional<FolderLock> first(std::in_place, tmp.path(), "game.lock");
    ASSERT_EQ(first->state(), FolderLock::State::Held) << first->error();
    {
        // Each lock is its own open file, so a second one in this process is refused like another process.
        FolderLock second(tmp.path(), "game.lock");
        EXPECT_EQ(second.state(), FolderLock::State::HeldByOther);
        EXPECT_EQ(second.holderPid(), ::getpid());
        EXPECT_FALSE(second.holderName().empty());
        FolderLock elsewhere(tmp.path(), "other.lock");
        EXPECT_EQ(elsewhere.state(), FolderLock::State::Held) << "another lock file, another folder's lock";
    }
    EXPECT_EQ(first->state(), FolderLock::State::Held) << "a refused attempt does not release the holder";
    // Each temporary lock is gone by the end of its statement, so it cannot affect the next
    // attempt.
    EXPECT_EQ(FolderLock(tmp.path(), "game.lock").state(), FolderLock::State::HeldByOther);
    first.reset();
    EXPECT_EQ(FolderLock(tmp.path(), "game.lock").state(), FolderLock::State::Held);

    // A missing folder is reported as Unavailable with the system's reason, distinct from a lock
    // that someone else holds.
    FolderLock nowhere(tmp / "missing", "game.lock");
    EXPECT_EQ(nowhere.state(), FolderLock::State::Unavailable);
    EXPECT_EQ(nowhere.error(), "No such file or directory");
}

}  // namespace
}  // namespace engine
