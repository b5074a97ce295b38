/*
 * Checks the table of remote config keys, the defaults it yields, the reporting of fetches and the
 * parser for integer lists. The fixture puts a config on top of a service that has no values, so
 * what a test reads comes from the table's default texts. Analytics events and log lines are
 * captured and compared, since they are the visible result of a fetch or of a bad list item. The
 * fetch hooks are called directly, so no real fetch or waiting is involved.
 */
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "game/config/remote/FirebaseRemoteConfig.h"
#include "game/config/remote/RemoteConfigIntArrayParser.h"
#include "support/FakeAnalytics.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Morvik;
using Tessaro::ERemoteConfigFetchStatus;

namespace
{

/// Lets the tests play the part of the base, which calls the fetch hooks.
class CProbeRemoteConfig final : public CFirebaseRemoteConfig
{
public:
    using CFirebaseRemoteConfig::CFirebaseRemoteConfig;
    using CFirebaseRemoteConfig::OnFetchFinished;
    using CFirebaseRemoteConfig::OnTryFetchFinished;
    using CFirebaseRemoteConfig::SuccessfulFetchOnly;
};

/// A service that holds nothing, so every key answers its default.
class CEmptyRemoteConfigService final : public Tessaro::IRemoteConfigService
{
public:
    // Finishes without suspending for anything, whatever wait it is given.
    Platform::CTask<> FetchAsync(std::chrono::seconds) override { co_return; }
    Tessaro::ERemoteConfigFetchStatus LastFetchStatus() const override { return Tessaro::ERemoteConfigFetchStatus::Success; }
    Platform::CTask<> ActivateAsync() override { co_return; }
    std::vector<std::string> ActiveKeys() const override { return {}; }
    std::string GetValue(std::string_view) const override { return {}; }
    const Platform::COrderedMap<std::string, std::string>& AllValues() const override { return _values; }

private:
    // Stays empty; it exists because AllValues returns a reference and needs an object that
    // outlives the call.
    Platform::COrderedMap<std::string, std::string> _values;
};

class CRemoteConfigTest : public testing::Test
{
protected:
    // Built in this order because each later member refers to earlier ones: the config needs both
    // the analytics wrapper and the service.
    TestSupport::CFakeAnalytics Analytics;
    CRemoteConfigAnalytics ConfigAnalytics{Analytics};
    CEmptyRemoteConfigService Service;
    CProbeRemoteConfig Config{ConfigAnalytics, Service};
};

} // namespace

