#include "platform/scene/Object.h"
#include "platform/ui/text/UiText.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/MenuSignals.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "services/ads/AdSignals.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/player/contracts/Contract.h"
#include "game/ui/contracts/toasts/BlacklistContractNotifyCard.h"
#include "game/ui/contracts/toasts/BlacklistContractRealtimeTracker.h"
#include "game/ui/contracts/toasts/BlacklistContractsNotifier.h"
#include "game/ui/goto/GoToSignals.h"
#include "support/game/FakeMenus.h"
#include "ToastScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ContractToastTests
{

using namespace GameUiTests;
using ServerData::EContractId;
using ServerData::EContractType;

namespace
{

/// The side-contract toasts' two cards over the map and their notifier, the completion tracker, and menus the test
/// opens by hand.
// Its subscriptions end with it, before the scene it loaded is torn down and sends its last signals.
class CSideContractToastTest : public CGameUiTest, public Platform::CLifetimeOwner
{
protected:
    CSideContractToastTest()
    {
        AddToastSprites(Ui.Sprites());
        Modes.Current = std::make_shared<CMainMenuGameMode>();
        LoadScene("[]", R"(
  - name: ToastCanvas
    components:
      - {type: CRectTransform}
      - {type: CCanvas}
      - {type: CCanvasScaler}
      - {type: CGraphicRaycaster}
    children:
      # The map under the toasts, lifted above the rest of the screen as it is while no menu is up.
      - name: Map
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CCanvas, fields: {overrideSorting: true, sortOrder: 1}}
          - {type: CGraphicRaycaster}
          - {type: CUiImage, fields: {color: "#222C38"}}
          - {type: CUiButton}
      - include: contracts/toasts/side_contract_card
        name: MainMenuToast
      - include: contracts/toasts/side_contract_card
        name: MissionToast
        set:
          ".#CRectTransform": {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], anchoredPosition: [0, -330], sizeDelta: [0, 200]}
  - name: SideContractsNotifier
    components:
      - type: CBlacklistContractsNotifier
        fields:
          mainMenuCard: "ToastCanvas/MainMenuToast/SideContractToastCard#CBlacklistContractNotifyCard"
          gameplayCard: "ToastCanvas/MissionToast/SideContractToastCard#CBlacklistContractNotifyCard"
)");
        // The map holds its lock as the main menu's HUD does, letting only itself be touched.
        for (auto* root : Scene->Roots())
        {
            if (auto* map = root->FindPath("ToastCanvas/Map"))
            {
                map->RequireComponent<CUiButton>().SetAction([this] { ++MapTaps; });
                MapLock = std::make_unique<CInputLock>("MainMenuHud", EInputLockLayer::Menu, *map, false);
                Resolve<OrvaneEngine::CEventSystem>().AddInputLocker(*MapLock);
            }
        }
        // The menus as the test opens them.
        Notifier().Inject(Modes, Tutorials, Menus, Cts, Player.Bus);
        Tracker.Initialize();
        Player.Bus.Subscribe<CBlacklistContractNotificationStartedSignal>(*this, [this](const auto&) { ++Started; });
        Player.Bus.Subscribe<CBlacklistContractNotificationFinishedSignal>(*this, [this](const auto&) { ++Finished; });
        Player.Bus.Subscribe<COpenMenuSignal>(*this, [this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        Player.Bus.Subscribe<CGotoOpenContractsMenuSignal>(*this, [this](const CGotoOpenContractsMenuSignal& signal)
                                                           { Gotos.push_back(signal.Data().ContractType); });
    }

    CBlacklistContractsNotifier& Notifier() const { return Find<CBlacklistContractsNotifier>(); }
    CBlacklistContractNotifyCard& Card(const std::string& name) const
    {
        for (auto* root : Scene->Roots())
        {
            if (auto* card = root->FindPath("ToastCanvas/" + name + "/SideContractToastCard"))
            {
                return card->RequireComponent<CBlacklistContractNotifyCard>();
            }
        }
        throw std::logic_error("no card " + name);
    }
    bool Showing(const std::string& name) const { return Card(name).CanvasGroup().Alpha() > 0.5f; }
    std::string Description(const std::string& name) const
    {
        return Card(name).Object().FindPath("Description")->RequireComponent<CUiText>().Text();
    }

    static std::shared_ptr<CContract> Side(EContractId id, int slot = 0)
    {
        return std::make_shared<CContract>(id, EContractType::LiveEvent, false, slot, 3, nullptr);
    }
    /// Moves the contract to that progress and tells the game, as the player model does.
    void Progress(const std::shared_ptr<CContract>& contract, int progress)
    {
        const int previous = contract->Progress();
        contract->SetProgress(progress);
        Player.Bus.Send(CContractProgressChangedSignal(contract, previous));
    }
    /// The modes as the notifier asks for them; these scenes have no HUD to load.
    void EnterMissionMode() { Modes.Current = EnterMission(); }
    void EnterMainMenu() { Modes.Current = std::make_shared<CMainMenuGameMode>(); }
    void OpenMenu(EMenuId id)
    {
        Menus.Open = true;
        Menus.ActiveIds.push_back(static_cast<std::int32_t>(id));
        Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(id)));
    }
    void CloseMenus()
    {
        Menus.Open = false;
        Menus.ActiveIds.clear();
        Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(0));
    }

    MorvikTest::CFakeMenus Menus;
    std::unique_ptr<CInputLock> MapLock;
    /// Touches that reached the screen under the cards.
    int MapTaps = 0;
    CBlacklistContractRealtimeTracker Tracker{Modes, Player.Bus};
    int Started = 0;
    int Finished = 0;
    std::vector<EMenuId> Opened;
    std::vector<EContractType> Gotos;
};

} // namespace

