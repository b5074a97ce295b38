/*
 * Checks two scene components that listen to menus and signals: the waiting screen base, through a
 * subclass that logs its calls, and the screen analytics, through the events the fakes receive.
 * The analytics compare the current screen name once a frame, so each test changes something,
 * steps a frame and then reads the reports.
 */
#include "platform/scene/Object.h"
#include "engine/menus/ScreenAnalytics.h"
#include "engine/menus/WaitingScreenBase.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// Writes what it is told to do.
class CTestWaitingScreen final : public CWaitingScreenBase
{
public:
    void Show() override { Calls.push_back("show"); }
    void Hide() override { Calls.push_back("hide"); }
    void HideInstantly() override { Calls.push_back("hideInstantly"); }
    std::vector<std::string> Calls;
};
// Needed because the fixture's scene YAML creates this component by its type name.
REGISTER_COMPONENT(CTestWaitingScreen);

/// Settings (1) animates for three frames; Popup (2) has no animation.
class CScreenTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        World.AddTemplate("menus/settings", MenuYaml(1, "Settings", ", strategies: ['.#CProbeStrategy']", "  - {type: CProbeStrategy}\n"));
        World.AddTemplate("menus/popup", MenuYaml(2, "Popup"));
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/settings}}, {id: 2, bundleLink: {assetPath: menus/popup}}]", R"(
  - name: Analytics
    components: [{type: CScreenAnalytics}]
  - name: Waiting
    components: [{type: CTestWaitingScreen}]
)");
    }
    std::vector<std::string> Reports() const { return World.Analytics.EventLines(); }
};

} // namespace

TEST_F(CScreenTest, TheWaitingScreenStartsHiddenAndObeysEverySignal)
{
    auto& screen = World.Find<CTestWaitingScreen>(*Scene);
    // Each signal is sent twice to show that repeats are passed on and not merged. The leading
    // "hideInstantly" comes from start-up, before any signal.
    World.Bus->Send(CShowWaitingScreenSignal());
    World.Bus->Send(CShowWaitingScreenSignal());
    World.Bus->Send(CHideWaitingScreenSignal());
    World.Bus->Send(CHideWaitingScreenSignal());
    EXPECT_EQ(screen.Calls, (std::vector<std::string>{"hideInstantly", "show", "show", "hide", "hide"}));
}

TEST_F(CScreenTest, TheFirstFrameReportsTheSceneAndMenusAddTheirNamesOnTheFrameAfter)
{
    EXPECT_TRUE(Reports().empty());
    Frame();
    EXPECT_EQ(Reports(), std::vector<std::string>{"screen_view screen_name=Main"});
    EXPECT_EQ(World.Analytics.Properties.back().Key, "ScreenView");
    EXPECT_EQ(World.Analytics.Properties.back().Value, "Main");
    EXPECT_EQ(World.Crashlytics.Keys.back(), (std::pair<std::string, std::string>{"ScreenView", "Main"}));

    Manager().OpenMenu(1);
    // Opening alone reports nothing; the count stays at 1 until the next frame, when scene and
    // menu name are joined with an underscore.
    EXPECT_EQ(Reports().size(), 1u);
    Frame();
    EXPECT_EQ(Reports().back(), "screen_view screen_name=Main_Settings");
    Frames(3);
    Manager().CloseMenu(1);
    Frame();
    // Closing, the menu is no longer topmost, yet nothing is said until its close has ended.
    EXPECT_EQ(Reports().back(), "screen_view screen_name=Main_Settings");
    Frames(4);
    EXPECT_EQ(Reports().back(), "screen_view screen_name=Main");
    // Three reports over all these frames: Main, Main_Settings and Main again. A frame on which
    // the name has not changed adds none.
    EXPECT_EQ(Reports().size(), 3u);
}

TEST_F(CScreenTest, AMenuOpenedAndClosedWithinAFrameSaysNothing)
{
    Frame();
    // Popup has no strategy to wait for, so it is closed again before the next frame compares
    // names. The name is then still Main, and the single report is the one from the first frame.
    Manager().OpenMenu(2);
    Manager().CloseMenu(2);
    Frames(2);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(CScreenTest, ANewActiveSceneIsReported)
{
    Frame();
    CScene& shop = Scenes.Create("Shop");
    // Main stays loaded, and with it the analytics component, which follows the active scene and
    // not the one it lives in.
    Scenes.SetActiveScene(shop);
    Frame();
    EXPECT_EQ(Reports().back(), "screen_view screen_name=Shop");
}

} // namespace MenuTests
