/*
 * Checks where the back key leads, how a go-to holds and releases the input lock, and when pop-ups
 * may be presented. The back key and go-to tests send signals on the player's bus, let frames pass
 * and then compare the open menus, the active tab or the held locks. The go-to tests plug in a
 * handler whose behaviour is chosen through a static script, because the manager is given its type
 * and not an instance. The last test builds the presentation gate by hand around a fake of the
 * tutorials.
 */
#include "platform/scene/Object.h"
#include "data/values/ETutorialType.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/ui/diorama/DioramaMenuTrigger.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GoToManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuPresentationGate.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"
#include "MenusTestSupport.h"

namespace MenusTests
{

namespace
{

class CNavigationTest : public CMenusTest
{
protected:
    CNavigationTest()
    {
        AddMenu(EMenuId::SettingsMenu);
        AddMenu(EMenuId::PauseMenu);
        // This menu and the next refuse the back key, which separates two cases: the result screen
        // in a mission still gives way to the settings, and the privacy menu does not.
        AddMenu(EMenuId::MissionResultMenu, ", canBeClosedByEscape: false");
        AddMenu(EMenuId::PrivacyPolicy, ", canBeClosedByEscape: false");
        LoadScene(R"(
  - name: MainMenuHud
    components: [{type: CMainMenuHud}]
)");
        // Done after LoadScene, when the component exists to be found; the hud manager then knows
        // which hud belongs to the main menu.
        Resolve<CGameModeHudManager>().RegisterHud(EGameMode::MainMenu, Find<CMainMenuHud>());
    }

    // The wait lets a menu that opens or closes in answer finish, so that Open sees the settled
    // state.
    void Back()
    {
        Player.Bus.Send(CEscapePressedSignal{});
        Seconds(0.3f);
    }
    // Follows the manager's order, in which a menu opened over another comes later in the list.
    std::vector<std::string> Open()
    {
        std::vector<std::string> names;
        for (const auto& menu : Manager().ActiveMenus())
        {
            names.push_back(menu->GetMenuName());
        }
        return names;
    }
    void OpenMenu(EMenuId id)
    {
        Player.Bus.Send(COpenMenuSignal(id));
        Seconds(0.3f);
    }
    CMainMenuHud& Hud() { return Find<CMainMenuHud>(); }
};

using SNames = std::vector<std::string>;

} // namespace

TEST_F(CNavigationTest, InTheMainMenuTheBackKeyClosesTheTopMenuThenGoesToTheMapThenOpensTheSettings)
{
    EnterMainMenu();
    Hud().SwitchTab(EMainMenuHudTabId::Store);
    // With no menu open, the first press is spent on leaving the store tab. The second finds the
    // map and opens the settings, and the third closes them.
    Back();
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_EQ(Open(), SNames{});
    Back();
    EXPECT_EQ(Open(), SNames{"SettingsMenu"});
    Back();
    EXPECT_EQ(Open(), SNames{});

    // A menu that refuses the key hears of it, and nothing else happens.
    OpenMenu(EMenuId::PrivacyPolicy);
    // The tab is moved off the map so that a key leaking past the menu would show itself by
    // switching the tab back.
    Hud().SwitchTab(EMainMenuHudTabId::Store);
    Back();
    EXPECT_EQ(Open(), SNames{"PrivacyPolicy"});
    EXPECT_EQ(Menu(EMenuId::PrivacyPolicy).DeniedEscapes, 1);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
}

TEST_F(CNavigationTest, InAMissionTheBackKeyPausesOpensTheSettingsOverTheResultAndDoesNothingInTheFirstTutorial)
{
    EnterMission();
    Back();
    // The first tutorial mission is not completed yet, so the press is ignored. Once it is marked
    // completed below, the same press opens the pause menu.
    EXPECT_EQ(Open(), SNames{});

    User->Progress().Tutorial().SetCompleted(ServerData::ETutorialType::TutorialMission);
    Back();
    EXPECT_EQ(Open(), SNames{"PauseMenu"});
    Back();
    EXPECT_EQ(Open(), SNames{});

    OpenMenu(EMenuId::MissionResultMenu);
    Back();
    // The result screen refuses to close, yet the key is not lost: the settings open on top, and
    // the next press closes them and leaves the result in place.
    EXPECT_EQ(Open(), (SNames{"MissionResultMenu", "SettingsMenu"}));
    Back();
    EXPECT_EQ(Open(), SNames{"MissionResultMenu"});
    // Under a menu that refuses the key, the result screen is not topmost: nothing more happens.
    OpenMenu(EMenuId::PrivacyPolicy);
    Back();
    EXPECT_EQ(Open(), (SNames{"MissionResultMenu", "PrivacyPolicy"}));
    EXPECT_EQ(Menu(EMenuId::PrivacyPolicy).DeniedEscapes, 1);
}

namespace
{

struct CStoreData final : CGoToData
{
    std::string GetName() const override { return "Store"; }
    std::string GetInfo() const override { return "gold"; }
};

struct CGoToStoreSignal final : CGotoSignal<CStoreData>
{
    const CStoreData& Data() const override { return _data; }
    CStoreData _data;
};

// Carries the same data type and differs from the other signal in its own type alone, which shows
// that handlers are found by the signal and not by its data.
struct CGoToNowhereSignal final : CGotoSignal<CStoreData>
{
    const CStoreData& Data() const override { return _data; }
    CStoreData _data;
};

/// Navigates as the test says: at once, after a wait, by failing, or by closing the menus first.
class CScriptedHandler final : public CGotoHandler<CStoreData>
{
public:
    using CGotoHandler::CGotoHandler;