TEST_F(CSideContractToastTest, ASideContractCompletedInAMissionShowsOverItAMomentLaterAndTakesNoTouch)
{
    EnterMissionMode();
    const auto kills = Side(EContractId::GetXHeadshots);
    Progress(kills, 2);
    Progress(kills, 3);
    // Held back for the 0.2 s (twelve frames) the shot that ends a mission has to say so, and shown as it runs out.
    Frames(11);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Started, 0);
    Frames(2);
    ASSERT_TRUE(Notifier().IsShowingCard());
    // The contract toasts hold back from the first completion on.
    EXPECT_EQ(Started, 1);
    Seconds(0.4f);
    EXPECT_TRUE(Showing("MissionToast"));
    EXPECT_FALSE(Showing("MainMenuToast"));
    EXPECT_EQ(Description("MissionToast"), "Land headshots");
    EXPECT_FALSE(Card("MissionToast").IsButtonInteractable());
    Shot("side_contract_toast_mission");
    // The tap goes through to the play under the card, and the card stays.
    Tap(WindowCentre(Card("MissionToast").Object()));
    EXPECT_EQ(MapTaps, 1);
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(Gotos.empty());
    EXPECT_TRUE(Showing("MissionToast"));
    EXPECT_FALSE(Card("MissionToast").IsButtonInteractable());
    Seconds(3);
    EXPECT_FALSE(Showing("MissionToast"));
    EXPECT_EQ(Finished, 1);
}

TEST_F(CSideContractToastTest, ACompletionByTheShotThatEndsTheMissionWaitsForAQuietMainMenuWhereATapOpensTheEventTab)
{
    EnterMissionMode();
    const auto missions = Side(EContractId::CompleteAnyMission);
    Progress(missions, 3);
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    Seconds(0.3f);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Notifier().QueuedCount(), 1);
    // Back on the main menu, the result menu still stands in the way.
    OpenMenu(EMenuId::MissionResultMenu);
    EnterMainMenu();
    EXPECT_FALSE(Notifier().IsShowingCard());
    CloseMenus();
    Seconds(0.5f);
    ASSERT_TRUE(Showing("MainMenuToast"));
    EXPECT_TRUE(Card("MainMenuToast").IsButtonInteractable());
    Shot("side_contract_toast_main_menu");
    // With no blacklist event running, the tap leads to the contracts menu's event tab.
    Tap(WindowCentre(Card("MainMenuToast").Object()));
    EXPECT_EQ(MapTaps, 0);
    EXPECT_EQ(Gotos, std::vector<EContractType>{EContractType::LiveEvent});
    EXPECT_TRUE(Opened.empty());
    EXPECT_FALSE(Showing("MainMenuToast"));
}

