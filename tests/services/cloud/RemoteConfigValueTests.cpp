/*
 * Covers remote configuration in three layers: reading one text as several kinds of value, a
 * configuration that keeps defaults and then fetches and activates, and the parsing of a served
 * document into texts. The middle layer runs against a scripted service whose served values become
 * active only on activation, with the length and outcome of a fetch chosen by the test. A
 * configuration is used in a fixed order: register the keys, fetch, let frames pass, activate.
 * Until activation, registered keys answer with their defaults.
 */
#include "services/cloud/RemoteConfigValue.h"

#include "platform/core/tasks/Scheduler.h"
#include "services/cloud/BaseFirebaseRemoteConfig.h"
#include "support/FrameSteps.h"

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
    // All kinds follow from the whole number in the text. The float is a hundredth of it, so 150
    // gives 1.5 and -1 gives -0.01, and the bool is true for 1 alone, so 2 and 100 are false. The
    // words true and false are first turned into 1 and 0, even in the string. Text that is no
    // whole number, such as 1.5, counts as 0, and so does 2147483648, which is one more than a
    // 32-bit integer can hold.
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
// The names are needed for the error text of an unregistered key, which ends in "Second" in the
// test below.
ENUM_NAMES(ETestKey, None, First, Second)

/// A remote configuration service that answers from a script, fetching in a chosen number of frames.
class CScriptedRemoteConfigService final : public IRemoteConfigService
{
public:
    // Ignores the time limit it is given and stays Pending for FetchFrames frames. The status is
    // set before the throw, so whoever catches the exception already reads Failure.
    Platform::CTask<> FetchAsync(std::chrono::seconds) override
    {
        ++Fetches;
        Status = ERemoteConfigFetchStatus::Pending;
        co_await Platform::Frames(FetchFrames);
        if (FailFetch)
        {
            Status = ERemoteConfigFetchStatus::Failure;
            throw std::runtime_error("no connection");
        }
        Status = ERemoteConfigFetchStatus::Success;
    }
    ERemoteConfigFetchStatus LastFetchStatus() const override { return Status; }
    Platform::CTask<> ActivateAsync() override
    {
        // Copies the served values whatever the last status was. Whether a failed fetch may be
        // activated is therefore decided by the configuration, not by this service.
        Active = Served;
        co_return;
    }
    std::vector<std::string> ActiveKeys() const override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Active)
        {
            keys.push_back(key);
        }
        return keys;
    }
    // A key that is not active gives an empty text, the same answer as an active key with an empty
    // value.
    std::string GetValue(std::string_view key) const override
    {
        const auto* value = Active.Find(std::string(key));
        return value ? *value : std::string();
    }
    const Platform::COrderedMap<std::string, std::string>& AllValues() const override { return Active; }

    Platform::COrderedMap<std::string, std::string> Served;
    Platform::COrderedMap<std::string, std::string> Active;
    ERemoteConfigFetchStatus Status = ERemoteConfigFetchStatus::Pending;
    int FetchFrames = 1;
    bool FailFetch = false;
    int Fetches = 0;
};

class CTestRemoteConfig final : public CBaseFirebaseRemoteConfig<ETestKey>
{
public:
    explicit CTestRemoteConfig(IRemoteConfigService& service, bool successfulFetchOnly = true)
        : CBaseFirebaseRemoteConfig(service), _successfulFetchOnly(successfulFetchOnly)
    {
    }
    using CBaseFirebaseRemoteConfig::AddKey;

    // The finish hooks write here in the order they run: "fetch" when the fetch itself ends, "try"
    // when the waiting with a limit ends.
    std::vector<std::pair<std::string, ERemoteConfigFetchStatus>> Reports;

protected:
    bool SuccessfulFetchOnly() const override { return _successfulFetchOnly; }
    void OnFetchFinished(ERemoteConfigFetchStatus status, std::int64_t) override { Reports.emplace_back("fetch", status); }
    void OnTryFetchFinished(ERemoteConfigFetchStatus status, std::int64_t) override { Reports.emplace_back("try", status); }

private:
    bool _successfulFetchOnly;
};

} // namespace

TEST(BaseFirebaseRemoteConfig, AnswersDefaultsAndRefusesUnknownOrRepeatedKeys)
{
    CScriptedRemoteConfigService service;
    CTestRemoteConfig config(service);
    config.AddKey(ETestKey::First, "first_key", "true");

    EXPECT_TRUE(config.GetValue(ETestKey::First).BoolValue);
    EXPECT_EQ(config.GetValue(ETestKey::First).StringKey, "first_key");
    // The repeated key must be refused without touching the first registration, which the next
    // line confirms.
    EXPECT_THROW(config.AddKey(ETestKey::First, "other_key", "0"), std::invalid_argument);
    EXPECT_EQ(config.GetValue(ETestKey::First).StringKey, "first_key");
    try
    {
        (void)config.GetValue(ETestKey::Second);
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        FAIL() << "an unregistered key was answered";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Undefined remote config key for Second");
    }
}

