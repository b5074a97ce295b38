#include "platform/crypto/HmacSha256.h"

#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Published HMAC-SHA256 test vectors: a short key, a key shorter than the message, and a key longer than the hash's
// block, which the algorithm hashes first.
TEST(HmacSha256Test, MatchesThePublishedVectors)
{
    struct SCase
    {
        std::vector<std::uint8_t> Key;
        std::string Message;
        std::string Digest;
    };
    const std::vector<SCase> cases = {
        {std::vector<std::uint8_t>(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Bytes("Jefe"), "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<std::uint8_t>(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Platform::HmacSha256Hex(c.Key, c.Message), c.Digest) << c.Message;
    }
}

TEST(HmacSha256Test, EmptyKeyAndMessageStillSign)
{
    EXPECT_EQ(Platform::HmacSha256Hex({}, ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(HmacSha256Test, ConstantTimeEqualsComparesWholeTexts)
{
    struct SCase
    {
        std::string_view A, B;
        bool Equal;
    };
    for (const auto& c : std::vector<SCase>{{"", "", true},
                                            {"abc", "abc", true},
                                            {"abc", "abd", false},
                                            {"abc", "ab", false},
                                            {"", "a", false},
                                            {std::string_view("a\0b", 3), std::string_view("a\0c", 3), false}})
    {
        EXPECT_EQ(Platform::ConstantTimeEquals(c.A, c.B), c.Equal) << c.A << " / " << c.B;
    }
}

// Purchase ids are made so: the driver seeds every other random source the same in each run, and two runs' purchases
// must never share an id.
TEST(SecureRandomTest, GuidsAreVersionFourTextAndNeverRepeat)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const std::string guid = Platform::NewRandomGuid();
        ASSERT_EQ(guid.size(), 36u);
        EXPECT_EQ(guid[8], '-');
        EXPECT_EQ(guid[13], '-');
        EXPECT_EQ(guid[14], '4');
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << guid;
        EXPECT_TRUE(seen.insert(guid).second);
    }
}

} // namespace
