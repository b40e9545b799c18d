/*
 * Checks FileLock against real files in a temporary folder: who gets the lock, when the file goes,
 * and what a move does.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace yolt {
namespace {

TEST(FileLock, OneHolderAtATimeAndTheFileGoesWithTheLastHolder) {
    TempFolder folder;
    const std::u16string path = folder.path(u"yolt.lock");
    {
        const FileLock first = FileLock::tryAcquire(path);
        EXPECT_EQ(first.status(), FileLock::Status::Held);
        // The refused lock dies at once, and must not remove the file that `first` holds.
        EXPECT_EQ(FileLock::tryAcquire(path).status(), FileLock::Status::Busy);
    }
    EXPECT_FALSE(folder.exists(u"yolt.lock"));
    FileLock again = FileLock::tryAcquire(path);
    EXPECT_EQ(again.status(), FileLock::Status::Held);
    FileLock moved = std::move(again);
    // The move neither dropped the lock nor left it with `again`.
    EXPECT_EQ(FileLock::tryAcquire(path).status(), FileLock::Status::Busy);
}

// What counts is the lock, not that the file exists.
TEST(FileLock, ALockFileLeftBehindIsTakenAgain) {
    TempFolder folder;
    const std::u16string path = folder.write(u"yolt.lock");
    EXPECT_EQ(FileLock::tryAcquire(path).status(), FileLock::Status::Held);
    // The folder `no` does not exist, so the lock file cannot be made.
    EXPECT_EQ(FileLock::tryAcquire(folder.path(u"no/folder.lock")).status(),
              FileLock::Status::Failed);
}

}  // namespace
}  // namespace yolt
