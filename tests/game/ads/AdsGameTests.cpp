/*
 * Plays adverts from the request to the tap that ends them, in a headless window over the local ad
 * network, and checks what is shown, heard, logged and answered. The fixture builds a project
 * container and a base scene, starts the network and moves a stepped device clock with the frames.
 * A test sends its request over the event bus, steps time, taps the advert and reads the answer
 * from an optional that stays empty while the ad runs. Fakes shared with the game record the mute
 * state, tooltips and analytics, and remote-config overrides steer network and policy in mid-test.
 * The last test checks the interstitial rule without the fixture.
 */
#include "platform/app/Application.h"
#include "platform/content/Yaml.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/logging/Logger.h"
#include "engine/menus/IWaitingScreen.h"
#include "engine/services/Analytics.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "engine/widgets/UiButton.h"
#include "services/ads/AdSignals.h"
#include "services/ads/IAdsManager.h"
#include "services/ads/network/ApplovinConfig.h"
#include "services/ads/network/ConsentSdk.h"
#include "services/ads/network/LocalMediationSdk.h"
#include "services/attribution/Singular.h"
#include "game/ads/AdsCanvas.h"
#include "game/ads/AdsInstall.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialAdsHandler.h"
#include "game/ads/UiAdPlaceholderScreen.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/AdData.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/modes/GameModeManager.h"
#include "game/player/UserProvider.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "support/ContentFolder.h"
#include "support/FakeAnalytics.h"
#include "support/FakeAudio.h"
#include "support/FakeBundles.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Locale.h"
#include "support/LogCapture.h"
#include "support/RecordingTooltip.h"
#include "support/SceneTeardown.h"
#include "support/Shots.h"
#include "support/SpriteFiles.h"
#include "support/TemplateScenes.h"
#include "support/Touches.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"
#include "support/services/RecordingSingular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

namespace AdsGameTests
{

using namespace Morvik;
using namespace OrvaneEngine;
using namespace Platform;

namespace
{

// Keeps only the effect of the last call, so a test can tell that the screen is up during an ad
// and down after it, but not how often it was shown.
class CWaitingScreen final : public IWaitingScreen
{
public:
    void Show() override { Shown = true; }
    void Hide() override { Shown = false; }

