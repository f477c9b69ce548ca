// The lock on the data folder: one holder at a time, a second one is told the folder is in use
// and changes nothing, and the lock goes with its holder (released, destroyed or killed).
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/platform/DataFolderLock.h"

using TesselEngine::DataFolderLock;

TEST(DataFolderLock, ASecondHolderFindsTheFolderInUseUntilTheFirstLetsGo) {
    TempFolder dir;
    const std::string folder = dir.path().string();
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder), DataFolderLock::Result::Locked) << first.error();
    EXPECT_TRUE(first.held());
    const auto lockFile = dir.path() / DataFolderLock::kFileName;
    ASSERT_TRUE(std::filesystem::exists(lockFile));
    // Taken while the lock is held, to show below that a refused attempt does not write to the
    // lock file.
    const auto stamp = std::filesystem::last_write_time(lockFile);
    {
        // Both holders live in one process, so the lock must conflict there too. POSIX record
        // locks taken with fcntl would not, as they belong to the process as a whole.
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder), DataFolderLock::Result::InUse);
        EXPECT_FALSE(second.held());
    }
    EXPECT_EQ(std::filesystem::last_write_time(lockFile), stamp);
    first.Release();
    EXPECT_FALSE(first.held());
    {
        // Ends with its scope and without Release, so the destructor has to free the folder for
        // `third`.
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder), DataFolderLock::Result::Locked);
    }
    // Destroyed: free again.
    DataFolderLock third;
    EXPECT_EQ(third.Acquire(folder), DataFolderLock::Result::Locked);
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    TempFolder dir;
    const std::string folder = dir.path().string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        DataFolderLock lock;
        // One byte tells the parent how the attempt went, so it does not try the folder before the
        // child has it.
        const char ok = lock.Acquire(folder) == DataFolderLock::Result::Locked ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;) ::pause();  // held until killed
    }
    char ok = 0;
    // Blocks until the child has reported.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    DataFolderLock mine;
    EXPECT_EQ(mine.Acquire(folder), DataFolderLock::Result::InUse);
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure the kernel has finished ending it, and so dropped its lock,
    // before the next attempt.
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    // The same object that was told InUse can try again.
    EXPECT_EQ(mine.Acquire(folder), DataFolderLock::Result::Locked);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileFails) {
    TempFolder dir;
    DataFolderLock lock;
    // Acquire does not create a missing folder; it reports the failure and holds nothing.
    EXPECT_EQ(lock.Acquire((dir.path() / "missing").string()), DataFolderLock::Result::Failed);
    EXPECT_NE(lock.error().find("cannot open"), std::string::npos) << lock.error();
    EXPECT_FALSE(lock.held());
}
