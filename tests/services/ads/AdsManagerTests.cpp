/*
 * Checks how the ads manager turns one provider show into signals, a muted and awake device, and
 * an answer for the caller. The scripted provider holds a show open until the test sets Result,
 * and the time stepped before that is the length of the show. The manager must be injected and
 * initialized before the provider is started, and PlayAd is refused until that start is done. The
 * input locker and the signal log listen on the same bus as the manager. The last test takes the
 * consent provider alone and walks it through the statuses and errors it can meet.
 */
#include "platform/device/Device.h"
#include "services/ads/BaseAdsManager.h"
#include "services/ads/network/PersonalizedAdsStatusProvider.h"
#include "services/ads/screen/AdPlayingInputLocker.h"
#include "AdsTestSupport.h"

#include <gtest/gtest.h>

using namespace Tessaro;
using namespace AdsTest;

namespace
{

/// A provider whose readiness the test sets and whose shows end with the result the test gives.
class CScriptedProvider final : public IAdsProvider
{
public:
    bool IsInitialized() const override { return Initialized_; }
    bool InterstitialAdsEnabled() const override { return true; }
    bool IsAdReady(EAdUnit) const override { return Ready; }
    Platform::CTask<CAdPlayResult> PlayAd(EAdUnit, Platform::CCancellationToken token) override
    {
        ++Shows;
        while (!Result)
        {
            // The result is polled once a frame, and the token is looked at only after the wait,
            // so a cancelled show throws on the next frame.
            co_await Platform::NextFrame();
            token.ThrowIfCancellationRequested();
        }
        const EAdPlayResult result = *Result;
        // Cleared so that the next show waits for a result of its own.
        Result.reset();
        co_return CAdPlayResult(result, std::make_shared<CEmptyAdInfo>());
    }
    void InitializeProvider(const IAdsProviderInitializationData&, bool allow) override
    {
        ++Starts;
        AllowedPersonalized = allow;
        // Set before the callback runs, so that a listener asking IsInitialized from inside it
        // gets true.
        Initialized_ = true;
        // This is the callback inherited from the interface, not the flag with the underscore;
        // calling it while empty would throw.
        if (Initialized)
        {
            Initialized();
        }
    }
    void OnApplicationPause(bool) override {}
    void TryEnableInterstitialAds() override {}

    bool Initialized_ = false;
    bool Ready = true;
    std::optional<EAdPlayResult> Result;
    int Shows = 0;
    int Starts = 0;
    bool AllowedPersonalized = false;
};

// Carries nothing, because the scripted provider ignores its settings.
struct SSettings final : IAdsProviderInitializationData
{
};

// The locker tells signals apart by their base type: this one counts as input, SPlainSignal does
// not.
struct STapSignal final : OrvaneEngine::IInputSignal
{
};

struct SPlainSignal final : OrvaneEngine::IEventBusSignal
{
};

class CAdsManagerTest : public ::testing::Test
{
protected:
    CAdsManagerTest()
    {
        // Inject hands over what Initialize may use, so it has to come first.
        Manager.Inject(Provider, Audio, Bus, Log, Consent);
        Manager.Initialize();
        Locker.Initialize();
    }

    void Start()
    {
        Manager.InitializeProviderAsync(std::make_shared<SSettings>(), {}).Forget();
        Clock.Frames(1);
    }

    /// Plays one ad to the end the provider gives after that many seconds; the PlayAd answer.
    bool Play(EAdUnit unit, EAdPlayResult result, double seconds)
    {
        // Filled by Run when PlayAd answers. Should four frames not be enough to end the show,
        // value() throws and the test fails here.
        std::optional<bool> answer;
        Run(unit, &answer).Forget();
        Clock.Seconds(seconds);
        // Given only after the time has passed, so the manager sees a show of that length.
        Provider.Result = result;
        Clock.Frames(4);
        return answer.value();
    }

    Platform::CTask<> Run(EAdUnit unit, std::optional<bool>* answer) { *answer = co_await Manager.PlayAd(nullptr, unit, {}); }