    bool Shown = false;
};

/// The game's ads from the request to the advert on screen, in an offscreen window with the game's texts and
/// sprites, over the local ad network.
class CAdsGameTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The device clock moves with the frames, as the adverts' time-outs read it.
    CAdsGameTest()
        : CFrameSteps(
              [this](float seconds)
              {
                  // The clock moves before the frame runs, so code in that frame already reads the
                  // new time. Adding 0.5 rounds to the nearest microsecond where the cast alone
                  // would cut off: 0.0166667 s gives 16667, not 16666.
                  CDeviceClock::Advance(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6f + 0.5f)));
                  App.Step(seconds);
              })
    {
        // Stepped time has to be on before the first frame, because every step advances this
        // clock. The destructor puts real time back.
        CDeviceClock::UseSteppedTime(1'800'000'000'000);
        // Cleared before the project bindings below dereference CTranslation::Instance().
        CTranslation::SetDestroyed(false);
        // Fixes the language whatever the machine's own locale is; ExpectTextsFit looks for an
        // English headline.
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(Resources, std::filesystem::path(TestSupport::ContentFolder()) / "texts");
        // No test reads the picture of a frame it steps: a shot draws a frame of its own. So the frames run every step
        // of their drawing but the rasterising.
        App.Renderer().SetRasterising(false);
        auto& atlas = App.Ui().Sprites();
        // One name serves both as atlas key and as file name: "panel" becomes the sprite
        // "ui/panel", read from ui/panel.svg in the content folder.
        for (const char* sprite : {"panel", "panel_raised", "button_amber", "button_slate"})
        {
            TestSupport::AddSpriteFile(atlas, std::string("ui/") + sprite, TestSupport::ContentFolder() + "/ui/" + sprite + ".svg",
                                       vec4(32));
        }
        TestSupport::AddSpriteFile(atlas, "ui/hud/bar_track", TestSupport::ContentFolder() + "/ui/hud/bar_track.svg", vec4(16, 0, 16, 0));
        TestSupport::AddSpriteFile(atlas, "ui/hud/bar_fill", TestSupport::ContentFolder() + "/ui/hud/bar_fill.svg", vec4(16, 0, 16, 0));
        TestSupport::AddSpriteFile(atlas, "ads/house_ad_art", TestSupport::ContentFolder() + "/layouts/ads/sprites/house_ad_art.svg",
                                   vec4(0), 0.7f);
        TestSupport::AddSpriteFile(atlas, "ads/badge", TestSupport::ContentFolder() + "/layouts/ads/sprites/badge.svg", vec4(32));
        TestSupport::AddSpriteFile(atlas, "ads/close", TestSupport::ContentFolder() + "/layouts/ads/sprites/close.svg");
        // The project: the test's services, the local stand-ins the game starts, then the game's ad install.
        Installers.Project(
            [this](CContainer& c)
            {
                // The instances bound here are the fixture's own members, so a test reads and
                // changes the very objects that the services were given.
                c.Bind<IEventBus>().FromInstance(Bus);
                c.Bind<ICtsProvider>().FromInstance(Cts);
                c.Bind<IBundleManager>().FromInstance(Bundles);
                c.Bind<IAudioManager>().FromInstance(Audio);
                c.Bind<ITranslation>().FromInstance(*CTranslation::Instance());
                c.Bind<IRemoteConfig>().FromInstance(Remote);
                c.Bind<IAnalytics>().FromInstance(Analytics);
                c.Bind<IGameModeManager>().FromInstance(Modes);
                c.Bind<ILogger>().FromInstance(Logger);
                c.Bind<Tessaro::ISingular, MorvikTest::CRecordingSingular>().To<MorvikTest::CRecordingSingular>().AsSingle();
                c.Bind<Tessaro::IConsentSdk>().To<Tessaro::CLocalConsentSdk>().AsSingle();
                c.Bind<IServerTime, CServerTime>().To<CServerTime>().AsSingle();
                c.Bind<CUserProvider>().AsSingle();
                c.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().To<CConnectionStatusProvider>().AsSingle().NonLazy();
                InstallAds(c);
            });
        // The base scene: its event system, the instantiator, a waiting screen and tooltip, then the game's ad install.
        Installers.Scene(
            [this](CContainer& c, CScene& scene)
            {
                TestSupport::BindSceneBasics(c, scene);
                c.Bind<IWaitingScreen>().FromInstance(Waiting);
                c.Bind<ITooltip>().FromInstance(Tooltips);
                InstallAdsBaseScene(c, scene);
            });
        // Registered before any scene is loaded, under the path that CAdsCanvas itself declares,
        // so the two cannot drift apart.
        _templates.AddTree(CAdsCanvas::LayoutPath, _templates.Include("ads/ads_canvas"));
        // Project() dereferences this pointer and Find() dereferences Scene, so neither helper may
        // be used before both are set here.
        _project = &TestSupport::CreateProject(App.Scenes());
        Frames(1);
        Scene = &_templates.LoadScene(App.Scenes(), "Base", ParseYaml("name: EventSystem\ncomponents: [{type: CEventSystem}]", "Base"));
        Frames(2);
        // Sent only once project and scene exist, so that their listeners hear it. Tests start
        // online, and one of them goes offline later.
        Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Online));
        // The tracking-consent step starts the network at boot.
        Project()
            .Resolve<Tessaro::IAdsManager>()
            .InitializeProviderAsync(std::make_shared<Tessaro::CApplovinConfig>("r", "i"), {})
            .Forget();
        // The start-up task above isn't awaited; these frames carry it on and let the first ads
        // load. Tests count on that and ask for an ad, or check that one is ready, straight away.
        Seconds(1.5f);
    }
    // The scenes go while the members they were given are still alive, as this body runs before
    // any member is destroyed. Locale and clock are global and would otherwise leak into later
    // tests. The log check comes last so that lines logged during the unload count too: one
    // captured line fails whichever test was running.
    ~CAdsGameTest() override
    {
        TestSupport::UnloadEveryScene(App.Scenes());
        TestSupport::OverrideLocale(std::nullopt);
        CDeviceClock::UseRealTime();
        EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
    }

    CContainer& Project() { return _project->Container(); }
    template <class T>
    T& Find() const
    {
        // Scene isn't cleared when the base scene is unloaded, so this and the helpers built on it
        // are only for tests whose base scene is still loaded.
        return RequireInScene<T>(*Scene);
    }
    void Shot(const std::string& name) { TestSupport::SaveShot(App.Renderer(), name); }
    // This child is the part that is switched on for an ad and off after it. The component's own
    // object can be found in both states, which is why tests check ActiveSelf here.
    CObject& Screen() { return *Find<CUiAdPlaceholderScreen>().Object().FindPath("Screen"); }
    void Tap(const std::string& path)
    {
        // The tap is fed in as input at the element's centre and does not call the button
        // directly. Paths start at the component's object, as in "Screen/AdClose", and must exist
        // because the result is dereferenced. The single frame delivers the tap; tests step a few
        // more for the ad to end and its answer to arrive.
        TestSupport::FeedTap(App.Input(), TestSupport::WindowCentre(*Find<CUiAdPlaceholderScreen>().Object().FindPath(path)));
        Frames(1);
    }
    /// The campaign's first mission as the mode being played.
    static std::shared_ptr<CGamePlayMode> FirstMission() { return std::make_shared<CGamePlayMode>(GameTestSupport::MissionModeData()); }
    /// Asks for an ad as the screens do; the answer lands in the optional once the ad has ended.
    CTask<> Ask(ServerData::EAdPlacement placement, Tessaro::EAdUnit unit, std::optional<bool>* answer)
    {
        // The pointer is written after the await, so the optional must outlive the task, which
        // callers start with Forget(). A request that needs no ad on screen is answered without
        // waiting: the optional is then set before Ask returns.
        auto response = co_await Bus.ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(placement, unit));
        *answer = response.value().IsSuccess;
    }
    /// Every text on screen fits its box and came from the language file, and the advert is a finished one of the
    /// game's own: a headline over its picture, and no word of it says it stands in for another.
    void ExpectTextsFit()
    {
        std::string shown;
        for (auto* text : Find<CUiAdPlaceholderScreen>().Object().GetComponentsInChildren<CUiText>(false))
        {
            EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
            // The ads' text keys begin with "Ads.", as in "Ads.Closed", so that prefix on screen
            // means a key was shown in place of its translation.
            EXPECT_EQ(text->Text().find("Ads."), std::string::npos) << text->Text();
            shown += text->Text() + "\n";
        }
        // The searches below ignore capitals this way. The lambda takes an unsigned char because
        // std::tolower is undefined for negative values, which bytes of non-ASCII text can be.
        std::ranges::transform(shown, shown.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(shown.find("placeholder"), std::string::npos) << shown;
        EXPECT_NE(shown.find("take the long shot"), std::string::npos) << shown;
    }

    // Members are built in this order and destroyed in reverse. Host takes App's loop and
    // Resources, so it has to stay below both.
    CApplication App{TestSupport::HeadlessWindow()};
    CBuiltInResources Resources;
    CEngineHost Host{App.Loop(), Resources};
    CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    TestSupport::CFakeBundles Bundles;
    TestSupport::CFakeAudio Audio;
    // Overrides are changed while the game runs, so one test can move from one ad setting to the
    // next without a new fixture.
    MorvikTest::CFakeRemoteConfig Remote;
    TestSupport::CFakeAnalytics Analytics;
    MorvikTest::CFakeGameModes Modes;
    CWaitingScreen Waiting;
    TestSupport::CRecordingTooltip Tooltips;
    CLogger Logger;
    CScene* Scene = nullptr;
    // Built before the constructor's body runs, so lines logged while the project and the scene
    // come up are captured as well.
    TestSupport::CLogCapture Errors;
    // Holds the install callbacks, which have to be in place before the project is created and the
    // scene loaded.
    TestSupport::CFixtureBindings Installers;

private:
    CProjectContext* _project = nullptr;
    // Built from Resources and Bundles, so it must stay declared after them.
    TestSupport::CTemplateScenes _templates{Resources, Bundles};
};

