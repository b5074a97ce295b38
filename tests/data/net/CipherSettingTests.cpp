/*
 * Runs the loading, creation and repair of the cipher setting against real files in a temporary
 * folder. The flag passed to LoadOrCreate tells whether a saved game exists: without one, a
 * missing or damaged file is replaced by a new random pair, and with one the call throws and
 * leaves the disk as it was. A good file is loaded either way, and its permissions are narrowed to
 * the owner if needed. Warnings are captured, so the tests can also count them.
 */
#include "data/net/CipherSetting.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "data/net/TcpCrypter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ServerData;
namespace fs = std::filesystem;

namespace
{

class CCipherSettingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Warnings are checked through the capture rather than printed.
        Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Error);
    }
    // The severity belongs to the whole process, so it is set back for the tests that run
    // afterwards.
    void TearDown() override { Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Info); }

    // Tests call this before Folder exists, so it relies on WriteFile making the missing parent
    // folder.
    void WriteSetting(std::string_view text) { Platform::WriteFile(File, text); }

    static unsigned Mode(const fs::path& path)
    {
        // Starting from zero means that a failed stat gives mode 0, which cannot pass for the
        // expected 0600.
        struct stat info{};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }

    // Members are initialised in the order of their declaration. Folder is built from Temp and
    // File from Folder, so this order must stay.
    TestSupport::CTempFolder Temp{"cipher"};
    // Not made yet: the setting makes its folder.
    fs::path Folder = Temp / "data";
    fs::path File = Folder / CCipherSetting::FileName;
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
};

TEST_F(CCipherSettingTest, FirstStartMakesARandomOwnerOnlyPairThatLaterStartsReuse)
{
    auto made = CCipherSetting::LoadOrCreate(Folder, false);
    ASSERT_TRUE(fs::exists(File));
    EXPECT_EQ(Mode(File), 0600u);
    EXPECT_EQ(CCipherSetting::Load(File), made);
    EXPECT_EQ(CCipherSetting::LoadOrCreate(Folder, true), made);

    // Random, not a constant of the build.
    fs::remove_all(Folder);
    EXPECT_NE(CCipherSetting::LoadOrCreate(Folder, false), made);
}

TEST_F(CCipherSettingTest, FileHoldsTheKeyAndIvAsHexAndDrivesTheCipher)
{
    // Upper case digits and extra spaces are accepted on reading, while ToText below writes lower
    // case without spaces.
    WriteSetting(R"({"Key": "2B7E151628AED2A6ABF7158809CF4F3C", "Iv": "000102030405060708090a0b0c0d0e0f"})");
    auto key = CCipherSetting::LoadOrCreate(Folder, true);
    // Looking at the first byte of one array and the last of the other shows that the digits are
    // read in order.
    EXPECT_EQ(key.Key[0], 0x2b);
    EXPECT_EQ(key.Iv[15], 0x0f);
    EXPECT_EQ(CCipherSetting::Parse(CCipherSetting::ToText(key)), key);
    EXPECT_EQ(CCipherSetting::ToText(key), R"({"Key":"2b7e151628aed2a6abf7158809cf4f3c","Iv":"000102030405060708090a0b0c0d0e0f"})");

    // One whole block needs no padding, so both sides encrypt the same 16 bytes.
    std::vector<std::uint8_t> block(16, 0);
    EXPECT_EQ(CTcpCrypter(key).Encrypt(block), Platform::CAes128Cbc(key).Encrypt(block));
}

TEST_F(CCipherSettingTest, AMissingOrDamagedFileBesideASaveStopsTheStart)
{
    EXPECT_THROW(CCipherSetting::LoadOrCreate(Folder, true), CCipherSettingError);
    // The refusal must not leave a new pair behind, or the next start would accept it beside the
    // old save.
    EXPECT_FALSE(fs::exists(File));

    WriteSetting(R"({"Key":"00"})");
    try
    {
        CCipherSetting::LoadOrCreate(Folder, true);
        FAIL() << "a damaged setting beside a save was accepted";
    }
    catch (const CCipherSettingError& error)
    {
        EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("saved game"), std::string::npos) << error.what();
    }
    // The damaged file is left for the player to restore.
    EXPECT_EQ(Platform::ReadFile(File), R"({"Key":"00"})");

    // A huge file is refused without being read.
    WriteSetting(std::string(1 << 20, ' '));
    EXPECT_THROW(CCipherSetting::LoadOrCreate(Folder, true), CCipherSettingError);
}

TEST_F(CCipherSettingTest, ADamagedFileWithNothingStoredUnderItIsReplaced)
{
    WriteSetting("not json");
    auto key = CCipherSetting::LoadOrCreate(Folder, false);
    EXPECT_EQ(CCipherSetting::Load(File), key);
    EXPECT_EQ(Mode(File), 0600u);
    ASSERT_EQ(Warnings.Lines().size(), 1u);
    EXPECT_NE(Warnings.Lines()[0].find("damaged"), std::string::npos) << Warnings.Lines()[0];
}

TEST_F(CCipherSettingTest, AFileReadableByOthersIsMadeOwnerOnly)
{
    auto key = CCipherSetting::LoadOrCreate(Folder, false);
    EXPECT_TRUE(Warnings.Lines().empty());
    // This turns 0600 into 0644. The first load logged nothing, so the single warning counted
    // below comes from the second.
    fs::permissions(File, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(CCipherSetting::LoadOrCreate(Folder, true), key);
    EXPECT_EQ(Mode(File), 0600u);
    EXPECT_EQ(Warnings.Lines().size(), 1u);
}

TEST_F(CCipherSettingTest, RefusesTextsThatAreNoSetting)
{
    // Besides texts of the wrong shape, the list goes just past both sides of the right length: 30
    // digits make 15 bytes and 34 make 17, where 16 are needed.
    const char* texts[] = {
        "",
        "[]",
        R"({"Key":"2b7e151628aed2a6abf7158809cf4f3c"})",
        R"({"Key":"2b7e151628aed2a6abf7158809cf4f3c","Iv":7})",
        R"({"Key":"2b7e151628aed2a6abf7158809cf4f","Iv":"000102030405060708090a0b0c0d0e0f"})",
        R"({"Key":"2b7e151628aed2a6abf7158809cf4f3c00","Iv":"000102030405060708090a0b0c0d0e0f"})",
        R"({"Key":"zz7e151628aed2a6abf7158809cf4f3c","Iv":"000102030405060708090a0b0c0d0e0f"})",
        R"({"Key":{"a":{"b":{"c":{"d":1}}}}})",
    };
    for (const char* text : texts)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(CCipherSetting::Parse(text), CCipherSettingError);
    }
    // Load never creates a file, so a missing one is an error here.
    EXPECT_THROW(CCipherSetting::Load(Folder / "none.json"), CCipherSettingError);
}

} // namespace
