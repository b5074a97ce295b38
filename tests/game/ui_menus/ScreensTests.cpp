/*
 * Runs the loading curtain, the processing and waiting overlays and the privacy menu together in
 * an offscreen window, with the real translation and sprites. The fixture prepares the locale,
 * texts and atlas, installs the bindings and only then loads the scene. Tests send signals on the
 * root bus or call a screen directly, step the application, and check states, held locks, visible
 * texts and single pixels of the picture. Tearing down the fixture also fails a test that logged
 * an error, so a screen that works but complains does not pass.
 */
#include "platform/app/Application.h"
#include "platform/content/Yaml.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/events/RootEventBus.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "engine/widgets/UiButton.h"
#include "data/records/user/UserInfoDto.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/WaitingScreenProvider.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/loading/CircleLoadingProgress.h"
#include "game/ui/loading/UiLoadingScreen.h"
#include "game/ui/loading/UiProcessingScreen.h"
#include "game/ui/loading/UiWaitingScreen.h"
#include "game/ui/privacy/PrivacyPolicyMenu.h"
#include "game/ui/widgets/ProgressBar.h"
#include "support/ContentFolder.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Locale.h"
#include "support/LogCapture.h"
#include "support/SceneTeardown.h"
#include "support/Shots.h"
#include "support/SpriteFiles.h"
#include "support/Touches.h"
#include "support/game/FakeGameModes.h"
#include "MenusTestSupport.h"

#include <cstdio>
#include <filesystem>

namespace MenusTests
{

namespace
{

/// A loader's step: done when its flag is set.
CTask<> StepDone(std::shared_ptr<bool> done)
{
    // The lambda holds its own share of the flag, so the step may outlast the test's variable.
    co_await Until([done] { return *done; });
}

/// The base scene's screens in an offscreen window, with the game's texts and sprites: the loading curtain, the
/// processing overlay and the privacy menu over them.
class CScreensTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is constructed before App, so the lambda only stores the fixture's pointer here;
    // App is first used when frames are stepped, after the members exist.
    CScreensTest() : CFrameSteps([this](float seconds) { App.Step(seconds); })
    {
        // A previous test's application quit, which retires the process's singletons.
        CTranslation::SetDestroyed(false);
        // Fixes the language, since the tests compare English words and must not depend on the
        // machine; the destructor takes the override away again.
        TestSupport::OverrideLocale("en_GB.UTF-8");
        CLanguageFiles::AddFolder(Resources, std::filesystem::path(TestSupport::ContentFolder()) / "texts");
        auto& atlas = App.Ui().Sprites();
        for (const char* sprite : {"panel", "button_amber"})
        {
            TestSupport::AddSpriteFile(atlas, std::string("ui/") + sprite, TestSupport::ContentFolder() + "/ui/" + sprite + ".svg",
                                       vec4(32));
        }
        TestSupport::AddSpriteFile(atlas, "loading/title_art", TestSupport::ContentFolder() + "/layouts/loading/sprites/title_art.svg",
                                   vec4(0), 0.5f);
        TestSupport::AddSpriteFile(atlas, "loading/dot", TestSupport::ContentFolder() + "/layouts/loading/sprites/dot.svg");
        TestSupport::AddSpriteFile(atlas, "loading/bar_track", TestSupport::ContentFolder() + "/layouts/loading/sprites/bar_track.svg",
                                   vec4(24, 0, 24, 0));
        TestSupport::AddSpriteFile(atlas, "loading/bar_fill", TestSupport::ContentFolder() + "/layouts/loading/sprites/bar_fill.svg",
                                   vec4(24, 0, 24, 0));
        TestSupport::AddSpriteFile(atlas, "privacy/shield", TestSupport::ContentFolder() + "/layouts/privacy/sprites/shield.svg");
        Installers.Project(
            [this](CContainer& container)
            {
                // There is no player here: the user is null and the information is the fixture's
                // own. The translation is the real one, unlike in the other menus' tests.
                BindMenusProject(container, Bus, Cts, Bundles, Audio, *CTranslation::Instance(), Remote, Modes, nullptr, Info);
                container.Bind<CRenderer>().FromInstance(App.Renderer());
                container.Bind<CWaitingScreenProvider>().AsSingle();
            });
        // False leaves out the whole menu frame; the scene's own manager is bound, and the loading
        // screens are installed because the scene holds them.
        Installers.Scene([](CContainer& container, CScene& scene) { BindMenusScene(container, scene, false); });
        TestSupport::CreateProject(App.Scenes());
        Frames(1);
        _templates.AddLayout("privacy/privacy_menu");
        // The 12 given to the privacy layout must match the number that Privacy() asks the manager
        // for.
        const std::string yaml = TestSupport::MenuSceneYaml({.Manager = "Morvik::CMenuManager",
                                                             .References = TestSupport::MenuReferences({{12, "privacy/privacy_menu"}}),
                                                             .Canvas = "[{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]"});
        // Each screen is a template of its own: its references start at its root.
        const CJson base = ParseYaml(yaml, "Base");
        Scene = &_templates.LoadScene(App.Scenes(), "Base",
                                      {&base, &_templates.Include("loading/loading_screen"),
                                       &_templates.Include("loading/processing_screen"), &_templates.Include("loading/waiting_screen")});
        Frames(2);
    }
    ~CScreensTest() override
    {
        // Unloading comes before the errors are read, so what the screens log while they are torn
        // down counts too.
        TestSupport::UnloadEveryScene(App.Scenes());
        TestSupport::OverrideLocale(std::nullopt);
        EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
    }