    enum class EScript
    {
        AtOnce,
        Fail,
        Wait,
        CloseMenus,
    };
    // Static because a test never holds the handler that runs. The values outlive a test, so
    // Script is set before each send that reaches a handler.
    static EScript Script;
    static std::vector<std::string> Seen;

protected:
    CTask<> OnProcess() override
    {
        // Recorded before the first suspension, so a test can read it as soon as Send returns.
        Seen.push_back(Data() ? Data()->GetName() : "none");
        switch (Script)
        {
        case EScript::AtOnce:
            // Ends without suspending, so the whole go-to is over inside Send.
            co_return;
        case EScript::Fail:
            // The wait comes before the throw so that the test can see the lock held in between.
            co_await NextFrame();
            throw std::runtime_error("the store is gone");
        case EScript::Wait:
            // Longer than the test ever waits, so this script ends by cancellation.
            co_await Frames(100);
            co_return;
        case EScript::CloseMenus:
            co_await CloseAllMenus(0.25f);
            co_return;
        }
    }
};

CScriptedHandler::EScript CScriptedHandler::Script = CScriptedHandler::EScript::AtOnce;
std::vector<std::string> CScriptedHandler::Seen;

} // namespace

TEST_F(CNavigationTest, AGoToHoldsItsLockWhileItNavigatesAndLetsGoHoweverItEnds)
{
    auto& goTo = Resolve<CGoToManager>();
    goTo.RegisterHandler<CGoToStoreSignal, CScriptedHandler>();
    // A signal type takes one handler; a second registration throws and does not replace the
    // first.
    EXPECT_THROW((goTo.RegisterHandler<CGoToStoreSignal, CScriptedHandler>()), std::logic_error);
    CScriptedHandler::Seen.clear();

    CScriptedHandler::Script = CScriptedHandler::EScript::AtOnce;
    Player.Bus.Send(CGoToStoreSignal{});
    // The lock was taken and given back within Send, so nothing is left to see even without a
    // frame passing.
    EXPECT_FALSE(Events().IsInputLocked());
    EXPECT_EQ(CScriptedHandler::Seen, SNames{"Store"});

    // Nothing is registered for it.
    Player.Bus.Send(CGoToNowhereSignal{});
    EXPECT_EQ(CScriptedHandler::Seen.size(), 1u);

    CScriptedHandler::Script = CScriptedHandler::EScript::Fail;
    Player.Bus.Send(CGoToStoreSignal{});
    // The lock bears the manager's name and also blocks the back button, or a press could open a
    // menu in mid-navigation.
    EXPECT_EQ(TopLocks(), SNames{"CGoToManager"});
    EXPECT_TRUE(Events().IsBackButtonBlocked());
    Frames(2);
    EXPECT_FALSE(Events().IsInputLocked());
    // The handler's exception does not reach the sender; it ends as a single error line that
    // carries its message.
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("the store is gone"), std::string::npos);
    Errors.Clear();

