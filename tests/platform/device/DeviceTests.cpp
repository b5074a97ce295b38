/*
 * Checks the device layer on a real temporary folder: where data is kept, with which permissions,
 * how preferences are saved and loaded, how failed writes are described, and which addresses may
 * be opened. Preferences change in memory and reach the disk on Save, so a second store on the
 * same file shows what was really written. The forced reachability, the address opener and PATH
 * are shared by the whole process, so the tests that change them put them back.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Task.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/device/PreferencesFile.h"
#include "platform/device/WriteFailures.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Platform;
namespace fs = std::filesystem;

namespace
{

class CDeviceTest : public testing::Test
{
protected:
    // Keeps the nine permission bits and drops the file type, so results compare directly with
    // values such as 0700. The structure starts zeroed, so a path that cannot be read gives 0.
    static unsigned Mode(const fs::path& path)
    {
        struct stat info{};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }

    TestSupport::CTempFolder Root{"device"};
};

} // namespace

TEST_F(CDeviceTest, DataFolderFollowsTheArgumentThenXdgThenHome)
{
    struct SCase
    {
        std::optional<fs::path> Argument;
        const char* Xdg;
        const char* Home;
        fs::path Expected;
    };
    // The argument wins over both variables. An XDG path counts only when it is absolute; a
    // relative, empty or unset one falls back to the home folder.
    const SCase cases[] = {
        {fs::path("/tmp/chosen"), "/xdg", "/home/p", "/tmp/chosen"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/morvik"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/morvik"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/morvik"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/morvik"},
    };
    for (const auto& c : cases)
    {
        // The values of the variables are passed in, so the cases need not change the real
        // environment.
        EXPECT_EQ(CDataFolder::Resolve(c.Argument, c.Xdg, c.Home), c.Expected);
    }
}

TEST_F(CDeviceTest, EnsureLeavesTheFolderOwnerOnlyEvenWhenItWasOpen)
{
    // The parent "a" does not exist either, so Ensure has to create the whole path.
    auto fresh = Root / "a" / "morvik";
    CDataFolder::Ensure(fresh);
    EXPECT_EQ(Mode(fresh), 0700u);

    auto open = Root / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    CDataFolder::Ensure(open);
    EXPECT_EQ(Mode(open), 0700u);

    // A folder its owner made read-only is not opened again behind the owner's back.
    auto readOnly = Root / "read-only";
    fs::create_directories(readOnly);
    // This is mode 0544. Ensure takes away the rights of group and others but does not add the
    // missing owner write, which leaves 0500.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::others_read);
    CDataFolder::Ensure(readOnly);
    EXPECT_EQ(Mode(readOnly), 0500u);
    fs::permissions(readOnly, fs::perms::owner_all);
}

TEST_F(CDeviceTest, AtomicWriteReplacesTheFileOwnerOnlyAndLeavesNoTemporary)
{
    auto folder = Root / "data";
    auto file = folder / "prefs.json";
    CDataFolder::WriteFileAtomically(file, "first");
    EXPECT_EQ(ReadFile(file), "first");
    EXPECT_EQ(Mode(file), 0600u);
    // Nobody created the folder beforehand: the write made it, and owner-only as well.
    EXPECT_EQ(Mode(folder), 0700u);

    // The file is opened up to 0644 to show that the second write does not carry the old mode over
    // to the new file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    CDataFolder::WriteFileAtomically(file, "second");
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // The file itself stays writable, but replacing it needs a new entry in the folder, which now
    // refuses one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Root passes permission checks, so the write would succeed for it and the expectation would
    // not hold.
    if (::geteuid() != 0)
    {
        EXPECT_THROW(CDataFolder::WriteFileAtomically(file, "third"), fs::filesystem_error);
        EXPECT_EQ(ReadFile(file), "second");
    }
}

TEST_F(CDeviceTest, PreferencesKeepTheirKindsAcrossASave)
{
    auto file = Root / "prefs.json";
    {
        CPreferencesFile prefs(file);
        EXPECT_FALSE(prefs.Contains("app_auid"));
        // The type of the value picks the kind that is stored. The number below does not fit into
        // 32 bits, so it would be damaged if both integer kinds were saved as one.
        prefs.Set("LoadingTechnicalFlow", std::int32_t{3});
        prefs.Set("SpecialOfferLastPopUp:7", std::int64_t{1700000000123});
        prefs.Set("app_auid", std::string("user-1"));
        prefs.Set("gone", std::int32_t{1});
        EXPECT_TRUE(prefs.Erase("gone"));
        EXPECT_TRUE(prefs.IsDirty());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.IsDirty());
    }
    // A second store reads the file afresh, so the checks below see what reached the disk and not
    // what the first one had in memory.
    CPreferencesFile reloaded(file);
    EXPECT_EQ(*reloaded.Find("LoadingTechnicalFlow"), CPreferenceValue(std::int32_t{3}));
    EXPECT_EQ(*reloaded.Find("SpecialOfferLastPopUp:7"), CPreferenceValue(std::int64_t{1700000000123}));
    EXPECT_EQ(*reloaded.Find("app_auid"), CPreferenceValue(std::string("user-1")));
    EXPECT_EQ(reloaded.Find("gone"), nullptr);
    EXPECT_EQ(Mode(file), 0600u);

    // Setting a value that is already there leaves the store unchanged, so no save is due.
    reloaded.Set("app_auid", std::string("user-1"));
    EXPECT_FALSE(reloaded.IsDirty());
    reloaded.Clear();
    ASSERT_TRUE(reloaded.Save());
    // Another new store is read from the file, which proves that the cleared state was saved too.
    EXPECT_EQ(CPreferencesFile(file).Find("LoadingTechnicalFlow"), nullptr);
}

TEST_F(CDeviceTest, UnreadablePreferencesAreSetAsideAndTheStoreStartsEmpty)
{
    auto file = Root / "prefs.json";
    // The entry for "a" is complete, but the two outer braces are not closed. The file is refused
    // as a whole, and the entry is not rescued from it.
    WriteFile(file, "{\"Values\": {\"a\": {\"Int\": 1}");
    TestSupport::CLogCapture warnings(ELogSeverity::Warning);
    CPreferencesFile prefs(file);
    EXPECT_EQ(prefs.Find("a"), nullptr);
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_TRUE(fs::exists(Root / "prefs.json.corrupt"));
    // The damaged file was renamed, not copied, so its content survives under the new name and the
    // old name is free for the next save.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(CDeviceTest, PreferencesThatCannotBeSavedSaySoOnceUntilASaveWorks)
{
    // A file where the folder should be fails every write alike, as a full or read-only disk does.
    WriteFile(Root / "blocked", "a file");
    CPreferencesFile prefs(Root / "blocked" / "prefs.json");
    TestSupport::CLogCapture errors;
    for (int i = 0; i < 3; ++i)
    {
        // A changed value gives each round something to save, so Save returns false because the
        // write failed.
        prefs.Set("count", i);
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_EQ(errors.Lines().size(), 1u);
    // The store stays dirty after a failure, so the values are kept in memory and a later Save has
    // something to write.
    EXPECT_TRUE(prefs.IsDirty());
}

TEST_F(CDeviceTest, DataFolderErrorsSayWhatIsWrongInOneLineAtStartAndInPlay)
{
    const auto file = Root / "save" / "temp.json";
    struct SCase
    {
        int Code;
        EWriteFailure Failure;
        std::string Expected;
    };
    // Several codes share one description: EFBIG is told as a full disk like ENOSPC, and EPERM
    // reads like EACCES. ENOTDIR has no advice of its own and ends with the system's text.
    const std::vector<SCase> cases{
        {ENOSPC, EWriteFailure::DeviceFull,
         "cannot use the data folder: the disk of " + file.string() + " is full; free some space or choose another folder with --data-dir"},
        {EFBIG, EWriteFailure::DeviceFull,
         "cannot use the data folder: the disk of " + file.string() + " is full; free some space or choose another folder with --data-dir"},
        {EROFS, EWriteFailure::ReadOnly,
         "cannot use the data folder: " + file.string() + " is on a read-only disk; choose a writable one with --data-dir"},
        {EPERM, EWriteFailure::NotPermitted,
         "cannot use the data folder: " + file.string() + " may not be written by this user; choose another folder with --data-dir"},
        {EACCES, EWriteFailure::NotPermitted,
         "cannot use the data folder: " + file.string() + " may not be written by this user; choose another folder with --data-dir"},
        {ENOTDIR, EWriteFailure::Other, "cannot use the data folder " + file.string() + ": Not a directory"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Expected);
        const fs::filesystem_error error("cannot write", file, std::error_code(c.Code, std::generic_category()));
        EXPECT_EQ(CDataFolder::DescribeError(error), c.Expected);
        // A write that fails during play is logged and told to the player by the same description.
        TestSupport::CLogCapture errors;
        // A new object for each case starts without a standing failure, so the repeat rule cannot
        // swallow the line expected here.
        CWriteFailures failures("Saving failed", "Saving works");
        failures.Failed(std::make_exception_ptr(error));
        EXPECT_EQ(errors.Lines(), std::vector<std::string>{"Saving failed: " + c.Expected});
        EXPECT_EQ(failures.Current(), c.Failure);
    }
}

TEST_F(CDeviceTest, ForcedReachabilityReplacesTheInterfaceCheck)
{
    CDevice::ForceNetworkReachability(ENetworkReachability::NotReachable);
    EXPECT_EQ(CDevice::NetworkReachability(), ENetworkReachability::NotReachable);
    // An empty value ends the forcing, so the next answer comes from the real interfaces and later
    // tests are not affected.
    CDevice::ForceNetworkReachability(std::nullopt);
    // The loopback interface is always up, so an unforced answer is never "not reachable" here.
    EXPECT_EQ(CDevice::NetworkReachability(), ENetworkReachability::ViaLocalAreaNetwork);
}

TEST_F(CDeviceTest, OnlyWebAddressesAreOpened)
{
    std::vector<std::string> opened;
    // The function stands in for the real opener and notes what gets through. It refers to the
    // local list, so it has to be taken out again before the test ends.
    CDevice::SetUrlOpener(
        [&](std::string_view url)
        {
            opened.emplace_back(url);
            return true;
        });
    // The blank before the fifth-last letter group is not needed to see the rule: an address must
    // begin with an accepted scheme, so the one with a leading blank is refused and not trimmed.
    for (const char* url : {"https://example.org/terms", "http://example.org", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c",
                            " https://example.org", ""})
    {
        CDevice::OpenUrl(url);
    }
    CDevice::SetUrlOpener(nullptr);
    // Mail addresses open too: the support link is one.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms", "http://example.org", "mailto:a@b.c"}));
}

TEST_F(CDeviceTest, OnADesktopTheAddressReachesTheOpenerAsItStandsAndNoShellReadsIt)
{
    // A desktop whose opener writes down the one argument it was given.
    TestSupport::CTempFolder bin{"desktop-bin"};
    const std::filesystem::path received = bin.Path() / "received.txt";
    const std::filesystem::path opener = bin.Path() / "xdg-open";
    // The script writes to a ".part" file and then renames it, so once received.txt exists its
    // content is complete. It calls mv by its full path because PATH will hold nothing but this
    // folder.
    WriteFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + received.string() + ".part\" && /bin/mv \"" + received.string() +
                          ".part\" \"" + received.string() + "\"\n");
    ::chmod(opener.c_str(), 0700);
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", bin.Path().c_str(), 1);
    // The guard also restores PATH when the ASSERT below leaves the test early.
    CScopeGuard restore([&] { ::setenv("PATH", oldPath.c_str(), 1); });

    // What a shell would run, split or expand, if the address ever went through one.
    const std::string url = "https://example.org/a b?q=$(touch " + (bin.Path() / "ran").string() + ");x='1'&y=`id`";
    ASSERT_TRUE(CDevice::OpenUrl(url));
    // The opener is a separate process that may still be running, so the test looks for its file
    // up to 500 times, 10 ms apart, which is about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(received); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading "1|" is the argument count: the address arrived as one piece despite its blanks,
    // quotes and semicolon.
    EXPECT_EQ(ReadFile(received).value_or("nothing"), "1|" + url);
    // This file would exist if a shell had run the touch command inside the address.
    EXPECT_FALSE(std::filesystem::exists(bin.Path() / "ran"));

    // With no opener on the desktop, the caller hears that nothing opened.
    std::filesystem::remove(opener);
    // PATH still points at the folder that is now without an opener, so none can be found.
    EXPECT_FALSE(CDevice::OpenUrl("mailto:support@example.org"));
    EXPECT_FALSE(CDevice::OpenUrl("https://example.org"));
}