    template <class T>
    T& Find() const
    {
        return RequireInScene<T>(*Scene);
    }
    template <class T>
    T& Resolve() const
    {
        return TestSupport::ResolveInScene<T>(*Scene);
    }
    std::string Shot(const std::string& name) { return TestSupport::SaveShot(App.Renderer(), name); }
    static vec2 WindowCentre(CObject& object) { return TestSupport::WindowCentre(object); }
    // Feeds the touch and steps one frame for it to be handled, so a caller may check the result
    // directly.
    void Tap(vec2 at)
    {
        TestSupport::FeedTap(App.Input(), at);
        Frames(1);
    }
    /// Every text on screen fits its box and came from the language file.
    void ExpectTextsFit(CObject& root)
    {
        for (auto* text : root.GetComponentsInChildren<CUiText>(false))
        {
            EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
            // A key prefix still in the text means that no translation took its place.
            EXPECT_EQ(text->Text().find("LoadingScreen."), std::string::npos) << text->Text();
            EXPECT_EQ(text->Text().find("PrivacyPolicyMenu."), std::string::npos) << text->Text();
        }
    }
    CUiLoadingScreen& Loading() { return Find<CUiLoadingScreen>(); }
    CEventSystem& Events() { return Find<CEventSystem>(); }
    CPrivacyPolicyMenu& Privacy() { return Find<Morvik::CMenuManager>().GetMenu<CPrivacyPolicyMenu>(12); }

    // Members are constructed in this order and some need earlier ones: the host takes the
    // application's loop and the resources, and the user information takes the bus.
    CApplication App{TestSupport::HeadlessWindow()};
    CBuiltInResources Resources;
    CEngineHost Host{App.Loop(), Resources};
    CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CFakeBundles Bundles;
    TestSupport::CFakeAudio Audio;
    MorvikTest::CFakeRemoteConfig Remote;
    CFakeGameModes Modes;
    CUserInfo Info{Bus};
    CScene* Scene = nullptr;
    TestSupport::CLogCapture Errors;
    TestSupport::CFixtureBindings Installers;

private:
    // Comes after the resources and bundles it is given.
    TestSupport::CTemplateScenes _templates{Resources, Bundles};
};

} // namespace

