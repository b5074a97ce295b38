/*
 * Runs the ad adapter against the local mediation network on a stepped clock, and checks the
 * editor's ads, the ad analytics and the ad tooltips separately. In the adapter tests a load is
 * answered as the clock moves, while a show stays open until the test tells the network that its
 * screen was watched or closed. Switching Failure between steps makes the next load or display
 * fail. The analytics and tooltip tests need no network: they send signals on a bus and read what
 * a recording double received.
 */
#include "services/ads/AdsAnalytics.h"
#include "services/ads/network/ApplovinAdapter.h"
#include "services/ads/network/ApplovinInitializer.h"
#include "services/ads/network/EditorAds.h"
#include "services/ads/network/LocalMediationSdk.h"
#include "services/ads/screen/AdTooltips.h"
#include "services/attribution/Singular.h"
#include "support/FakeAnalytics.h"
#include "support/FakeCts.h"
#include "support/RecordingTooltip.h"
#include "support/services/RecordingSingular.h"
#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace Tessaro;
using namespace AdsTest;

namespace
{

/// The placeholder screen as the test sees it: it remembers what it was asked to show.
class CScreen final : public ILocalAdScreen
{
public:
    // Nothing is reported back from here, so a show stays open until the test calls the network's
    // screen callbacks itself.
    void Present(EMediationAdFormat format, float seconds) override
    {
        Shown.push_back(format);
        Seconds = seconds;
    }

    std::vector<EMediationAdFormat> Shown;
    float Seconds = 0;
};

class CAdapterTest : public ::testing::Test
{
protected:
    CAdapterTest()
    {
        CLocalMediationSdk::SSettings settings;
        // The field is read each time the network asks, so a test can change the outcome after the
        // set-up.
        settings.Failure = [this] { return Failure; };
        Sdk.emplace(settings);
        Sdk->SetScreen(&Screen);
        Initializer.emplace(*Sdk);
        // The adapter is built on the initializer and the network, so both must exist first. The
        // optionals are declared in the same order, which destroys the adapter before what it
        // uses.
        Adapter.emplace(*Initializer, Cts, Singular, *Sdk, Log);
        Adapter->AdReady = [this](EAdUnit unit) { Ready.push_back(unit); };
    }

    void Start()
    {
        Adapter->InitializeProvider(CApplovinConfig("rewarded-unit", "interstitial-unit"), true);
        // One and a half seconds leave room for the first load, which the local network answers
        // after about a second.
        Clock.Seconds(1.5);
    }

    // The result is written only when PlayAd finishes, so an empty optional means that the show is
    // still running. The optional must outlive the coroutine, which holds a bare pointer to it.
    Platform::CTask<> Show(EAdUnit unit, std::optional<CAdPlayResult>* result) { result->emplace(co_await Adapter->PlayAd(unit, {})); }

    SClock Clock;
    CLog Log;
    TestSupport::CFakeCts Cts;
    MorvikTest::CRecordingSingular Singular;
    CScreen Screen;
    ELocalAdFailure Failure = ELocalAdFailure::None;
    std::optional<CLocalMediationSdk> Sdk;
    std::optional<CApplovinInitializer> Initializer;
    std::optional<CApplovinAdapter> Adapter;
    std::vector<EAdUnit> Ready;
};

TEST_F(CAdapterTest, StartsTheNetworkOnceAndLoadsTheRewardedUnitButNoInterstitialUntilEnabled)
{
    EXPECT_FALSE(Adapter->IsInitialized());
    Start();
    EXPECT_TRUE(Adapter->IsInitialized());
    EXPECT_EQ(Sdk->ExtraParameters().at("pisw"), "true");
    EXPECT_TRUE(Adapter->IsAdReady(EAdUnit::Rewarded));
    EXPECT_FALSE(Adapter->IsAdReady(EAdUnit::Interstitial));
    EXPECT_EQ(Ready, std::vector<EAdUnit>{EAdUnit::Rewarded});
    // Until this call only the rewarded unit is loaded, which is why Ready held a single entry
    // above.
    Adapter->TryEnableInterstitialAds();
    Clock.Seconds(1.5);
    EXPECT_TRUE(Adapter->InterstitialAdsEnabled());
    EXPECT_TRUE(Adapter->IsAdReady(EAdUnit::Interstitial));
    // None names no ad unit, so asking about it is an error of the caller and throws rather than
    // answering false.
    EXPECT_THROW((void)Adapter->IsAdReady(EAdUnit::None), std::logic_error);
}

TEST_F(CAdapterTest, ARewardBeforeTheCloseIsASuccessAndACloseAloneIsAClose)
{
    Start();
    for (const bool watched : {true, false})
    {
        std::optional<CAdPlayResult> result;
        Show(EAdUnit::Rewarded, &result).Forget();
        // No frame has passed since Show, so the screen must be presented within the call itself.
        ASSERT_EQ(Screen.Shown.back(), EMediationAdFormat::Rewarded);
        Clock.Frames(3);
        EXPECT_FALSE(result) << "a show ends only when the network says so";
        if (watched)
        {
            // The reward has to arrive before the close, because the close settles the result:
            // with it the show is a Success, without it Closed.
            Sdk->OnScreenWatchedToEnd();
        }
        Sdk->OnScreenClosed();
        Clock.Frames(2);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Result, watched ? EAdPlayResult::Success : EAdPlayResult::Closed);
        EXPECT_EQ(result->AdInfo->AdNetwork(), CLocalMediationSdk::NetworkName);
        EXPECT_EQ(result->AdInfo->AdUnit(), "rewarded-unit");
        EXPECT_FALSE(Adapter->IsAdReady(EAdUnit::Rewarded)) << "the shown ad is used up";
        Clock.Seconds(1.5);
        EXPECT_TRUE(Adapter->IsAdReady(EAdUnit::Rewarded)) << "every end of a show loads the next";
    }
    // The loop showed two ads, one watched and one only closed, so revenue does not depend on the
    // reward.
    EXPECT_EQ(Singular.AdRevenueReports(), 2) << "each shown ad reports its impression's revenue";
}

