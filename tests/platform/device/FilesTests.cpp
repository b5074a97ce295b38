/*
 * Writes files into a temporary folder through WriteFile and WriteFileIfChanged and checks what
 * ReadFile and ReadFileBytes give back. A read returns a value that may be absent, which keeps a
 * failed read apart from an empty file, while a failed write throws. Each test that writes makes
 * its own folder, so the tests do not depend on their order.
 */
#include "platform/device/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{

/// Every byte value, NULs and line ends included, repeated past the reader's block so that growing is seen too.
std::string AllBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
    {
        // 7 shares no factor with 256, so 256 bytes in a row hold each value once: index 0 gives
        // NUL and index 38 gives 266 % 256 = 10, a line feed.
        bytes[i] = static_cast<char>(i * 7 % 256);
    }
    return bytes;
}

} // namespace

TEST(FilesTest, WhatIsWrittenIsReadBackByteForByte)
{
    TestSupport::CTempFolder root{"files"};
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(256), std::size_t(64 * 1024), std::size_t(200 * 1024 + 3)})
    {
        SCOPED_TRACE(size);
        // The two folders do not exist yet, so WriteFile has to make them. The first size creates
        // the file and the later ones replace it.
        const auto file = root.Path() / "below" / "deeper" / "data.bin";
        const std::string content = AllBytes(size);
        WriteFile(file, content);
        EXPECT_EQ(ReadFile(file), content);
        const auto bytes = ReadFileBytes(file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
    }
}

TEST(FilesTest, ReadsAFileWithoutASizeToTheEnd)
{
    // The kernel gives its own files no size; they must still be read whole.
    const auto status = ReadFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

TEST(FilesTest, NothingFromWhatCannotBeRead)
{
    TestSupport::CTempFolder root{"files"};
    EXPECT_FALSE(ReadFile(root.Path() / "absent.txt"));
    EXPECT_FALSE(ReadFileBytes(root.Path() / "absent.bin"));
    // The path exists but is a folder. Linux lets a folder be opened for reading and fails only
    // the read itself, so this must not come back as empty text.
    EXPECT_FALSE(ReadFile(root.Path()));
}

TEST(FilesTest, AFailedWriteNamesTheFile)
{
    TestSupport::CTempFolder root{"files"};
    // A folder stands where the file should go.
    const auto file = root.Path() / "taken";
    fs::create_directories(file);
    try
    {
        WriteFile(file, "text");
        FAIL() << "a folder was written over";
    }
    catch (const fs::filesystem_error& error)
    {
        EXPECT_EQ(error.path1(), file);
    }
}

TEST(FilesTest, AnUnchangedFileIsLeftAlone)
{
    TestSupport::CTempFolder root{"files"};
    const auto file = root.Path() / "index.json";
    WriteFile(file, "{}");
    // An hour back is far more than the step of any file clock, so a rewrite is sure to show as a
    // different time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file, old);
    WriteFileIfChanged(file, "{}");
    EXPECT_EQ(fs::last_write_time(file), old);
    WriteFileIfChanged(file, "{\"a\": 1}");
    EXPECT_NE(fs::last_write_time(file), old);
    EXPECT_EQ(ReadFile(file), "{\"a\": 1}");
    WriteFileIfChanged(root.Path() / "new" / "made.json", "[]");
    EXPECT_EQ(ReadFile(root.Path() / "new" / "made.json"), "[]");
}