TEST_F(CScreensTest, TheFirstLoadStartsUnderTheTitleArtWithTheBarFollowingTheSteps)
{
    // Up from the first frame, before anything else is drawn.
    EXPECT_TRUE(Loading().IsActive());
    auto& title = Loading().Object().FindPath("Screens/Game/Title")->RequireComponent<CUiText>();
    EXPECT_TRUE(title.Object().ActiveInHierarchy());
    EXPECT_EQ(title.Text(), "MORVIK");
    // The first load uses the Game screen; the Scene screen belongs to later loads and must be
    // off.
    EXPECT_FALSE(Loading().Object().FindPath("Screens/Scene")->ActiveSelf());

    auto scenes = std::make_shared<bool>(false);
    // The flag stays false while the checks run, so the step cannot end and take its text away.
    Bus.Send(CLoadingProgressSignal(0.45f, ELoadingStep::LoadingScenes, StepDone(scenes)));
    Seconds(1.0f);
    auto& step = Loading().Object().FindPath("Bottom/Step")->RequireComponent<CUiText>();
    EXPECT_EQ(step.Text(), "Setting up the area");
    auto& bar = Loading().Object().FindPath("Bottom/Bar")->RequireComponent<CProgressBar>();
    EXPECT_FLOAT_EQ(bar.Value(), 0.45f);
    // The circle turns on the first load too once a later one has shown it; here it shows the bar and the text.
    ExpectTextsFit(Loading().Object());
    Shot("loading_first_start");
    CImage shot = App.Renderer().ReadScreen();
    // Amber fill on the bar's left, the groove dark on its right.
    vec2 barLeft = WindowCentre(*Loading().Object().FindPath("Bottom/Bar")) - vec2(150, 0);
    // The picture holds bytes, which the division brings into the range 0 to 1 used below.
    vec4 fill = vec4(shot.At(static_cast<int>(barLeft.x), static_cast<int>(barLeft.y))) / 255.0f;
    // High red with low blue fits amber and rules out both the dark groove and a white bar.
    EXPECT_GT(fill.r, 0.8f);
    EXPECT_LT(fill.b, 0.4f);
    *scenes = true;
}