// Two ads run in one session, so tooltips and analytics add up over both. The first runs about 16
// seconds and is left with Continue, which pays; the second is closed after 4 and doesn't.
TEST_F(CAdsGameTest, ARewardedAdWatchedToTheEndPaysAndOneClosedEarlyDoesNot)
{
    std::optional<bool> watched;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &watched).Forget();
    Frames(2);
    ASSERT_TRUE(Screen().ActiveSelf());
    EXPECT_TRUE(Audio.Muted);
    EXPECT_TRUE(Waiting.Shown);
    EXPECT_TRUE(Project().Resolve<Tessaro::IAdsManager>().IsPlaying());
    EXPECT_FALSE(Screen().FindPath("AdContinue")->ActiveSelf());
    Seconds(3);
    ExpectTextsFit();
    Shot("ad_rewarded_playing");
    // The click is only reported. It neither ends the ad nor settles the answer, which is still
    // empty 13 seconds later.
    Tap("Screen/Art");
    auto sent = Analytics.EventNames();
    EXPECT_NE(std::ranges::find(sent, "AdClicked"), sent.end()) << "a tap on the ad is its click";
    // With the 3 seconds above this makes about 16, enough for the ad to run out and for Continue
    // to take the place of Close.
    Seconds(13);
    EXPECT_FALSE(watched) << "the reward is paid as the player leaves the ad";
    EXPECT_TRUE(Audio.Muted);
    EXPECT_TRUE(Screen().FindPath("AdContinue")->ActiveSelf());
    EXPECT_FALSE(Screen().FindPath("AdClose")->ActiveSelf());
    ExpectTextsFit();
    Shot("ad_rewarded_finished");
    Tap("Screen/AdContinue");
    Frames(4);
    EXPECT_EQ(watched, true);
    EXPECT_FALSE(Screen().ActiveSelf());
    EXPECT_FALSE(Audio.Muted);
    EXPECT_FALSE(Waiting.Shown);

    // The next ad is loaded a second after the last one ended; this one the player leaves early.
    Seconds(1.5f);
    std::optional<bool> abandoned;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &abandoned).Forget();
    // Still inside the running time: Close is on offer, and using it now gives up the reward.
    Seconds(4);
    Tap("Screen/AdClose");
    Frames(4);
    EXPECT_EQ(abandoned, false);
    EXPECT_FALSE(Screen().ActiveSelf());
    // The list covers both ads, so a single entry also shows that the ad watched to the end raised
    // no tooltip.
    EXPECT_EQ(Tooltips.Shown, std::vector<std::string>{"Ads.Closed"});
    // The earlier list is a copy and has to be fetched again. Its front is the first event of the
    // whole test and so belongs to the first ad, while AdFailed may stand anywhere in it.
    sent = Analytics.EventNames();
    EXPECT_EQ(sent.front(), "AdStarted");
    EXPECT_NE(std::ranges::find(sent, "AdFailed"), sent.end());
}