TEST_F(CAdapterTest, AFailingDisplayEndsTheShowAsFailed)
{
    Start();
    // Set after Start, so the ad has loaded normally and only its display fails.
    Failure = ELocalAdFailure::Display;
    std::optional<CAdPlayResult> result;
    Show(EAdUnit::Rewarded, &result).Forget();
    Clock.Frames(3);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Result, EAdPlayResult::Failed);
    EXPECT_TRUE(Screen.Shown.empty());
}

TEST_F(CAdapterTest, FailedLoadsRetryAfterDoublingDelaysThatASuccessResets)
{
    // The delay is two to the power of the attempt, held at 64 seconds: attempt 5 gives 32,
    // attempt 6 gives 64, and attempt 7 stays at 64 instead of reaching 128.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int attempt = 1; attempt <= 7; ++attempt)
    {
        EXPECT_DOUBLE_EQ(CApplovinAdapter::RetryDelaySeconds(attempt), expected[attempt - 1]) << attempt;
    }
    Failure = ELocalAdFailure::Load;
    Start();
    // The attempt counts the failed loads since the last success, so the first failure already
    // makes it 1.
    EXPECT_EQ(Adapter->RewardedRetryAttempt(), 1);
    // Each retry waits its delay, then the local network takes a second to answer.
    Clock.Seconds(2 + 1 + 0.2);
    EXPECT_EQ(Adapter->RewardedRetryAttempt(), 2);
    // If the first load starts at once, the second fails at about 4 seconds and the third starts
    // at about 8. The clock now stands near 8.2, so the third has no answer yet and the count must
    // still be 2.
    Clock.Seconds(4 - 0.5);
    EXPECT_EQ(Adapter->RewardedRetryAttempt(), 2) << "the third load waits four seconds";
    Clock.Seconds(0.5 + 1 + 0.2);
    EXPECT_EQ(Adapter->RewardedRetryAttempt(), 3);
    Failure = ELocalAdFailure::None;
    // The third failure is followed by a wait of 8 seconds and a second for the answer. That load
    // succeeds, which sets the attempt back to 0.
    Clock.Seconds(8 + 1 + 0.2);
    EXPECT_EQ(Adapter->RewardedRetryAttempt(), 0);
    EXPECT_TRUE(Adapter->IsAdReady(EAdUnit::Rewarded));
}

TEST(EditorAds, IsReadyAtOnceAndEndsEachShowByItsButtons)
{
    SClock clock;
    CEditorAds ads;
    std::vector<EAdUnit> ready;
    int initialized = 0;
    ads.Initialized = [&] { ++initialized; };
    ads.AdReady = [&](EAdUnit unit) { ready.push_back(unit); };
    ads.InitializeProvider(CApplovinConfig("a", "b"), false);
    // Checked before any frame, so both callbacks must be assigned before InitializeProvider,
    // which calls them directly.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(ready, (std::vector<EAdUnit>{EAdUnit::Rewarded, EAdUnit::Interstitial}));
    EXPECT_TRUE(ads.IsAdReady(EAdUnit::Interstitial));
    auto show = ads.PlayAd(EAdUnit::Rewarded, {});
    clock.Frames(2);
    EXPECT_FALSE(show.IsDone());
    ads.CloseCurrentAd();
    clock.Frames(1);
    ASSERT_TRUE(show.IsDone());
}

// Stands for the caller's own data about an ad; its entry must turn up as a separate parameter of
// the event.
class CPlacementData final : public ICustomAdData
{
public:
    std::vector<CAdAnalyticsEntry> GetAnalyticsData() const override { return {{"Placement", std::string("MissionResultMultiplier")}}; }
};