TEST_F(CScreensTest, HidingWaitsForEveryStepAndTheBarThenFadesAndAnnouncesItself)
{
    int hidden = 0;
    Bus.Subscribe<CLoadingScreenHiddenSignal>([&](const CLoadingScreenHiddenSignal&) { ++hidden; });
    auto bundles = std::make_shared<bool>(false);
    auto scenes = std::make_shared<bool>(false);
    Bus.Send(CLoadingProgressSignal(0.6f, ELoadingStep::LoadingBundles, StepDone(bundles)));
    // Its progress, 0.3, is deliberately below the 0.6 already shown, which checks the order of
    // the texts and the bar's direction in one go.
    Bus.Send(CLoadingProgressSignal(0.3f, ELoadingStep::LoadingScenes, StepDone(scenes)));
    auto& step = Loading().Object().FindPath("Bottom/Step")->RequireComponent<CUiText>();
    auto& bar = Loading().Object().FindPath("Bottom/Bar")->RequireComponent<CProgressBar>();
    // Begun while both steps are unfinished, so that the waiting itself is tested.
    CTask<> hide = Loading().HideAsync({});
    Seconds(1.0f);
    // The second step's text waits for the first step to end.
    EXPECT_EQ(step.Text(), "Unpacking gear");
    *bundles = true;
    Seconds(1.0f);
    EXPECT_EQ(step.Text(), "Setting up the area");
    // The bar never goes back.
    EXPECT_FLOAT_EQ(bar.Value(), 0.6f);
    EXPECT_TRUE(Loading().IsActive());
    *scenes = true;
    Frames(2);
    // The last step has ended two frames ago, but the fade is still running; the further 0.3
    // seconds cover it.
    EXPECT_FALSE(hide.IsDone());
    Seconds(0.3f);
    EXPECT_TRUE(hide.IsDone());
    EXPECT_FALSE(Loading().IsActive());
    EXPECT_EQ(hidden, 1);

    // A later load fades in, locked; a cancelled hide still ends hidden, unlocked and announced.
    CCancellationSource show;
    CTask<> shown = Loading().ShowAsync(ELoadingScreenMode::LoadSceneScreen, show.Token());
    // The lock is taken within the call, before any frame of the fade, so no touch slips through
    // at the start.
    EXPECT_TRUE(Events().IsInputLocked());
    EXPECT_TRUE(Loading().Object().FindPath("Screens/Scene")->ActiveSelf());
    EXPECT_FALSE(Loading().Object().FindPath("Screens/Game")->ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(shown.IsDone());
    ExpectTextsFit(Loading().Object());
    Shot("loading_later_load");
    // Stays false until the hide is over, so the cancellation is the one thing that can end the
    // wait.
    auto stuck = std::make_shared<bool>(false);
    Bus.Send(CLoadingProgressSignal(0.9f, ELoadingStep::Finalizing, StepDone(stuck)));
    CCancellationSource cancel;
    CTask<> cancelled = Loading().HideAsync(cancel.Token());
    Frames(2);
    cancel.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(Loading().IsActive());
    // A cancelled hide must still let go of the lock taken by ShowAsync, or input would stay
    // blocked behind a curtain that is gone.
    EXPECT_FALSE(Events().IsInputLocked());
    // The announcement is made for a cancelled hide as well, so whoever waits for the signal is
    // not left waiting.
    EXPECT_EQ(hidden, 2);
    *stuck = true;
}

TEST_F(CScreensTest, WhileTheCurtainFadesInOrOutOnlyItsArtBlendsWithWhatIsUnderIt)
{
    // What a player reads of the curtain now: its title, hint, step and bar, or nothing of them.
    auto wordsShown = [this]
    {
        std::vector<std::string> words;
        for (const auto& element : App.Ui().VisibleElements())
        {
            // Finding the path at position 0 makes this a prefix test, so texts of the other
            // screens are left out, as are empty ones.
            if (element.Kind == SUiElementInfo::EKind::Text && element.Path.find("LoadingScreen/") == 0 && !element.Text.empty())
            {
                words.push_back(element.Text);
            }
        }
        return words;
    };
    // True from the start, so the hide below has no step to wait for and goes on to its fade.
    auto done = std::make_shared<bool>(true);
    Bus.Send(CLoadingProgressSignal(0.9f, ELoadingStep::Finalizing, StepDone(done)));
    Seconds(1.0f);
    const std::vector<std::string> up = wordsShown();
    // The words must be up first; otherwise the empty lists expected during the fades would prove
    // nothing.
    ASSERT_NE(std::find(up.begin(), up.end(), "MORVIK"), up.end());
    ASSERT_NE(std::find(up.begin(), up.end(), "Final checks"), up.end());
    CTask<> hide = Loading().HideAsync({});
    Seconds(0.1f);
    // Makes sure that the reading below falls inside the fade and not after it.
    ASSERT_FALSE(hide.IsDone());
    EXPECT_EQ(wordsShown(), std::vector<std::string>{}) << "half faded out over the mission or the map";
    Seconds(0.3f);
    ASSERT_TRUE(hide.IsDone());
    CTask<> shown = Loading().ShowAsync(ELoadingScreenMode::LoadSceneScreen, {});
    Seconds(0.1f);
    // The same guard for the way in: words that appear early would lie half transparent over the
    // screen beneath.
    ASSERT_FALSE(shown.IsDone());
    EXPECT_EQ(wordsShown(), std::vector<std::string>{}) << "half faded in over the result screen";
    Seconds(0.3f);
    ASSERT_TRUE(shown.IsDone());
    const std::vector<std::string> again = wordsShown();
    // The words come back once the curtain is fully up, so they were hidden for the fade and not
    // lost.
    EXPECT_NE(std::find(again.begin(), again.end(), "MORVIK"), again.end());
}

TEST_F(CScreensTest, TheDownloadCounterShowsMegabytesToOneDecimal)
{
    // The size is in kilobytes and 1024 of them make a megabyte: 52428 / 1024 is 51.2 after
    // rounding, and half of it gives 25.6.
    auto bundle = std::make_shared<CLoadingBundle>(1003, 52428);
    auto download = std::make_shared<CBundleLoadResult>(CLoadingBundles({bundle}), CLoadingBundles());
    auto& text = Loading().Object().FindPath("Bottom/Download")->RequireComponent<CUiText>();
    EXPECT_EQ(text.Text(), "");
    Bus.Send(CShowBundleDownloadOverlay(download));
    // Set on the bundle shared with the download result, with no signal sent; the counter shows
    // the new value after one frame.
    bundle->SetProgress(0.5f);
    Frames(1);
    EXPECT_EQ(text.Text(), "Downloading: 25.6/51.2MB");
    bundle->SetProgress(1);
    Frames(1);
    EXPECT_EQ(text.Text(), "Downloading: 51.2/51.2MB");
    // Hiding empties the text again, so the last count does not stay on the curtain.
    Bus.Send(CHideBundleDownloadOverlay{});
    Frames(1);
    EXPECT_EQ(text.Text(), "");
}

TEST_F(CScreensTest, TheWaitingScreenShowsThroughItsProviderOverTheProcessingOverlayWithOneRing)
{
    auto& provider = Resolve<CWaitingScreenProvider>();
    auto& waiting = Find<CUiWaitingScreen>();
    // The overlay goes up first, so both screens are present when the waiting screen is shown and
    // hidden.
    Bus.ProcessTask(CSetProcessingVisibleTask(true));
    provider.Show();
    Seconds(0.4f);
    EXPECT_TRUE(waiting.IsShowing());
    ExpectTextsFit(waiting.Object());
    Shot("waiting_screen");
    provider.Hide();
    // Hiding takes effect inside the call; no frame is stepped in between.
    EXPECT_FALSE(waiting.IsShowing());
    // The processing overlay keeps its own lock until its own hide.
    EXPECT_EQ(Events().GetHighestLayerLocks().size(), 1u);
    EXPECT_EQ(Events().GetHighestLayerLocks().front()->Name(), "ProcessingScreen");
    Bus.ProcessTask(CSetProcessingVisibleTask(false));
    EXPECT_FALSE(Events().IsInputLocked());
}

TEST_F(CScreensTest, TheProcessingOverlayIsNotCountedAndItsDotsStandStillWhenTheGameIsFrozen)
{
    auto& processing = Find<CUiProcessingScreen>();
    auto& ring = processing.Object().FindPath("Ring")->RequireComponent<CCircleLoadingProgress>();
    Bus.ProcessTask(CSetProcessingVisibleTask(true));
    // Shown twice on purpose. The single hide further down must be enough, which would fail if the
    // calls were counted.
    Bus.ProcessTask(CSetProcessingVisibleTask(true));
    EXPECT_TRUE(processing.IsShowing());
    EXPECT_EQ(Events().GetHighestLayerLocks().front()->Name(), "ProcessingScreen");
    EXPECT_TRUE(Events().IsBackButtonBlocked());
    Seconds(0.4f);
    Shot("processing_overlay");
    // Freezes the game's clock; the alphas of the dots are noted now and compared half a second
    // later, so a ring driven by real time would be caught.
    App.Scheduler().SetTimeScale(0);
    std::vector<float> before;
    for (const auto& dot : ring.Images())
    {
        before.push_back(dot->Color().a);
    }
    Seconds(0.5f);
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_FLOAT_EQ(ring.Images()[i]->Color().a, before[i]) << i;
    }
    // Put back before the hide, so that the end of the test runs at normal speed.
    App.Scheduler().SetTimeScale(1);
    Bus.ProcessTask(CSetProcessingVisibleTask(false));
    EXPECT_FALSE(processing.IsShowing());
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_FALSE(Events().IsInputLocked());
    // A hide with nothing shown must change nothing; in particular it must not upset the lock.
    Bus.ProcessTask(CSetProcessingVisibleTask(false));
    EXPECT_FALSE(Events().IsInputLocked());
}