// The steps share one session and build on each other: the count of shown ads carries over from
// the refused ad to the played one, and the mode set for the first step is used again in the last.
TEST_F(CAdsGameTest, OnlyTheInterstitialsThePolicyAllowsReachTheScreen)
{
    Bus.Send(CGameModeLoadStartedSignal());
    Seconds(1.5f);
    // After a mission the interstitial is asked for, and the no-ads rule refuses it.
    Modes.Current = FirstMission();
    // The end of a mission only arms the handler with a placement; the play request further down
    // is what tries to show the ad.
    Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    auto& handler = TestSupport::ResolveInScene<CInterstitialAdsHandler>(*Scene);
    EXPECT_TRUE(handler.IsAdArmed());
    EXPECT_EQ(handler.ArmedPlacement(), ServerData::EAdPlacement::MissionEnd);
    auto play = Bus.ProcessTaskAsync(CPlayInterstitialRequest());
    Frames(2);
    // A refusal still completes the request, so a caller that awaits it isn't held up. It also
    // uses up the arming, and the count stays at 0.
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(Screen().ActiveSelf());
    EXPECT_FALSE(handler.IsAdArmed());
    EXPECT_EQ(handler.CountShownAds, 0);

    // The lucky wheel's interstitial plays.
    std::optional<bool> wheel;
    Ask(ServerData::EAdPlacement::LuckyWheel, Tessaro::EAdUnit::Interstitial, &wheel).Forget();
    Frames(2);
    ASSERT_TRUE(Screen().ActiveSelf());
    Seconds(1);
    ExpectTextsFit();
    Shot("ad_interstitial");
    // Closing after one second still answers true here, whereas a rewarded ad closed early answers
    // false.
    Tap("Screen/AdClose");
    Frames(4);
    EXPECT_EQ(wheel, true) << "a closed interstitial counts";
    // This ad was requested directly and not through the armed path, yet the handler counts it.
    EXPECT_EQ(handler.CountShownAds, 1);

    // Offline, with the fallback on, a rewarded request plays an interstitial in its place.
    Remote.Overrides[ERemoteConfigKey::InterstitialFallbackForRewardedToggle] = "true";
    // Leaves time for the next ad to load after the last one ended, before the connection goes.
    Seconds(1.5f);
    Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    std::optional<bool> fallback;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &fallback).Forget();
    Frames(2);
    ASSERT_TRUE(Screen().ActiveSelf());
    // Six seconds are enough for the interstitial to offer Continue; the rewarded test allows
    // about 16.
    Seconds(6);
    Tap("Screen/AdContinue");
    Frames(4);
    EXPECT_EQ(fallback, true);

    // A lucky-wheel run without its premium reward arms an interstitial before the next mission, once.
    Remote.Overrides[ERemoteConfigKey::AdBeforeMissionVariant] = "1";
    // The wheel's result has to come before the load that follows it. False stands for a run
    // without the premium reward, and Modes.Current is still the mission set near the top of the
    // test.
    Bus.Send(CLuckyWheelFinishedSignal(false));
    Bus.Send(CGameModeLoadStartedSignal(Modes.Current));
    EXPECT_TRUE(handler.IsAdArmed());
    EXPECT_EQ(handler.ArmedPlacement(), ServerData::EAdPlacement::MissionStart);
}