    // Cancelled with the scene's manager: the lock still goes.
    CScriptedHandler::Script = CScriptedHandler::EScript::Wait;
    Player.Bus.Send(CGoToStoreSignal{});
    EXPECT_TRUE(Events().IsInputLocked());
    // Ending the lifetime cancels the waiting handler, and the lock is gone on the very next line,
    // with no frame stepped.
    goTo.Lifetime().End();
    EXPECT_FALSE(Events().IsInputLocked());
}

TEST_F(CNavigationTest, AGoToClosesTheMenusOnRealTime)
{
    auto& goTo = Resolve<CGoToManager>();
    goTo.RegisterHandler<CGoToStoreSignal, CScriptedHandler>();
    OpenMenu(EMenuId::SettingsMenu);
    Player.Scheduler.SetTimeScale(0);
    CScriptedHandler::Script = CScriptedHandler::EScript::CloseMenus;
    Player.Bus.Send(CGoToStoreSignal{});
    // The handler gives CloseAllMenus 0.25 seconds. At 0.2 the menus are already gone but the lock
    // still holds; at 0.3 the handler has ended and the lock with it. The stopped game clock plays
    // no part.
    Seconds(0.2f);
    EXPECT_EQ(Open(), SNames{});
    EXPECT_TRUE(Events().IsInputLocked());
    Seconds(0.1f);
    EXPECT_FALSE(Events().IsInputLocked());
}

namespace
{

class CTestTutorials final : public ITutorialManager
{
public:
    ITutorialProcess* CurrentProcess() const override { return nullptr; }
    bool IsRunning() const override { return Running; }
    bool IsFollowUpEvaluationPending() const override { return FollowUp; }
    void SetFinishedProgress() override {}
    bool Running = false;
    bool FollowUp = false;
};

} // namespace

TEST_F(CNavigationTest, ThePresentationGateLetsPriorityPopUpsOnAQuietMainMenuAndTheOthersOnlyOnTheMap)
{
    CTestTutorials tutorials;
    CMainMenuPresentationGate gate;
    // Built by hand so that the test's own tutorials can be passed in. Three dependencies are
    // null, and the gate must answer both questions without them.
    gate.Inject(nullptr, Resolve<CGameModeHudManager>(), nullptr, Modes, &tutorials, Manager());
    struct SCase
    {
        const char* What;
        std::function<void()> Arrange;
        bool Priority;
        bool Secondary;
    };
    // The table goes from the quiet map to states that forbid more. A pending follow-up, for
    // example, holds back the secondary pop-ups but lets the priority ones through, while a
    // running tutorial stops both.
    std::vector<SCase> cases = {
        {"main menu on the map", [] {}, true, true},
        {"store tab", [this] { Hud().SwitchTab(EMainMenuHudTabId::Store); }, true, false},
        {"a follow-up pending", [&] { tutorials.FollowUp = true; }, true, false},
        {"a tutorial running", [&] { tutorials.Running = true; }, false, false},
        {"a menu open", [this] { OpenMenu(EMenuId::SettingsMenu); }, false, false},
        {"a mission", [this] { EnterMission(); }, false, false},
    };
    for (const auto& test : cases)
    {
        // Restores the quiet map before each case; otherwise a menu, tab or mode left by the
        // previous case would decide the answer. The tutorials are reset in place, so the pointer
        // held by the gate stays good.
        EnterMainMenu();
        Hud().SwitchTab(EMainMenuHudTabId::Map);
        tutorials = {};
        Player.Bus.Send(CCloseAllMenusSignal{});
        Seconds(0.3f);
        test.Arrange();
        EXPECT_EQ(gate.CanPresentPriority(), test.Priority) << test.What;
        EXPECT_EQ(gate.CanPresentSecondary(), test.Secondary) << test.What;
    }
    // The default binding finds no trigger and so nothing pending.
    EXPECT_FALSE(Resolve<IPresentationGate>().IsPriorityPopupPending());
}

} // namespace MenusTests