TEST_F(CScreensTest, AFaultStandsOverEveryOtherScreenAndItsQuitButtonTakesTheTouch)
{
    // The processing overlay draws over the curtain and locks input at the top layer but the adverts'.
    Bus.ProcessTask(CSetProcessingVisibleTask(true));
    Seconds(0.4f);
    int quits = 0;
    // The callback only counts, so the test can see the button's effect without ending the
    // application.
    Loading().ShowFault("Reinstall the game", [&] { ++quits; });
    Frames(2);
    auto& quit = *Loading().Object().FindPath("Fault/Quit");
    ExpectTextsFit(Loading().Object());
    Shot("loading_fault_over_processing");
    CImage shot = App.Renderer().ReadScreen();
    const vec2 centre = WindowCentre(quit);
    // The button's amber beside its label, undimmed.
    const vec2 beside = centre - vec2(120, 0);
    vec4 button = vec4(shot.At(static_cast<int>(beside.x), static_cast<int>(beside.y))) / 255.0f;
    // Were the processing overlay drawn on top, it would darken the button and pull red and green
    // below these limits.
    EXPECT_GT(button.r, 0.8f);
    EXPECT_GT(button.g, 0.5f);

    // A touch away from the button must not quit; the next one, on its centre, must get through
    // although the processing overlay holds its lock.
    Tap({270, 60});
    EXPECT_EQ(quits, 0);
    Tap(centre);
    EXPECT_EQ(quits, 1);
}

