/*
 * Exercises the signing key for store receipts and the receipt's text form. LoadOrCreate keeps one
 * random key in a file under a folder, replaces it when damaged and narrows its permissions, while
 * Load throws on a damaged or absent file. Keys are not compared directly: a test signs a receipt
 * with one key and asks another whether it verifies. Parsing checks only the shape of a text, so a
 * parsed receipt still has to be verified.
 */
#include "data/store/StoreReceipt.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ServerData;
namespace fs = std::filesystem;

namespace
{

class CStoreReceiptTest : public testing::Test
{
protected:
    // The minimum severity is set through a static call and so outlasts the test; TearDown sets it
    // to Info for the next one.
    void SetUp() override { Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Error); }
    void TearDown() override { Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Info); }

    static unsigned Mode(const fs::path& path)
    {
        struct stat info{};
        ::stat(path.c_str(), &info);
        // Keeps the permission bits and drops the file type: 0100600 for a regular file becomes
        // 0600.
        return info.st_mode & 0777;
    }

    SStoreReceipt Signed(const CStoreKey& key) const
    {
        SStoreReceipt receipt{"order-7", "gold_pack_2", 1'700'000'000'123, ""};
        receipt.Signature = key.Sign(receipt);
        return receipt;
    }

    // Members are built in declaration order, and Folder needs Temp while File needs Folder, so
    // these lines can't be swapped.
    TestSupport::CTempFolder Temp{"store-key"};
    fs::path Folder = Temp / "data";
    fs::path File = Folder / CStoreKey::FileName;
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
};

TEST_F(CStoreReceiptTest, FirstStartMakesARandomOwnerOnlyKeyThatLaterStartsReuse)
{
    CStoreKey made = CStoreKey::LoadOrCreate(Folder);
    ASSERT_TRUE(fs::exists(File));
    EXPECT_EQ(Mode(File), 0600u);
    SStoreReceipt receipt = Signed(made);
    EXPECT_TRUE(CStoreKey::Load(File).Verifies(receipt));
    EXPECT_TRUE(CStoreKey::LoadOrCreate(Folder).Verifies(receipt));
    EXPECT_TRUE(Warnings.Lines().empty());

    // Random, not a constant of the build.
    fs::remove_all(Folder);
    EXPECT_FALSE(CStoreKey::LoadOrCreate(Folder).Verifies(receipt));
}

TEST_F(CStoreReceiptTest, DamagedKeyFileIsReplacedWithAWarningAndRefusedByLoad)
{
    for (std::string_view damage : {"", "{", "[]", R"({"Key": 5})", R"({"Key": "abc"})",
                                    R"({"Key": "zz00000000000000000000000000000000000000000000000000000000000000"})"})
    {
        fs::create_directories(Folder);
        Platform::WriteFile(File, damage);
        // Load is tried first because LoadOrCreate repairs the file, after which there would be no
        // damage left to refuse.
        EXPECT_THROW(CStoreKey::Load(File), CStoreKeyError) << damage;
        CStoreKey made = CStoreKey::LoadOrCreate(Folder);
        EXPECT_TRUE(CStoreKey::Load(File).Verifies(Signed(made))) << damage;
        EXPECT_EQ(Mode(File), 0600u);
    }
    // One warning for each of the six damaged texts: Load throws without logging one, and the
    // repaired file loads quietly.
    EXPECT_EQ(Warnings.Lines().size(), 6u);
    EXPECT_THROW(CStoreKey::Load(Temp / "absent.json"), CStoreKeyError);
}

TEST_F(CStoreReceiptTest, KeyFileReadableByOthersIsMadeOwnerOnly)
{
    CStoreKey::LoadOrCreate(Folder);
    fs::permissions(File, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    // Finding a usable key isn't enough: this second call must also take the added read bits away,
    // 0644 back to 0600.
    CStoreKey::LoadOrCreate(Folder);
    EXPECT_EQ(Mode(File), 0600u);
}

TEST_F(CStoreReceiptTest, ReceiptTextReadsBackAndVerifiesOnlyAsSigned)
{
    CStoreKey key = CStoreKey::MakeRandom();
    SStoreReceipt receipt = Signed(key);
    auto parsed = ParseStoreReceipt(StoreReceiptText(receipt));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, receipt);
    EXPECT_TRUE(key.Verifies(*parsed));

    // Any field changed, or another key, and the signature no longer holds.
    auto changed = [&](auto change)
    {
        // Each change works on a fresh copy, so a refusal can be put down to that single edit.
        SStoreReceipt copy = receipt;
        change(copy);
        return copy;
    };
    EXPECT_FALSE(key.Verifies(changed([](auto& r) { r.TransactionId = "order-8"; })));
    EXPECT_FALSE(key.Verifies(changed([](auto& r) { r.ProductId = "gold_pack_3"; })));
    EXPECT_FALSE(key.Verifies(changed([](auto& r) { r.PurchaseTimeInMs += 1; })));
    // Swaps in a digit sure to differ, so the signature keeps its length and form and only its
    // value is wrong.
    EXPECT_FALSE(key.Verifies(changed([](auto& r) { r.Signature[0] = r.Signature[0] == '0' ? '1' : '0'; })));
    EXPECT_FALSE(key.Verifies(changed([](auto& r) { r.Signature.clear(); })));
    EXPECT_FALSE(CStoreKey::MakeRandom().Verifies(receipt));
    // Fields are signed with their lengths, so moving text from one id to the other is a different receipt.
    EXPECT_FALSE(key.Verifies(changed(
        [](auto& r)
        {
            // Joined without lengths, both pairs would read order-7gold_pack_2 and share a
            // signature.
            r.TransactionId = "order-7g";
            r.ProductId = "old_pack_2";
        })));
}

TEST_F(CStoreReceiptTest, TextsThatAreNoReceiptAreRefused)
{
    // Well formed but made by no key, which is enough here since the parser doesn't verify; the
    // last line relies on it.
    const std::string signature(64, 'a');
    const std::string tooLong(300, 'x');
    for (const std::string& text : std::vector<std::string>{
             std::string(""), std::string("not json"), std::string("[]"), std::string("{}"),
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 1})",
             R"({"TransactionId": "", "ProductId": "p", "PurchaseTimeInMs": 1, "Signature": ")" + signature + "\"}",
             R"({"TransactionId": 5, "ProductId": "p", "PurchaseTimeInMs": 1, "Signature": ")" + signature + "\"}",
             R"({"TransactionId": "t", "ProductId": ")" + tooLong + R"(", "PurchaseTimeInMs": 1, "Signature": ")" + signature + "\"}",
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": -1, "Signature": ")" + signature + "\"}",
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 1.5, "Signature": ")" + signature + "\"}",
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 1, "Signature": "ABC"})",
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 1, "Signature": ")" + std::string(64, 'G') + "\"}",
             R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 1, "Signature": ")" + signature + "\"} trailing",
             std::string(5000, ' ')})
    {
        EXPECT_FALSE(ParseStoreReceipt(text)) << text;
    }
    // Time 0 is the lowest value allowed, next to the refused -1. Success here also shows that the
    // similar texts above fail for their own flaw and not for the parts they share.
    EXPECT_TRUE(ParseStoreReceipt(R"({"TransactionId": "t", "ProductId": "p", "PurchaseTimeInMs": 0, "Signature": ")" + signature + "\"}"));
}

} // namespace