TEST_F(CSideContractToastTest, ATapOnTheMainMenuCardOpensTheBlacklistMenuOnlyForTheBlacklistEventAndTheEventTabForAnyOther)
{
    const struct
    {
        ServerData::ELiveEvent Event;
        bool OpensBlacklistMenu;
    } cases[] = {{ServerData::ELiveEvent::ChristmasEvent, false}, {ServerData::ELiveEvent::BlacklistEvent, true}};
    int slot = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumName(c.Event));
        RunLiveEvent(Player, *User, c.Event);
        ASSERT_EQ(User->LiveEvents().ActiveEvent()->EventId(), c.Event);
        Opened.clear();
        Gotos.clear();
        Progress(Side(EContractId::UpgradeAnyWeaponXTimes, slot++), 3);
        Seconds(0.5f);
        ASSERT_TRUE(Showing("MainMenuToast"));
        Tap(WindowCentre(Card("MainMenuToast").Object()));
        EXPECT_EQ(MapTaps, 0);
        EXPECT_FALSE(Showing("MainMenuToast"));
        if (c.OpensBlacklistMenu)
        {
            EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});
            EXPECT_TRUE(Gotos.empty());
            // This scene has no blacklist menu to open, and the menus say so.
            EXPECT_EQ(Errors.Count("No menu reference with id 48"), 1);
            Errors.Clear();
        }
        else
        {
            EXPECT_TRUE(Opened.empty());
            EXPECT_EQ(Gotos, std::vector<EContractType>{EContractType::LiveEvent});
        }
        // No menu opens here to cut the card's time short: it runs out unseen.
        Seconds(3);
    }
}

TEST_F(CSideContractToastTest, ACardStillWaitingWhenTheMissionEndsShowsOnTheMainMenuNotUnderTheResultScreen)
{
    EnterMissionMode();
    Progress(Side(EContractId::GetXHeadshots), 3);
    Seconds(0.25f);
    ASSERT_TRUE(Notifier().IsShowingCard());
    // A second contract done while the first card stands waits for it, and the mission ends meanwhile.
    Progress(Side(EContractId::GetXMovingKills, 1), 3);
    Seconds(0.25f);
    EXPECT_EQ(Notifier().QueuedCount(), 1);
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    OpenMenu(EMenuId::MissionResultMenu);
    Seconds(3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Notifier().QueuedCount(), 1);
    // Back on a quiet main menu it shows there, and a tap on it is taken.
    EnterMainMenu();
    CloseMenus();
    Seconds(0.5f);
    ASSERT_TRUE(Showing("MainMenuToast"));
    EXPECT_EQ(Description("MainMenuToast"), "Kill moving enemies");
    EXPECT_TRUE(Card("MainMenuToast").IsButtonInteractable());
}

