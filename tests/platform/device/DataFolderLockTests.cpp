/*
 * Checks that a data folder has one holder at a time, within a process and between processes, and
 * that taking the lock clears temporary files left by interrupted writes. The lock lasts as long
 * as its object, so the blocks in these tests decide when the folder is free again.
 */
#include "platform/device/DataFolderLock.h"

#include "platform/device/DataFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

TEST(CDataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstEnds)
{
    const TestSupport::CTempFolder folder("lock");
    Platform::CDataFolder::Ensure(folder);
    {
        Platform::CDataFolderLock first(folder);
        EXPECT_THROW(Platform::CDataFolderLock second(folder), Platform::CDataFolderInUseError);

        // Another process is refused as well, and says which folder.
        const pid_t child = ::fork();
        // The child leaves through _exit in both branches, so it runs no destructors of the
        // parent's objects, such as the one for the temporary folder. Its exit code carries the
        // answer: 0 for lock taken, 3 for refused with the folder named, 4 for refused without it.
        if (child == 0)
        {
            try
            {
                Platform::CDataFolderLock other(folder);
                ::_exit(0);
            }
            catch (const Platform::CDataFolderInUseError& error)
            {
                ::_exit(std::string(error.what()).find(folder.Path().string()) != std::string::npos ? 3 : 4);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 3);
    }
    // The first holder ended: the folder is free again.
    EXPECT_NO_THROW(Platform::CDataFolderLock again(folder));
}

TEST(CDataFolderLockTest, TakingTheFolderRemovesOnlyTheTemporaryFilesOfInterruptedWrites)
{
    const TestSupport::CTempFolder folder("leftovers");
    Platform::CDataFolder::Ensure(folder);
    std::filesystem::create_directories(folder / "bundles");
    // {name, left by a write that a kill cut short}
    const std::vector<std::pair<std::string, bool>> files = {
        {"temp.json.4711.tmp", true}, {"bundles/level.pak.12.tmp", true}, {"save.json", false},
        {"notes.tmp", false},         {"prefs.json.abc.tmp", false},      {".1.tmp", false},
    };
    for (const auto& [name, leftover] : files)
    {
        Platform::CDataFolder::WriteFileAtomically(folder / name, "content");
    }
    {
        // Taking the lock does the clearing; nothing else happens in this block.
        Platform::CDataFolderLock lock(folder);
    }
    for (const auto& [name, leftover] : files)
    {
        EXPECT_EQ(std::filesystem::exists(folder / name), !leftover) << name;
    }
}

TEST(CDataFolderLockTest, AFolderThatCannotBeOpenedIsAFilesystemError)
{
    EXPECT_THROW(Platform::CDataFolderLock lock("/nonexistent/morvik/folder"), std::filesystem::filesystem_error);
}