// An impression with chosen network, unit and revenue, so that the empty network and the zero
// revenue can be tried too.
class CInfo final : public IAdImpressionInfo
{
public:
    CInfo(std::string network, std::string unit, double revenue) : _network(std::move(network)), _unit(std::move(unit)), _revenue(revenue)
    {
    }
    std::string AdNetwork() const override { return _network; }
    std::string AdUnit() const override { return _unit; }
    double Revenue() const override { return _revenue; }
    std::string AdPlatform() const override { return "platform"; }
    std::string AdFormat() const override { return "REWARDED"; }
    std::string Currency() const override { return "USD"; }
    std::string Precision() const override { return "exact"; }

private:
    std::string _network;
    std::string _unit;
    double _revenue;
};

TEST(AdsAnalytics, ReportsAdStepsImpressionsAndReadiness)
{
    SClock clock;
    OrvaneEngine::CRootEventBus bus;
    TestSupport::CFakeAnalytics analytics;
    MorvikTest::CRecordingSingular singular;
    CAdsAnalytics reporter(analytics, bus, singular);
    reporter.Initialize();
    // Initialize already publishes every property as false, before any signal has come.
    EXPECT_EQ(analytics.PropertyValues(),
              (std::map<std::string, std::string>{
                  {"AppLovinInitialized", "false"}, {"AdsInterstitialReady", "false"}, {"AdsRewardedReady", "false"}}));
    bus.Send(CAdProviderInitialized());
    bus.Send(CAdStateChangedSignal(EAdUnit::Interstitial, true));
    EXPECT_EQ(analytics.PropertyValues()["AppLovinInitialized"], "true");
    EXPECT_EQ(analytics.PropertyValues()["AdsInterstitialReady"], "true");
    EXPECT_EQ(analytics.PropertyValues()["AdsRewardedReady"], "false");

    const auto data = std::make_shared<CPlacementData>();
    // The info is flattened into one text of network, unit and revenue, here "AN:X,AU:u1,R:0.5".
    bus.Send(
        CAdSucceededSignal(data, std::make_shared<CInfo>("X", "u1", 0.5), EAdSuccessType::ClosedButMarkedAsSuccess, EAdUnit::Rewarded));
    ASSERT_EQ(analytics.Events.size(), 1u);
    const auto& [name, parameters] = analytics.Events[0];
    EXPECT_EQ(name, "AdSucceeded");
    EXPECT_EQ(std::get<std::string>(parameters.At("SuccessType")), "ClosedButMarkedAsSuccess");
    EXPECT_EQ(std::get<std::string>(parameters.At("AdInfo")), "AN:X,AU:u1,R:0.5");
    EXPECT_EQ(std::get<std::string>(parameters.At("Unit")), "Rewarded");
    EXPECT_EQ(std::get<std::string>(parameters.At("Placement")), "MissionResultMultiplier");

    // The names bound above refer into Events and must not be used after this.
    analytics.Events.clear();
    // One impression becomes five events, the game's own AdImpression last, and it may come
    // without custom data.
    bus.Send(CAdImpressionSignal(nullptr, std::make_shared<CInfo>("", "u2", 0), EAdUnit::Interstitial));
    EXPECT_EQ(analytics.EventNames(), (std::vector<std::string>{"ad_impression", "custom_ad_impression", "custom_ad_impression_ag1",
                                                                "custom_ad_impression_ag2", "AdImpression"}));
    EXPECT_DOUBLE_EQ(std::get<double>(analytics.Events[0].Parameters.At("value")), 0.0);
    EXPECT_EQ(std::get<std::string>(analytics.Events[4].Parameters.At("AdInfo")), "AU:u2,R:0") << "no leading comma without a network";
    // Without an impression the text still carries its revenue part, as zero.
    EXPECT_EQ(CAdsAnalytics::AdInfoText(nullptr), "R:0");
}

TEST(AdTooltips, SayWhyARewardedAdDidNotCountAndStaySilentForAMissingInterstitial)
{
    OrvaneEngine::CRootEventBus bus;
    TestSupport::CRecordingTooltip view;
    CAdTooltips tooltips(bus, view);
    tooltips.Initialize();
    bus.Send(CAdNotReadySignal(nullptr, EAdUnit::Interstitial));
    EXPECT_TRUE(view.Shown.empty());
    bus.Send(CAdNotReadySignal(nullptr, EAdUnit::Rewarded));
    bus.Send(CAdFailedSignal(EEditorFailReason::Closed, nullptr, nullptr, EAdUnit::Rewarded));
    bus.Send(CAdFailedSignal(EEditorFailReason::Error, nullptr, nullptr, EAdUnit::Rewarded));
    // Three keys for four signals: the missing interstitial adds none, and each rewarded signal
    // picks its key by what went wrong.
    EXPECT_EQ(view.Shown, (std::vector<std::string>{"Ads.NotReady", "Ads.Closed", "Ads.Failed"}));
}

} // namespace
