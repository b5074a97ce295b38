
/*
 * Checks which analytics events leave the screen tracker and the ads prompt, using fakes that
 * record every line. The fixture registers a main menu HUD with the HUD manager and hands that,
 * with the modes, menus and bus, to the screen component. A test then changes the tab, top menu or
 * mode, calls TryRefreshScreen, and runs a frame before it reads the recorded events.
 */
#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "game/analytics/MorvikScreenAnalytics.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "support/FakeAnalytics.h"
#include "support/game/FakeMenus.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

// Stands in for an open menu of a given name. All four event accessors return the same CEvent, so
// a handler added through one would also hear the others.
class CNamedMenu final : public IMenu
{
public:
    explicit CNamedMenu(std::string name) : _name(std::move(name)) {}
    void AddSubmenuParts(std::span<IMenuPart* const>) override {}
    CEvent<IMenu*>& MenuOpenStart() override { return _event; }
    CEvent<IMenu*>& MenuOpenEnd() override { return _event; }
    CEvent<IMenu*>& MenuCloseStart() override { return _event; }
    CEvent<IMenu*>& MenuCloseEnd() override { return _event; }
    EMenuState State() const override { return EMenuState::Opened; }
    std::int32_t Id() const override { return 0; }
    EMenuUnderlayType UnderlayType() const override { return {}; }
    CTask<> Open(std::optional<int>, CCancellationToken) override { co_return; }
    CTask<> Close(std::optional<int>, CCancellationToken) override { co_return; }
    bool CanBeClosedByEscape() override { return true; }
    void ProcessDeniedEscapeTrigger() override {}
    std::string GetMenuName() const override { return _name; }

private:
    std::string _name;
    CEvent<IMenu*> _event{"menu"};
};

class CAnalyticsTest : public CWidgetTest
{
protected:
    CAnalyticsTest()
    {
        Hud = &Scene.CreateObject("MainMenuHud").AddComponent<CMainMenuHud>();
        // The HUD gets only the bus and the container; a test that reaches code needing another
        // dependency must supply it here.
        Hud->Inject(nullptr, Player.Bus, nullptr, nullptr, nullptr, nullptr, Player.Container);
        HudManager.Inject(Player.Bus, nullptr);
        HudManager.RegisterHud(EGameMode::MainMenu, *Hud);
        Screens = &Scene.CreateObject("Analytics").AddComponent<CMorvikScreenAnalytics>();
        Menus.Open = true;
        Screens->Inject(HudManager, Modes, Crashlytics, Menus, Analytics, Player.Bus);
    }

    TestSupport::CFakeAnalytics Analytics;
    TestSupport::CFakeCrashlytics Crashlytics;
    MorvikTest::CFakeMenus Menus;
    CGameModeHudManager HudManager;
    CMainMenuHud* Hud = nullptr;
    CMorvikScreenAnalytics* Screens = nullptr;
};

TEST_F(CAnalyticsTest, TheScreenNameFollowsModeTabAndMenuOncePerChange)
{
    Screens->TryRefreshScreen();
    // The event is looked for after a frame, not straight after the refresh; the pair of refreshes
    // further down relies on this.
    Frames(1);
    EXPECT_EQ(Analytics.EventLines(), std::vector<std::string>{"screen_view screen_name=MainMenu_Map"});
    Hud->SwitchTab(EMainMenuHudTabId::Store);
    Screens->TryRefreshScreen();
    Frames(1);
    EXPECT_EQ(Analytics.EventLines().back(), "screen_view screen_name=MainMenu_Store");
    EXPECT_EQ(Analytics.PropertyValues()["ScreenView"], "MainMenu_Store");
    EXPECT_EQ(Crashlytics.KeyValues()["ScreenView"], "MainMenu_Store");

    // A menu opened and closed within one frame leaves the name as it was: nothing is sent.
    CNamedMenu settings("SettingsMenu");
    Menus.Top = &settings;
    Screens->TryRefreshScreen();
    Menus.Top = nullptr;
    Screens->TryRefreshScreen();
    Frames(1);
    // Still the Map and Store events: by the end of the frame the name is MainMenu_Store again.
    EXPECT_EQ(Analytics.EventLines().size(), 2u);

    Menus.Top = &settings;
    Screens->TryRefreshScreen();
    Frames(1);
    // The name joins mode, tab and top menu with underscores, and drops the last part when no menu
    // is open.
    EXPECT_EQ(Analytics.EventLines().back(), "screen_view screen_name=MainMenu_Store_SettingsMenu");
    Menus.Top = nullptr;
    Modes.Current = std::make_shared<CNullGameMode>();
    // Read directly, without a refresh or a frame. The Store tab is still selected, yet a null
    // mode yields None with no tab part.
    EXPECT_EQ(Screens->GetScreenName(), "None");
}

TEST_F(CAnalyticsTest, ThePromptReportsItsShowAndTheAnswer)
{
    CDoYouWantAdsAnalytics prompt(Player.Bus, Analytics);
    prompt.Initialize();
    // The signal alone accounts for the Show line; the two clicks below add one Choose line each,
    // true as PlayWithAds and false as RemoveAds.
    Player.Bus.Send(COpenDoYouWantAdsMenuSignal());
    prompt.OnButtonClicked(true);
    prompt.OnButtonClicked(false);
    EXPECT_EQ(Analytics.EventLines(), (std::vector<std::string>{"UXDoYouWantAdsPromptShow", "UXDoYouWantAdsPromptChoose Option=PlayWithAds",
                                                                "UXDoYouWantAdsPromptChoose Option=RemoveAds"}));
}

} // namespace
} // namespace WidgetsTests