TEST_F(CSideContractToastTest, EachContractIsToastedOnceAndOnlyWhenNoTutorialStandardToastOrMenuHoldsItBack)
{
    const auto upgrades = Side(EContractId::UpgradeAnyWeaponXTimes);
    // A running tutorial holds the card until it completes.
    Tutorials.Running = true;
    Progress(upgrades, 3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    Tutorials.Running = false;
    Player.Bus.Send(CTutorialCompletedSignal(ServerData::ETutorialType::None));
    EXPECT_TRUE(Notifier().IsShowingCard());
    Seconds(3.5f);
    EXPECT_EQ(Finished, 1);
    // The same contract completing again in this run is not toasted again.
    upgrades->SetProgress(0);
    Progress(upgrades, 3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Notifier().QueuedCount(), 0);
    // A contract toast on screen holds the card back until it ends.
    Player.Bus.Send(CContractNotificationStartedSignal());
    Progress(Side(EContractId::GetXHeadshots, 1), 3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    Player.Bus.Send(CContractNotificationFinishedSignal());
    EXPECT_TRUE(Notifier().IsShowingCard());
    // A menu opening puts the card away; the card stays gone, and the next one waits for the menu to close.
    OpenMenu(EMenuId::SettingsMenu);
    Frame();
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_FALSE(Showing("MainMenuToast"));
    Progress(Side(EContractId::GetXExplosiveKills, 2), 3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    CloseMenus();
    EXPECT_TRUE(Notifier().IsShowingCard());
}

TEST_F(CSideContractToastTest, AnAdvertsContractShowsOverTheMenuThatOfferedTheAdvertButNotOverTheEventsOwnMenu)
{
    const struct
    {
        const char* Name;
        EMenuId Menu;
        bool ShowsAtOnce;
    } cases[] = {
        {"over the settings", EMenuId::SettingsMenu, true},
        {"over the blacklist menu", EMenuId::BlacklistEventMenu, false},
    };
    int slot = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        OpenMenu(c.Menu);
        Progress(Side(EContractId::WatchAdsXTimes, slot++), 3);
        EXPECT_EQ(Notifier().IsShowingCard(), c.ShowsAtOnce);
        CloseMenus();
        EXPECT_TRUE(Notifier().IsShowingCard());
        Seconds(3.5f);
        EXPECT_FALSE(Notifier().IsShowingCard());
    }
}

TEST_F(CSideContractToastTest, AnAdvertPutsTheCardOnScreenAwayForGoodAndTheNextShowsOnceItEnds)
{
    Progress(Side(EContractId::UpgradeAnyWeaponXTimes), 3);
    Progress(Side(EContractId::CompleteXBossMissions, 1), 3);
    Seconds(0.5f);
    ASSERT_TRUE(Showing("MainMenuToast"));
    EXPECT_EQ(Description("MainMenuToast"), "Upgrade any rifle");
    Player.Bus.Send(Tessaro::CAdStartedSignal(nullptr, Tessaro::EAdUnit::Rewarded));
    Frame();
    EXPECT_FALSE(Showing("MainMenuToast"));
    Seconds(1);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Finished, 0);
    Player.Bus.Send(Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType::Standard, Tessaro::EAdUnit::Rewarded));
    Seconds(0.5f);
    EXPECT_TRUE(Showing("MainMenuToast"));
    EXPECT_NE(Description("MainMenuToast"), "Upgrade any rifle");
    Seconds(3);
    EXPECT_FALSE(Notifier().IsShowingCard());
    EXPECT_EQ(Notifier().QueuedCount(), 0);
    EXPECT_EQ(Finished, 1);
}

class CLargeSideContractToastTest : public CLargeWindow<CSideContractToastTest>
{
};

TEST_F(CLargeSideContractToastTest, BothCardsFitTheLongestTaskInTheLargerWindow)
{
    const auto kills = Side(EContractId::GetXExplosiveKills);
    Progress(kills, 3);
    Seconds(0.8f);
    ASSERT_TRUE(Showing("MainMenuToast"));
    ExpectTextsFit(Card("MainMenuToast").Object());
    Shot("side_contract_toast_main_menu_large");
    Seconds(3);
    EnterMissionMode();
    Progress(Side(EContractId::GetXMovingKills), 3);
    Seconds(0.8f);
    ASSERT_TRUE(Showing("MissionToast"));
    ExpectTextsFit(Card("MissionToast").Object());
    Shot("side_contract_toast_mission_large");
}

} // namespace ContractToastTests