// Takes the ways a rewarded request can end without an ad: a failed show, nothing loaded, and a
// skip-it. The first two answer false and the last true.
TEST_F(CAdsGameTest, AFailingNetworkAndASkipItAreHandled)
{
    // With "display" the failure comes when the ad is shown, so the request has to clean up after
    // itself: screen off, sound back on, and a tooltip for the player.
    Remote.Overrides[ERemoteConfigKey::LocalAdsFailure] = "display";
    std::optional<bool> failed;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &failed).Forget();
    Frames(4);
    EXPECT_EQ(failed, false);
    EXPECT_FALSE(Screen().ActiveSelf());
    EXPECT_FALSE(Audio.Muted);
    EXPECT_EQ(Tooltips.Shown, std::vector<std::string>{"Ads.Failed"});

    // No ad loads at all: the rewarded request is answered at once as not ready.
    Remote.Overrides[ERemoteConfigKey::LocalAdsFailure] = "load";
    // The setting changes under a running network, so time has to pass before the request below
    // finds no rewarded ad ready.
    Seconds(70);
    std::optional<bool> empty;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &empty).Forget();
    // Checked without stepping a frame: the answer must be there as soon as Ask returns.
    EXPECT_EQ(empty, false);
    EXPECT_FALSE(Screen().ActiveSelf());

    // The game's skip-its answer no while the player owns none; one that owns a skip-it is answered yes.
    Bus.ClearTask<CTrySkipAdRequest>();
    Bus.AddTaskHandler<CTrySkipAdRequest, CTrySkipAdResponse>([](const CTrySkipAdRequest&) { return CTrySkipAdResponse(true); });
    std::optional<bool> skipped;
    Ask(ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, &skipped).Forget();
    // Loading still fails at this point, so a yes can only come from the skip-it.
    EXPECT_EQ(skipped, true) << "a skip-it stands in for the ad";
    EXPECT_FALSE(Screen().ActiveSelf());
}