TEST_F(CScreensTest, ThePrivacyMenuStandsOverTheLoadingScreenAndOnlyItsButtonAcceptsIt)
{
    std::vector<ServerData::EPrivacyConsentStatus> recorded;
    // Collects the consents as they are announced, so that one given too early is seen as well as
    // a missing one.
    Bus.Subscribe<CPrivacyConsentStatusSetSignal>([&](const CPrivacyConsentStatusSetSignal& s) { recorded.push_back(s.Status); });
    Bus.Send(COpenPrivacyPolicySignal{});
    Seconds(0.5f);
    // An assertion and not an expectation, since the remaining steps make no sense unless the menu
    // is open.
    ASSERT_EQ(Privacy().State(), EMenuState::Opened);
    auto& line1 = Privacy().Object().FindPath("Content/Card/Line1")->RequireComponent<CUiText>();
    EXPECT_NE(line1.Text().find("on this device"), std::string::npos);
    ExpectTextsFit(Privacy().Object());
    Shot("privacy_over_loading");

    // A tap beside the card, on the loading screen's art, and the back key change nothing.
    Tap({270, 60});
    // Asked of the manager directly, without sending the escape signal.
    Find<Morvik::CMenuManager>().TryEscapeCurrentMenu();
    Seconds(0.5f);
    EXPECT_EQ(Privacy().State(), EMenuState::Opened);
    // With no background button, a tap beside the card has nothing to close the menu with.
    EXPECT_EQ(Privacy().BackgroundButton(), nullptr);
    EXPECT_TRUE(recorded.empty());

    Tap(WindowCentre(*Privacy().Object().FindPath("Content/Card/Accept")));
    Seconds(0.5f);
    EXPECT_EQ(Privacy().State(), EMenuState::Closed);
    // Compares the whole list, so a consent announced twice would fail as well.
    EXPECT_EQ(recorded, std::vector{ServerData::EPrivacyConsentStatus::Accepted});
    // The stored information must agree with the announcement, because later code reads it from
    // there.
    EXPECT_EQ(Info.PrivacyConsent(), ServerData::EPrivacyConsentStatus::Accepted);
}

