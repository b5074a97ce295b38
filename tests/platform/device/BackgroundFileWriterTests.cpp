/*
 * Checks a writer that saves a file on another thread while its caller goes on. Write hands over a
 * function that makes the content; while one write runs, the newest content waits and replaces any
 * that waited before it. Wait returns when nothing is running or waiting, so the tests call it
 * before they look at the disk, the log or the failure state. One test puts its own function in
 * place of the disk write to hold a write open.
 */
#include "platform/device/BackgroundFileWriter.h"

#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/device/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{

// The text moves into the closure, so it stays valid when the writer asks for the content after
// the caller has gone on.
CBackgroundFileWriter::CContent Text(std::string text)
{
    return [text = std::move(text)] { return text; };
}

CBackgroundFileWriter PlainWriter(const fs::path& file)
{
    return {file, "The file cannot be saved", "The file is saved again"};
}

} // namespace

TEST(BackgroundFileWriterTest, ABurstOfWritesEndsWithTheLastOneOnDiskAndNoTemporaryLeft)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "kept.json";
    {
        CBackgroundFileWriter writer = PlainWriter(file);
        for (int i = 0; i <= 300; ++i)
        {
            writer.Write(Text(std::to_string(i)));
        }
        writer.Wait();
        EXPECT_EQ(ReadFile(file), "300");
        // Once more as the writer goes: the destructor waits for it.
        writer.Write(Text("last"));
    }
    EXPECT_EQ(ReadFile(file), "last");
    // The folder holds exactly one entry; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.Path()), fs::directory_iterator()), 1);
}

TEST(BackgroundFileWriterTest, ContentHandedOverDuringAWriteLandsAfterItAndWaitHoldsUntilThen)
{
    TestSupport::CTempFolder root{"writer"};
    std::promise<void> started;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex lock;
    std::vector<std::string> put;
    // The writer is declared after the lock, the list and the promises that its function uses. It
    // is therefore destroyed before them, and its last write cannot reach dead objects.
    CBackgroundFileWriter writer(root.Path() / "held.json", "The file cannot be saved", "The file is saved again",
                                 [&](std::string_view bytes)
                                 {
                                     // The first write reports that it has begun and then blocks,
                                     // so the next two contents surely arrive while it runs. A
                                     // promise can be set only once, hence the test for "first".
                                     if (bytes == "first")
                                     {
                                         started.set_value();
                                         released.wait();
                                     }
                                     std::lock_guard hold(lock);
                                     put.emplace_back(bytes);
                                 });
    writer.Write(Text("first"));
    started.get_future().wait();
    EXPECT_TRUE(writer.IsWriting());
    // Only the newest of the contents handed over meanwhile waits; none is dropped for the write that runs.
    writer.Write(Text("second"));
    writer.Write(Text("third"));
    std::thread releaser(
        [&release]
        {
            // The pause gives Wait below time to begin while the write is still held. The expected
            // order does not depend on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release.set_value();
        });
    writer.Wait();
    {
        std::lock_guard hold(lock);
        // "second" was replaced by "third" before its turn came, so it never reached the write
        // function.
        EXPECT_EQ(put, (std::vector<std::string>{"first", "third"}));
    }
    EXPECT_FALSE(writer.IsWriting());
    releaser.join();
}

TEST(BackgroundFileWriterTest, AFailedWriteIsLoggedOnceNamingTheFileAndStandsUntilAWriteLands)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "taken";
    // A folder stands where the file should go.
    fs::create_directories(file / "inside");
    TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
    CBackgroundFileWriter writer = PlainWriter(file);
    for (int i = 0; i < 3; ++i)
    {
        writer.Write(Text("text"));
        writer.Wait();
    }
    // Three writes failed for the same reason, yet one line is logged; the failure state is what
    // keeps the later ones quiet.
    EXPECT_EQ(log.Count(ELogSeverity::Error, "The file cannot be saved"), 1);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_EQ(writer.Failure(), EWriteFailure::Other);

    // Content that cannot be made fails its write alike, and leaves the file as it was.
    fs::remove_all(file);
    // The function throws when the writer asks it for content. This cause differs from the one
    // before, and it gets a log line of its own although a failure already stands.
    writer.Write([]() -> std::string { throw std::runtime_error("no snapshot"); });
    writer.Wait();
    EXPECT_EQ(log.Count(ELogSeverity::Error, "no snapshot"), 1);
    EXPECT_FALSE(fs::exists(file));

    writer.Write(Text("text"));
    writer.Wait();
    EXPECT_EQ(ReadFile(file), "text");
    EXPECT_EQ(writer.Failure(), EWriteFailure::None);
    EXPECT_EQ(log.Count(ELogSeverity::Info, "The file is saved again"), 1);
}

TEST(BackgroundFileWriterTest, InLockstepAWriteHoldsTheFrameUntilItIsOnDisk)
{
    TestSupport::CTempFolder root{"writer"};
    const auto file = root.Path() / "kept.json";
    CWorkerLockstep::SetOn(true);
    CBackgroundFileWriter writer = PlainWriter(file);
    writer.Write(Text("one"));
    writer.Write(Text("two"));
    // Waits on the lock-step count and not on the writer, to show that the writer's tickets alone
    // hold the frame until the newest content is on disk.
    const bool released = CWorkerLockstep::WaitForPending(std::chrono::seconds(20));
    const auto written = ReadFile(file);
    // Lock-step is static state, so it is switched off once the results are gathered.
    CWorkerLockstep::SetOn(false);
    EXPECT_TRUE(released);
    EXPECT_EQ(written, "two");
}
