#include "platform/device/BackgroundFileWriter.h"

#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/device/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

using namespace Platform;
namespace fs = std::filesystem;

TEST(BackgroundFileWriterTest, ABurstOfWritesEndsWithTheLastOneOnDiskAndNoTemporaryLeft)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "kept.json";
    {
        CBackgroundFileWriter writer(file);
        for (int i = 0; i <= 300; ++i)
        {
            writer.Write(std::to_string(i));
        }
        writer.Wait();
        EXPECT_EQ(ReadFile(file), "300");
        // Once more as the writer goes: the destructor waits for it.
        writer.Write("last");
    }
    EXPECT_EQ(ReadFile(file), "last");
    EXPECT_EQ(std::distance(fs::directory_iterator(root.Path()), fs::directory_iterator()), 1);
}

TEST(BackgroundFileWriterTest, AFailedWriteIsAWarningNamingTheFileAndTheNextWriteStillLands)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "taken";
    // A folder stands where the file should go.
    fs::create_directories(file / "inside");
    TestSupport::CLogCapture warnings(ELogSeverity::Warning);
    CBackgroundFileWriter writer(file);
    writer.Write("text");
    writer.Wait();
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_TRUE(warnings.Contains(file.string()));

    fs::remove_all(file);
    writer.Write("text");
    writer.Wait();
    EXPECT_EQ(ReadFile(file), "text");
}

TEST(BackgroundFileWriterTest, InLockstepAWriteHoldsTheFrameUntilItIsOnDisk)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "kept.json";
    CWorkerLockstep::SetOn(true);
    CBackgroundFileWriter writer(file);
    writer.Write("one");
    writer.Write("two");
    const bool released = CWorkerLockstep::WaitForPending(std::chrono::seconds(20));
    const auto written = ReadFile(file);
    CWorkerLockstep::SetOn(false);
    EXPECT_TRUE(released);
    EXPECT_EQ(written, "two");
}
