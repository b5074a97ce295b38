/*
 * Each test sends mode or menu signals over the bus, or calls the HUD manager directly, then
 * checks which HUD is cached, shown or hidden. The fixture's constructor must run first: it
 * registers a template for the MainMenu and GamePlay modes and loads a scene that maps each mode
 * to its template. A probe on a child of each HUD logs the callbacks, so both their order and
 * their number can be compared.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "HudTestSupport.h"

namespace HudTests
{

/// A HUD that only does what the base does.
class CPlainHud final : public CGameModeHudBase
{
};

/// Records what its HUD tells it.
class CHudListenerProbe final : public CComponent, public IHudInitializedListener, public IHudActiveListener
{
public:
    void OnHudInitialized(CGameModeHudBase& parentHud) override
    {
        Calls.push_back("initialized");
        Hud = &parentHud;
    }
    void OnHudActive(bool isActive) override { Calls.push_back(isActive ? "shown" : "hidden"); }

    // This is never cleared, so every expected list covers the whole history since the HUD was
    // made.
    std::vector<std::string> Calls;
    CGameModeHudBase* Hud = nullptr;
};

// The templates name both classes as strings, and registration ties such a name to its class.
REGISTER_COMPONENT(CPlainHud);
REGISTER_COMPONENT(CHudListenerProbe);

namespace
{

class CHudManagerTest : public CHudTest
{
protected:
    CHudManagerTest()
    {
        for (const char* name : {"main", "gameplay"})
        {
            // The probe sits on a child, not beside CPlainHud, so a recorded call also shows that
            // the HUD reaches listeners below its own object.
            AddTemplate(std::string("hud/") + name, std::string("name: ") + name + R"(
components: [{type: CRectTransform}, {type: CPlainHud}]
children:
  - name: Probe
    components: [{type: CHudListenerProbe}]
)");
        }
        // EGameMode::None gets no entry here, and the last test depends on that.
        LoadScene("[{id: MainMenu, template: {assetPath: hud/main}}, {id: GamePlay, template: {assetPath: hud/gameplay}}]");
    }

    CGameModeHudManager& Manager() { return Resolve<CGameModeHudManager>(); }
    // The mode's HUD must have been made already, because the cached pointer is dereferenced
    // without a check.
    CHudListenerProbe& Probe(EGameMode mode)
    {
        return *Manager().TryGetCachedHud(mode)->Object().GetComponentInChildren<CHudListenerProbe>(true);
    }
    // This is the object the HUDs are parented to, so one alpha covers whichever HUD is showing.
    float LayerAlpha() { return Scene->Roots().back()->FindPath("Canvas/Hud")->RequireComponent<CCanvasGroup>().Alpha(); }
};

} // namespace

TEST_F(CHudManagerTest, EachModeGetsItsOwnHudMadeOnceAndShownWhileItsModeIsLoaded)
{
    // TryGetCachedHud only looks; asking does not make a HUD.
    EXPECT_EQ(Manager().TryGetCachedHud(EGameMode::MainMenu), nullptr);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    auto* main = Manager().TryGetCachedHud(EGameMode::MainMenu);
    ASSERT_NE(main, nullptr);
    // Made hidden (listeners hear it), then shown for the loaded mode.
    EXPECT_EQ(Probe(EGameMode::MainMenu).Calls, (std::vector<std::string>{"initialized", "hidden", "shown"}));
    EXPECT_EQ(Probe(EGameMode::MainMenu).Hud, main);
    EXPECT_TRUE(main->Object().ActiveSelf());
    EXPECT_EQ(main->Object().Parent(), Scene->Roots().back()->FindPath("Canvas/Hud"));

    DeactivateMode();
    LoadMode(EnterMission());
    auto* gameplay = Manager().TryGetCachedHud(EGameMode::GamePlay);
    ASSERT_NE(gameplay, nullptr);
    // Hidden but kept: the same pointer is compared again after the return to the menu.
    EXPECT_FALSE(main->Object().ActiveSelf());
    EXPECT_TRUE(gameplay->IsActive());

    // Back to the menu: the cached HUD is shown again, not made or initialised twice.
    DeactivateMode();
    LoadMode(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Manager().TryGetCachedHud(EGameMode::MainMenu), main);
    // The second visit adds only "hidden" and "shown" to the first three calls, which makes the
    // five counted below.
    EXPECT_EQ(Probe(EGameMode::MainMenu).Calls, (std::vector<std::string>{"initialized", "hidden", "shown", "hidden", "shown"}));
    EXPECT_FALSE(gameplay->IsActive());

    // Showing a shown HUD tells nobody.
    Manager().SetActiveHud(EGameMode::MainMenu, true);
    EXPECT_EQ(Probe(EGameMode::MainMenu).Calls.size(), 5u);
}

TEST_F(CHudManagerTest, ModeNoneChangesNothingAndAWrongTypeGivesNullButMakesTheHudHidden)
{
    Player.Bus.Send(CGameModeLoadedSignal(std::make_shared<CNullGameMode>()));
    // With a null mode object nothing is made, although the second argument names MainMenu.
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::MainMenu));
    EXPECT_EQ(Manager().TryGetCachedHud(EGameMode::None), nullptr);
    EXPECT_EQ(Manager().TryGetCachedHud(EGameMode::MainMenu), nullptr);

    // The HUD is made before its type is compared, so this null still leaves a CPlainHud in the
    // cache.
    EXPECT_EQ(Manager().GetHud<CMainMenuHud>(EGameMode::GamePlay), nullptr);
    auto* made = Manager().TryGetCachedHud(EGameMode::GamePlay);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->IsActive());
    EXPECT_FALSE(made->Object().ActiveSelf());
    EXPECT_EQ(Manager().GetHud<CPlainHud>(EGameMode::GamePlay), made);

    // A deactivation of a mode whose HUD was never made makes it, hidden.
    Player.Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CMainMenuGameMode>(), EGameMode::GamePlay));
    // The HUD follows the mode object, here the main menu, and not the GamePlay passed as second
    // argument.
    ASSERT_NE(Manager().TryGetCachedHud(EGameMode::MainMenu), nullptr);
    EXPECT_FALSE(Manager().TryGetCachedHud(EGameMode::MainMenu)->IsActive());
}

TEST_F(CHudManagerTest, FullScreenMenusMakeTheLayerTransparentUntilTheLastCloses)
{
    // A close with no open before it cannot make a later open leave the HUD showing.
    Player.Bus.ProcessTask(CCloseFullscreenMenuRequest{});
    EXPECT_EQ(LayerAlpha(), 1);
    // From here the count of open menus runs 1, 2, 1, 0, and alpha is 0 while it is above zero.
    // Had the stray close left it at -1, this open would only bring it back to 0.
    Player.Bus.ProcessTask(COpenFullscreenMenuRequest{});
    EXPECT_EQ(LayerAlpha(), 0);
    Player.Bus.ProcessTask(COpenFullscreenMenuRequest{});
    Player.Bus.ProcessTask(CCloseFullscreenMenuRequest{});
    EXPECT_EQ(LayerAlpha(), 0);
    Player.Bus.ProcessTask(CCloseFullscreenMenuRequest{});
    EXPECT_EQ(LayerAlpha(), 1);
    EXPECT_EQ(Manager().OpenFullscreenMenus(), 0);
}

TEST_F(CHudManagerTest, AModeWithoutATemplateFailsWhenItsHudIsFirstNeeded)
{
    // Unlike the loaded signal for a null mode, which is ignored, a direct call with None goes on
    // to look for a template.
    EXPECT_THROW(Manager().SetActiveHud(EGameMode::None, true), std::logic_error);
}

} // namespace HudTests
