#include "services/cloud/BaseFirebaseRemoteConfig.h"
#include "services/cloud/RemoteConfigValue.h"

#include <gtest/gtest.h>

using namespace Tessaro;

TEST(RemoteConfigValue, ReadsEveryKindFromTheSameText)
{
    struct SCase
    {
        std::string_view Text;
        std::string_view String;
        std::int32_t Int;
        bool Bool;
        float Float;
    };
    const SCase cases[] = {
        {"true", "1", 1, true, 0.01f},
        {"false", "0", 0, false, 0.0f},
        // Only the exact lower-case spellings are switches.
        {"TRUE", "TRUE", 0, false, 0.0f},
        {"150", "150", 150, false, 1.5f},
        {"100", "100", 100, false, 1.0f},
        {"1", "1", 1, true, 0.01f},
        {"2", "2", 2, false, 0.02f},
        {"-1", "-1", -1, false, -0.01f},
        {"1.5", "1.5", 0, false, 0.0f},
        {"", "", 0, false, 0.0f},
        {"[35, 17]", "[35, 17]", 0, false, 0.0f},
        {"2147483648", "2147483648", 0, false, 0.0f},
    };
    for (const auto& item : cases)
    {
        SRemoteConfigValue value("some_key", item.Text);
        EXPECT_EQ(value.StringKey, "some_key");
        EXPECT_EQ(value.StringValue, item.String) << item.Text;
        EXPECT_EQ(value.IntValue, item.Int) << item.Text;
        EXPECT_EQ(value.BoolValue, item.Bool) << item.Text;
        EXPECT_FLOAT_EQ(value.FloatValue, item.Float) << item.Text;
    }
}

namespace
{

enum class ETestKey
{
    None,
    First,
    Second
};
ENUM_NAMES(ETestKey, None, First, Second)

class CTestRemoteConfig final : public CBaseFirebaseRemoteConfig<ETestKey>
{
public:
    using CBaseFirebaseRemoteConfig::AddKey;
};

} // namespace

TEST(BaseFirebaseRemoteConfig, AnswersDefaultsAndRefusesUnknownOrRepeatedKeys)
{
    CTestRemoteConfig config;
    config.AddKey(ETestKey::First, "first_key", "true");

    EXPECT_TRUE(config.GetValue(ETestKey::First).BoolValue);
    EXPECT_EQ(config.GetValue(ETestKey::First).StringKey, "first_key");
    EXPECT_THROW(config.AddKey(ETestKey::First, "other_key", "0"), std::invalid_argument);
    EXPECT_EQ(config.GetValue(ETestKey::First).StringKey, "first_key");
    try
    {
        (void)config.GetValue(ETestKey::Second);
        FAIL() << "an unregistered key was answered";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Undefined remote config key for Second");
    }
}