namespace
{

class CRemoteConfigFetchTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CRemoteConfigFetchTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); }) {}

    Platform::CScheduler Scheduler;
    CScriptedRemoteConfigService Service;
};

} // namespace

TEST_F(CRemoteConfigFetchTest, ActivationTakesTheServedValuesOfRegisteredKeysOnly)
{
    CTestRemoteConfig config(Service);
    config.AddKey(ETestKey::First, "first_key", "1");
    config.AddKey(ETestKey::Second, "second_key", "7");
    Service.Served.Insert("first_key", "false");
    // No key is registered for this value, so activation has to pass over it without failing.
    Service.Served.Insert("nobody_s_key", "5");

    config.TryFetchAsync(5).Forget();
    Frames(3);
    // No frames are needed after this: the scripted activation never suspends, so the values are
    // in place when the call returns.
    config.TryActivateFetchedDataAsync().Forget();

    // The served "false" arrives as "0", while the second key, which was not served, keeps its
    // default of 7.
    EXPECT_EQ(config.GetValue(ETestKey::First).StringValue, "0");
    EXPECT_EQ(config.GetValue(ETestKey::Second).IntValue, 7);
    using Report = std::pair<std::string, ERemoteConfigFetchStatus>;
    EXPECT_EQ(config.Reports,
              (std::vector<Report>{{"fetch", ERemoteConfigFetchStatus::Success}, {"try", ERemoteConfigFetchStatus::Success}}));
}

TEST_F(CRemoteConfigFetchTest, AFetchPastTheLimitReportsPendingFirstAndItsOwnStatusWhenItEnds)
{
    CTestRemoteConfig config(Service, false);
    config.AddKey(ETestKey::First, "first_key", "1");
    Service.Served.Insert("first_key", "2");
    // Long enough to outlast the limit of half a second: the first 40 frames run past the limit
    // but not to the end of the fetch, and the next 100 bring the total to 140.
    Service.FetchFrames = 120;

    bool released = false;
    [](CTestRemoteConfig& config, bool& released) -> Platform::CTask<>
    {
        co_await config.TryFetchAsync(0.5f);
        released = true;
    }(config, released)
                                                         .Forget();
    Frames(40);
    EXPECT_TRUE(released);
    ASSERT_EQ(config.Reports.size(), 1u);
    EXPECT_EQ(config.Reports[0].second, ERemoteConfigFetchStatus::Pending);
    Frames(100);
    ASSERT_EQ(config.Reports.size(), 2u);
    // Giving up the wait does not cancel the fetch. It reports its own end later, and no second
    // "try" follows.
    EXPECT_EQ(config.Reports[1], std::make_pair(std::string("fetch"), ERemoteConfigFetchStatus::Success));
}

TEST_F(CRemoteConfigFetchTest, AFailedFetchIsReportedAndKeepsTheDefaultsWhenOnlySuccessActivates)
{
    CTestRemoteConfig strict(Service);
    strict.AddKey(ETestKey::First, "first_key", "1");
    // The service holds this value although the fetch fails, so the two configurations below
    // differ only in whether they activate it: the strict one stays at 1, the lenient one reads 9.
    Service.Served.Insert("first_key", "9");
    Service.FailFetch = true;

    strict.TryFetchAsync(5).Forget();
    Frames(3);
    strict.TryActivateFetchedDataAsync().Forget();

    EXPECT_EQ(strict.GetValue(ETestKey::First).IntValue, 1);
    EXPECT_EQ(strict.Reports.back(), std::make_pair(std::string("try"), ERemoteConfigFetchStatus::Failure));
    // The game's configuration activates whatever the service holds, even after a failure.
    CTestRemoteConfig lenient(Service, false);
    lenient.AddKey(ETestKey::First, "first_key", "1");
    // FailFetch is still set, so this fetch fails just as the first did.
    lenient.TryFetchAsync(5).Forget();
    Frames(3);
    lenient.TryActivateFetchedDataAsync().Forget();
    EXPECT_EQ(lenient.GetValue(ETestKey::First).IntValue, 9);
}

TEST(LocalRemoteConfigService, ReadsAServedMapAsTextsAndRefusesAnythingElse)
{
    // Quoted text, a switch, a number, a list and a key without a value all become plain texts.
    // The list is written again as compact JSON, which drops the space, and the missing value
    // becomes an empty text.
    auto values = CLocalRemoteConfigService::Parse("a: \"1\"\nb: true\nc: 150\nd: [1, 2]\ne:\n");
    EXPECT_EQ(*values.Find("a"), "1");
    EXPECT_EQ(*values.Find("b"), "true");
    EXPECT_EQ(*values.Find("c"), "150");
    EXPECT_EQ(*values.Find("d"), "[1,2]");
    EXPECT_EQ(*values.Find("e"), "");
    EXPECT_EQ(values.Size(), 5u);
    // An empty document counts as an empty map, whereas a list at the top level is refused with an
    // exception.
    EXPECT_TRUE(CLocalRemoteConfigService::Parse("").Empty());
    EXPECT_THROW(CLocalRemoteConfigService::Parse("- a\n- b\n"), std::runtime_error);
}