TEST_F(CAdsGameTest, TheNetworkLetsGoOfItsScreenWhenTheBaseSceneEnds)
{
    // Resolved from the project container, which outlives the base scene, so the reference stays
    // valid after the unload below.
    auto& network = Project().Resolve<Tessaro::CLocalMediationSdk>();
    // "r" is the rewarded id that the fixture passed in CApplovinConfig.
    ASSERT_TRUE(network.IsAdReady(Tessaro::EMediationAdFormat::Rewarded, "r"));
    // Only the base scene ends, as at a restart: the project, and the network with it, stay.
    App.Scenes().Unload(*Scene);
    Frames(2);
    // The ad itself is still loaded, so the show below can't fail merely for want of one.
    ASSERT_TRUE(network.IsAdReady(Tessaro::EMediationAdFormat::Rewarded, "r"));
    // The layer went with its scene: a show asked for now fails instead of reaching the freed screen.
    network.ShowAd(Tessaro::EMediationAdFormat::Rewarded, "r");
    EXPECT_FALSE(network.IsShowing());
    // Further frames would bring out any late use of the screen that went with the scene.
    Frames(2);
}

// The rule allows an interstitial for the lucky wheel, or for any listed placement marked as a
// rewarded fallback: MissionEnd without the mark is refused, MissionResultMultiplier with it is
// allowed. The second half checks what the same ad data reports to analytics.
TEST(AdsPolicy, OnlyTheLuckyWheelAndRewardedFallbacksMayShowAnInterstitial)
{
    using ServerData::EAdPlacement;
    struct SCase
    {
        EAdPlacement Placement;
        bool Fallback;
        bool Allowed;
    };
    const SCase cases[] = {
        {EAdPlacement::MissionEnd, false, false},
        {EAdPlacement::DuelEnd, false, false},
        {EAdPlacement::MissionStart, false, false},
        {EAdPlacement::LuckyWheel, false, true},
        {EAdPlacement::MissionResultMultiplier, true, true},
    };
    // Built with no services at all; the rule is decided from the ad data alone.
    CAdsManager manager;
    for (const auto& item : cases)
    {
        const CAdData data(item.Placement, item.Fallback);
        EXPECT_EQ(manager.CanPlayInterstitialAd(&data), item.Allowed) << Platform::EnumName(item.Placement);
    }
    // Null data is a valid argument and counts as a refusal.
    EXPECT_FALSE(manager.CanPlayInterstitialAd(nullptr));

    // A plain ad reports its placement only. The fallback entry is left out when it doesn't apply,
    // not sent as "false".
    const auto plain = CAdData(EAdPlacement::MissionEnd).GetAnalyticsData();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].first, "Placement");
    EXPECT_EQ(std::get<std::string>(plain[0].second), "MissionEnd");
    const auto fallback = CAdData(EAdPlacement::MissionEnd, true).GetAnalyticsData();
    ASSERT_EQ(fallback.size(), 2u);
    EXPECT_EQ(fallback[1].first, "IsRewardedFallback");
    // The flag goes out as text, not as a bool; std::get would throw if the variant held another
    // type.
    EXPECT_EQ(std::get<std::string>(fallback[1].second), "true");
}

} // namespace

} // namespace AdsGameTests