    // Declared first and so destroyed last: the scheduler outlives the manager and the provider
    // whose tasks it steps.
    SClock Clock;
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeAudio Audio;
    CLog Log;
    CConsent Consent;
    CScriptedProvider Provider;
    // Comes after the provider, bus, audio, log and consent it is injected with, so it is
    // destroyed before them.
    CBaseAdsManager Manager;
    CAdPlayingInputLocker Locker{Bus};
    CSignalLog Signals{Bus};
};

TEST_F(CAdsManagerTest, EachOutcomeSendsOneSignalThenTheProcessedStateAndAnswersTheCaller)
{
    struct SCase
    {
        EAdUnit Unit;
        EAdPlayResult Result;
        double Seconds;
        const char* Signal;
        bool Answer;
    };
    // The limit lies between 29.5 and 30.5 seconds. A rewarded ad closed at 29.5 is sent as
    // Failed:Closed, at 30.5 as Succeeded:ClosedButMarkedAsSuccess, and the caller gets false both
    // times. For an interstitial a close is the normal end, so it is a standard success after 2
    // seconds.
    const SCase cases[] = {
        {EAdUnit::Rewarded, EAdPlayResult::Success, 5, "Succeeded:Standard", true},
        {EAdUnit::Rewarded, EAdPlayResult::Failed, 5, "Failed:Error", false},
        {EAdUnit::Rewarded, EAdPlayResult::Failed, 31, "Succeeded:FailedButMarkedAsSuccess", false},
        {EAdUnit::Rewarded, EAdPlayResult::Closed, 29.5, "Failed:Closed", false},
        {EAdUnit::Rewarded, EAdPlayResult::Closed, 30.5, "Succeeded:ClosedButMarkedAsSuccess", false},
        {EAdUnit::Interstitial, EAdPlayResult::Closed, 2, "Succeeded:Standard", true},
        {EAdUnit::Interstitial, EAdPlayResult::Success, 2, "Succeeded:Standard", true},
        {EAdUnit::Interstitial, EAdPlayResult::Failed, 2, "Failed:Error", false},
        {EAdUnit::Interstitial, EAdPlayResult::Failed, 31, "Succeeded:FailedButMarkedAsSuccess", false},
    };
    Start();
    for (const auto& item : cases)
    {
        // Drops the signals of the case before, so that the comparison below sees this show alone.
        Signals.Names.clear();
        const bool answer = Play(item.Unit, item.Result, item.Seconds);
        const std::string label = std::string(Platform::EnumName(item.Unit)) + " " + std::string(Platform::EnumName(item.Result)) +
                                  " after " + std::to_string(item.Seconds);
        EXPECT_EQ(answer, item.Answer) << label;
        EXPECT_EQ(Signals.Names, (std::vector<std::string>{"Started", item.Signal, "Processed"})) << label;
        EXPECT_FALSE(Manager.IsPlaying()) << label;
        EXPECT_FALSE(Audio.Muted) << label;
    }
    EXPECT_GT(Manager.LastAdFinishTime(), 0.0f);
}

TEST_F(CAdsManagerTest, RefusesWithoutSignalsBeforeTheNetworkStartsOrWhileAnAdPlays)
{
    std::optional<bool> early;
    Run(EAdUnit::Rewarded, &early).Forget();
    // An empty optional does not equal false, so this also proves that the refusal came at once,
    // without a frame.
    EXPECT_EQ(early, false) << "the network has not started";
    EXPECT_FALSE(Manager.IsAdReady(EAdUnit::Rewarded));

    Start();
    std::optional<bool> first;
    std::optional<bool> second;
    Run(EAdUnit::Rewarded, &first).Forget();
    Run(EAdUnit::Rewarded, &second).Forget();
    EXPECT_EQ(second, false) << "one ad at a time";
    EXPECT_TRUE(Manager.IsPlaying());
    EXPECT_TRUE(Audio.Muted);
    EXPECT_TRUE(Platform::CDevice::NeverSleeps());
    // Only the first show announced itself; the refused one sent nothing and never reached the
    // provider.
    EXPECT_EQ(Signals.Names, std::vector<std::string>{"Started"});
    EXPECT_EQ(Provider.Shows, 1);
    Provider.Result = EAdPlayResult::Success;
    Clock.Frames(4);
    EXPECT_EQ(first, true);
    EXPECT_FALSE(Platform::CDevice::NeverSleeps());
}

TEST_F(CAdsManagerTest, AnUnloadedUnitIsReportedNotReadyAndTakesNoLock)
{
    Start();
    Provider.Ready = false;
    std::optional<bool> answer;
    Run(EAdUnit::Rewarded, &answer).Forget();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(Signals.Names, std::vector<std::string>{"NotReady"});
    // A lock taken here would stay, since no show follows whose end could release it.
    EXPECT_FALSE(Locker.IsLocked());
    EXPECT_EQ(Provider.Shows, 0);
}

TEST_F(CAdsManagerTest, InputSignalsAreDroppedOnlyWhileAnAdIsOnScreen)
{
    int taps = 0;
    int plain = 0;
    Bus.Subscribe<STapSignal>([&](const STapSignal&) { ++taps; });
    Bus.Subscribe<SPlainSignal>([&](const SPlainSignal&) { ++plain; });
    Start();
    std::optional<bool> answer;
    Run(EAdUnit::Rewarded, &answer).Forget();
    Bus.Send(STapSignal());
    Bus.Send(SPlainSignal());
    EXPECT_EQ(taps, 0);
    // The plain signal gets through during the ad, so only input is held back. The dropped tap is
    // not delivered later either: the count after the ad is 1, not 2.
    EXPECT_EQ(plain, 1);
    Provider.Result = EAdPlayResult::Closed;
    Clock.Frames(4);
    Bus.Send(STapSignal());
    EXPECT_EQ(taps, 1);
}

TEST_F(CAdsManagerTest, ACancelledShowLeavesTheGameAudibleAndFree)
{
    Start();
    Platform::CCancellationSource source;
    // The call runs up to its first wait at once, so the sound is already off on the next line.
    auto task = Manager.PlayAd(nullptr, EAdUnit::Rewarded, source.Token());
    EXPECT_TRUE(Audio.Muted);
    source.Cancel();
    // The provider notices the cancellation after its next frame and throws, so the clean-up has
    // to work without a result.
    Clock.Frames(2);
    EXPECT_FALSE(Manager.IsPlaying());
    EXPECT_FALSE(Audio.Muted);
    EXPECT_FALSE(Platform::CDevice::NeverSleeps());
}

TEST_F(CAdsManagerTest, TheNetworkStartsOnceWithTheConsentAnswer)
{
    Consent.Status = EConsentStatus::Required;
    Consent.StatusAfterUpdate = EConsentStatus::Required;
    // The default here would be Obtained; keeping Required stands for a player who closes the form
    // without agreeing.
    Consent.StatusAfterForm = EConsentStatus::Required;
    int initialized = 0;
    Bus.Subscribe<CAdProviderInitialized>([&](const CAdProviderInitialized&) { ++initialized; });
    Start();
    // The second start must neither ask for consent again nor start the provider again.
    Start();
    EXPECT_EQ(Provider.Starts, 1);
    EXPECT_EQ(Consent.Updates, 1);
    EXPECT_FALSE(Provider.AllowedPersonalized) << "the form was dismissed without consent";
    EXPECT_EQ(initialized, 1);
}

// Both pointers are kept across the wait, so what they point to must outlive the task.
Platform::CTask<> Ask(CPersonalizedAdsStatusProvider* provider, std::optional<bool>* answer)
{
    *answer = co_await provider->GetCanUsePersonalizedAds({});
}

TEST(PersonalizedAdsStatus, AnswersFromTheConsentServiceAndLogsItsErrors)
{
    struct SCase
    {
        EConsentStatus Start;
        EConsentStatus AfterUpdate;
        bool UpdateFails;
        bool FormFails;
        bool Answer;
        int Updates;
        int Forms;
        int Errors;
    };
    // Obtained and NotRequired answer without an update, and the form appears only while the
    // status is still Required. The form leaves the status at its default, Obtained, so the sixth
    // row answers true. The last row has that same status but a form error, and the error alone
    // makes the answer false.
    const SCase cases[] = {
        {EConsentStatus::Obtained, EConsentStatus::Obtained, false, false, true, 0, 0, 0},
        {EConsentStatus::NotRequired, EConsentStatus::NotRequired, false, false, true, 0, 0, 0},
        {EConsentStatus::Unknown, EConsentStatus::Unknown, false, false, false, 1, 0, 0},
        {EConsentStatus::Unknown, EConsentStatus::NotRequired, false, false, true, 1, 0, 0},
        {EConsentStatus::Unknown, EConsentStatus::Unknown, true, false, false, 1, 0, 1},
        {EConsentStatus::Required, EConsentStatus::Required, false, false, true, 1, 1, 0},
        {EConsentStatus::Required, EConsentStatus::Required, false, true, false, 1, 1, 1},
    };
    for (const auto& item : cases)
    {
        SClock clock;
        CLog log;
        CConsent consent;
        consent.Status = item.Start;
        consent.StatusAfterUpdate = item.AfterUpdate;
        if (item.UpdateFails)
        {
            consent.UpdateError = SConsentError{3, "offline"};
        }
        if (item.FormFails)
        {
            consent.FormError = SConsentError{7, "form"};
        }
        CPersonalizedAdsStatusProvider provider(log, consent);
        std::optional<bool> answer;
        Ask(&provider, &answer).Forget();
        clock.Frames(2);
        const std::string label =
            std::string(Platform::EnumName(item.Start)) + " then " + std::string(Platform::EnumName(item.AfterUpdate));
        EXPECT_EQ(answer, item.Answer) << label;
        EXPECT_EQ(consent.Updates, item.Updates) << label;
        EXPECT_EQ(consent.Forms, item.Forms) << label;
        ASSERT_EQ(log.Errors.size(), static_cast<std::size_t>(item.Errors)) << label;
        if (item.Errors)
        {
            // A search that may start only at position 0 finds the prefix just at the beginning;
            // the assertion above keeps the index valid.
            EXPECT_EQ(log.Errors[0].rfind("GDRP consent error: ", 0), 0u) << log.Errors[0];
        }
    }
}

} // namespace