TEST_F(CRemoteConfigTest, RegistersEveryKeyOnceWithADefaultOfItsKind)
{
    // The ids run from 1 to 137 with these five left out, which gives the 132 keys expected at the
    // end. A new key changes both the range and that count.
    const std::set<int> unused{13, 16, 19, 23, 43};
    std::set<int> ids;
    std::set<std::string_view> keyStrings;
    // Open during the whole loop, so that a default list with a bad item in any row shows up in
    // the final check for warnings.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    for (const auto& row : RemoteConfigKeyTable())
    {
        const int id = static_cast<int>(row.Key);
        const std::string name = Platform::EnumName(row.Key);
        // 136 and 137 are the local ad network's and the local store's failure switches, which only this build has.
        EXPECT_TRUE(id >= 1 && id <= 137 && !unused.contains(id)) << name;
        // insert reports false for a value already in the set, which is how a duplicate id or key
        // string is caught.
        EXPECT_TRUE(ids.insert(id).second) << name;
        EXPECT_TRUE(keyStrings.insert(row.StringKey).second) << row.StringKey;

        auto value = Config.GetValue(row.Key);
        EXPECT_EQ(value.StringKey, row.StringKey);
        switch (row.Kind)
        {
        case ERemoteConfigValueKind::Bool:
            // Other spellings would also compare as false in the next check, so the text itself is
            // pinned to these two.
            EXPECT_TRUE(row.DefaultText == "true" || row.DefaultText == "false") << name;
            EXPECT_EQ(value.BoolValue, row.DefaultText == "true") << name;
            break;
        case ERemoteConfigValueKind::Int:
        case ERemoteConfigValueKind::Unlock:
        // Unlock levels and percents have whole numbers as their default text, so they are checked
        // in the same way as plain integers.
        case ERemoteConfigValueKind::Percent:
            EXPECT_EQ(Platform::ParseInt32(row.DefaultText), value.IntValue) << name;
            break;
        case ERemoteConfigValueKind::IntList:
            // The parser also accepts a list without brackets, so the bracket is checked here. The
            // parsed result is thrown away; what counts is that no warning is logged.
            EXPECT_EQ(row.DefaultText.front(), '[') << name;
            (void)CRemoteConfigIntArrayParser::ParseOrLogWarning(value.StringValue, name);
            break;
        case ERemoteConfigValueKind::Text:
        case ERemoteConfigValueKind::OptionalInt:
            // These defaults mean "not set".
            EXPECT_EQ(value.StringValue, "") << name;
            break;
        }
    }
    EXPECT_EQ(ids.size(), 132u);
    EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(CRemoteConfigTest, DefaultsReadAsTheGameExpectsWithoutTheService)
{
    EXPECT_EQ(Config.GetValue(ERemoteConfigKey::MaxEnergy).IntValue, 20);
    EXPECT_EQ(Config.GetValue(ERemoteConfigKey::EnergyRefreshSeconds).IntValue, 420);
    EXPECT_TRUE(Config.GetValue(ERemoteConfigKey::HeadshotManiaEvent).BoolValue);
    EXPECT_FALSE(Config.GetValue(ERemoteConfigKey::DailyRewards).BoolValue);
    EXPECT_EQ(Config.GetValue(ERemoteConfigKey::ContractsUnlockLevel).IntValue, 25);
    EXPECT_EQ(Config.GetValue(ERemoteConfigKey::DuelUnlockLevel).IntValue, 0);
    // Read as a fraction and not as a whole percentage: half is 0.5.
    EXPECT_FLOAT_EQ(Config.GetValue(ERemoteConfigKey::LuckyWheelRewardsPercent).FloatValue, 0.5f);
    EXPECT_FLOAT_EQ(Config.GetValue(ERemoteConfigKey::BulletTimeChanceMultiplier).FloatValue, 1.0f);
    EXPECT_EQ(Config.GetValue(ERemoteConfigKey::GameSurveyLink1).StringValue, "");
    EXPECT_TRUE(
        CRemoteConfigIntArrayParser::ParseOrLogWarning(Config.GetValue(ERemoteConfigKey::InterstitialAdExcludedMissions).StringValue,
                                                       "[CAdsManager] interstitial_ad_excluded_missions")
            .empty());
    // The comparison covers the order too, so swapping two of the nine numbers in the default
    // would fail.
    EXPECT_EQ(CRemoteConfigIntArrayParser::ParseOrLogWarning(Config.GetValue(ERemoteConfigKey::PlaystyleMethodsParams).StringValue,
                                                             "[CPlayerResultsSnipe] playstyle_methods_params"),
              (std::vector<std::int32_t>{35, 17, 45, 80, 27, 8, 15, 1, 30}));
}

TEST_F(CRemoteConfigTest, ReadingNoneFailsWithItsName)
{
    // Written out with try and catch because the message is checked as well as the type. The FAIL
    // line is reached only if the read returns normally.
    try
    {
        (void)Config.GetValue(ERemoteConfigKey::None);
        FAIL() << "None was answered";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Undefined remote config key for None");
    }
}

// The key strings don't follow from the enumerator names by a fixed rule, as FirstPerkVariant and
// perks_first_perk_variant show, so both are pinned separately.
TEST(RemoteConfigKeys, AreNamedByEnumeratorAndKeyString)
{
    EXPECT_EQ(Platform::EnumName(ERemoteConfigKey::SkipItsToggle), "SkipItsToggle");
    EXPECT_EQ(Platform::EnumParse<ERemoteConfigKey>("HeadshotManiaPopUpFrequencyVariant"),
              ERemoteConfigKey::HeadshotManiaPopUpFrequencyVariant);
    EXPECT_EQ(Platform::EnumParse<ERemoteConfigKey>("NoSuchKey"), std::nullopt);

    // Looks the row up by its Key member and expects the key to be in the table.
    auto keyString = [](ERemoteConfigKey key)
    { return std::ranges::find(RemoteConfigKeyTable(), key, &SRemoteConfigKeyInfo::Key)->StringKey; };
    EXPECT_EQ(keyString(ERemoteConfigKey::SkipItsToggle), "skipIts_toggle");
    EXPECT_EQ(keyString(ERemoteConfigKey::FirstPerkVariant), "perks_first_perk_variant");
}

TEST_F(CRemoteConfigTest, ReportsEachFetchToAnalyticsAndActivatesWhateverWasFetched)
{
    // False here means that a fetch need not succeed for its values to be activated.
    EXPECT_FALSE(Config.SuccessfulFetchOnly());

    // The wait gives up first, the fetch finishes later.
    Config.OnTryFetchFinished(ERemoteConfigFetchStatus::Pending, 5000);
    Config.OnFetchFinished(ERemoteConfigFetchStatus::Success, 7250);

    ASSERT_EQ(Analytics.Events.size(), 2u);
    // The two hooks report under different names, so a wait that ran out and the fetch that
    // completed after it can be told apart.
    EXPECT_EQ(Analytics.Events[0].Name, "RemoteConfigFetchStatus");
    EXPECT_EQ(Analytics.Events[1].Name, "RemCfgStatusNoBlock");
    for (const auto& [event, status, duration] :
         {std::tuple{Analytics.Events[0], "Pending", 5000}, std::tuple{Analytics.Events[1], "Success", 7250}})
    {
        ASSERT_EQ(event.Parameters.Size(), 2u);
        EXPECT_EQ(event.Parameters.AtIndex(0).first, "Status");
        // std::get throws if the parameter holds another type, so these lines also fix the status
        // as text and the duration as a 64-bit integer.
        EXPECT_EQ(std::get<std::string>(event.Parameters.At("Status")), status);
        EXPECT_EQ(std::get<std::int64_t>(event.Parameters.At("DurationInMs")), duration);
    }
}

TEST(RemoteConfigIntArrayParser, ParsesListsAndSkipsBadItemsWithOneWarningEach)
{
    // Expected holds the items that survive, in their order, and Warnings the number of log lines
    // for those that don't.
    struct SCase
    {
        std::string_view Text;
        std::vector<std::int32_t> Expected;
        std::size_t Warnings;
    };
    // Brackets and blanks are ignored, even doubled or unpaired, and an empty item between commas
    // is skipped silently. Items that are not whole 32-bit numbers cost one warning each: in the
    // last case 1.5 has a fraction and 2147483648 is one above the largest value, so just 6 is
    // left.
    const SCase cases[] = {
        {"[35, 17, 45, 80, 27, 8, 15, 1, 30]", {35, 17, 45, 80, 27, 8, 15, 1, 30}, 0},
        {"  [ 4 , , -2 ]  ", {4, -2}, 0},
        {"[1, x, 3]", {1, 3}, 1},
        {"]", {}, 0},
        {"[]", {}, 0},
        {"   ", {}, 0},
        {"", {}, 0},
        {"[[2, 2]]", {2, 2}, 0},
        {"7", {7}, 0},
        {"[1.5, 2147483648, 6]", {6}, 2},
    };
    for (const auto& item : cases)
    {
        // Opened inside the loop, so the count starts from zero for each case.
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        EXPECT_EQ(CRemoteConfigIntArrayParser::ParseOrLogWarning(item.Text, "[Reader] some_key"), item.Expected) << item.Text;
        EXPECT_EQ(warnings.Lines().size(), item.Warnings) << item.Text;
    }

    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    (void)CRemoteConfigIntArrayParser::ParseOrLogWarning("[1, x, 3]", "[CAdsManager] interstitial_ad_excluded_missions");
    ASSERT_EQ(warnings.Lines().size(), 1u);
    // The message carries the caller's label, the bad item and the whole raw text, so a log line
    // alone is enough to find the faulty config value.
    EXPECT_EQ(warnings.Lines()[0],
              "[CAdsManager] interstitial_ad_excluded_missions: failed to parse item 'x' from raw value '[1, x, 3]', skipping");
}