// The prompt comes up over the curtain, whose lock lets nothing through: the first tap on its button, while the card
// still fades in, is the player's consent.
TEST_F(CScreensTest, ATapOnThePrivacyButtonWhileTheCardFadesInAcceptsIt)
{
    CTask<> shown = Loading().ShowAsync(ELoadingScreenMode::LoadSceneScreen, {});
    Seconds(0.5f);
    Bus.Send(COpenPrivacyPolicySignal{});
    Frames(3);
    // Three frames leave the menu in its opening. Without this check the tap could land on a menu
    // already open, which is the ordinary case.
    ASSERT_EQ(Privacy().State(), EMenuState::Opening);
    Tap(WindowCentre(*Privacy().Object().FindPath("Content/Card/Accept")));
    Seconds(0.5f);
    EXPECT_EQ(Info.PrivacyConsent(), ServerData::EPrivacyConsentStatus::Accepted);
    EXPECT_EQ(Privacy().State(), EMenuState::Closed);
}

// At the first start the first mission loads under the curtain while the privacy prompt waits for a tap: its world
// stays off the screen, and once the prompt stands still the window's loop draws nothing new until the curtain goes.
TEST_F(CScreensTest, ThePrivacyPromptOverALoadedWorldDrawsNothingNewOnceStill)
{
    auto& camera = Scene->CreateObject("MissionCamera").AddComponent<CCamera>();
    camera.SetClear(ECameraClear::Color);
    // Pure red makes the world recognisable by a single pixel, at the corner read below.
    camera.SetClearColor({1, 0, 0, 1});
    Bus.Send(COpenPrivacyPolicySignal{});
    Seconds(0.5f);
    ASSERT_EQ(Privacy().State(), EMenuState::Opened);
    CImage covered = App.Renderer().ReadScreen();
    EXPECT_NE(covered.At(10, 10), u8vec4(255, 0, 0, 255)) << "the curtain's art, not the world, at the corner";

    // Owns the two pieces of phase work added below and is local to the test, like the counts they
    // change.
    struct SCounter : CLifetimeOwner
    {
    } counter;
    // Within this test the name hides the fixture's Frames method, so later waits are written with
    // Seconds.
    constexpr int Frames = 8;
    int frame = 0;
    int draws = 0;
    App.Loop().AddPhaseWork(EFramePhase::Update, counter,
                            [&]
                            {
                                // The eighth update asks the application to quit, which ends Run;
                                // the loop so has several frames in which it could draw
                                // needlessly.
                                if (++frame == Frames)
                                {
                                    App.RequestQuit();
                                }
                            });
    App.Loop().AddPhaseWork(EFramePhase::Draw, counter, [&] { ++draws; });
    // Runs the application's own loop, where the other tests step it by hand, because the skipping
    // of still frames is what is measured.
    App.Run();
    EXPECT_EQ(draws, 1) << "only the loop's first frame, which had not been shown";

    // The curtain gone, the world is on screen again and moves with every frame.
    Tap(WindowCentre(*Privacy().Object().FindPath("Content/Card/Accept")));
    CTask<> hide = Loading().HideAsync({});
    // Long enough for the menu to close and the curtain to fade, which the next assertion
    // confirms.
    Seconds(1.0f);
    ASSERT_TRUE(hide.IsDone());
    EXPECT_FALSE(App.Renderer().IsWorldStill());
    // The same corner that was not red under the curtain must now show exactly the camera's clear
    // colour.
    EXPECT_EQ(App.Renderer().ReadScreen().At(10, 10), u8vec4(255, 0, 0, 255));
}

} // namespace MenusTests
