/*
 * Sends go-to signals over the player's bus and checks where the main menu ends up, and that input
 * is locked on the way and given back afterwards. Simulated time is advanced in steps chosen to
 * fall before and after a handler's waits, so the lock and the active tab can be read in the
 * middle of a go-to. The first fixture counts menu signals and reads the lock; the second builds
 * on it to follow weapon requirements, where a handler keeps listening after it has released the
 * input and offers the mission again once the need is met. Stalling test handlers cover go-tos
 * that fail or are cancelled.
 */
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/armory/ArmoryTabContent.h"
#include "game/ui/goto/GoToManager.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/goto/GotoHandler.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/MapPlayButton.h"
#include "game/ui/map/MapTabContent.h"
#include "support/game/CampaignWins.h"
#include "MainMenuTestSupport.h"

namespace MainMenuTests
{

namespace
{

using ServerData::EMissionType;

// Offers two views of the same lock: what the go-to manager reports about itself and what the
// event system really holds. Tests check both, since a lock left behind in the event system would
// keep input blocked whatever the manager says.
class GoTo : public CLoadedMainMenuTest
{
protected:
    void SubscribeBeforeLoading() override
    {
        Player.Bus.Subscribe<CCloseAllMenusSignal>([this](const CCloseAllMenusSignal&) { ++MenuCloses; });
        Player.Bus.Subscribe<COpenContractsMenuSignal>([this](const COpenContractsMenuSignal&) { ++ContractOpens; });
    }

    bool Locked() const { return Resolve<CGoToManager>().IsInputLocked(); }
    bool GoToLockHeld() const
    {
        // Looks through the locks of the highest layer and knows the manager's by its name. A
        // go-to lock on a lower layer would not be found.
        for (auto* lock : CMainMenuTest::Find<CEventSystem>().GetHighestLayerLocks())
        {
            if (lock->Name() == "CGoToManager")
            {
                return true;
            }
        }
        return false;
    }

    int MenuCloses = 0;
    int ContractOpens = 0;
};

// Follows one go-to through time: on sending, the menus close and the lock is taken while the
// Store tab is still active; at 0.3 s the map is open and input still locked; at 0.8 s the lock is
// gone.
TEST_F(GoTo, TheMapGoToClosesTheMenusThenOpensTheMapWithTheKindChosenUnderItsLock)
{
    Hud().SwitchTab(EMainMenuHudTabId::Store);
    Seconds(0.5f);
    Player.Bus.Send(CGoToMapSignal(EGotoDataSource::NotEnoughCurrency, EMissionType::Grinding));
    EXPECT_EQ(MenuCloses, 1);
    EXPECT_TRUE(GoToLockHeld());
    EXPECT_TRUE(CMainMenuTest::Find<CEventSystem>().IsBackButtonBlocked());
    // Send has returned and the menus are closed, but the tab has not changed yet: the switch
    // comes after a wait inside the handler.
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
    Seconds(0.3f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    ASSERT_FALSE(Selections.empty());
    EXPECT_EQ(Selections.back().MissionType, EMissionType::Grinding);
    // The plain map go-to must not pick a campaign mission; the campaign go-to in the next test
    // does.
    EXPECT_FALSE(Selections.back().IsCampaignMission);
    EXPECT_TRUE(Locked());
    Seconds(0.5f);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(GoToLockHeld());
}

// Each go-to here holds the lock for less than 0.85 s. The second starts at 0.4 s, so at 0.85 s
// the first has ended while the second is 0.45 s in and still holds it; at 1.25 s both are done.
// Releasing at the first end would give input back too early.
TEST_F(GoTo, OverlappingGoTosKeepTheLockUntilTheLastEnds)
{
    Player.Bus.Send(CGoToMapSignal(EGotoDataSource::None, EMissionType::Normal));
    Seconds(0.4f);
    Player.Bus.Send(CGotoMapCampaignSignal(EGotoDataSource::ContractsMenu, EMissionType::Bosses));
    // The first ends here, the second is still on its way.
    Seconds(0.45f);
    EXPECT_TRUE(GoToLockHeld());
    Seconds(0.4f);
    EXPECT_FALSE(GoToLockHeld());
    // A campaign kind selects the campaign's next mission, whatever kind was asked for.
    ASSERT_FALSE(Selections.empty());
    EXPECT_TRUE(Selections.back().IsCampaignMission);
    EXPECT_EQ(Selections.back().MissionType, EMissionType::Normal);
}

TEST_F(GoTo, TheCampaignGoToPulsesThePlayButton)
{
    auto& play = Hud().GetTabContent<CMapTabContent>(EMainMenuHudTabId::Map)->PlayButton().Object().Transform();
    Player.Bus.Send(CGotoMapCampaignSignal(EGotoDataSource::ContractsMenu, EMissionType::Normal));
    float largest = 0;
    // The pulse is short, so the scale is sampled after each of 60 frames and the peak kept. A
    // single reading at the end could miss it.
    for (int frame = 0; frame < 60; ++frame)
    {
        Frames(1);
        largest = std::max(largest, play.LocalScale().x);
    }
    // Beyond the idle pulse's 1.05: the double pulse grows it to 1.2.
    EXPECT_GT(largest, 1.15f);
}

TEST_F(GoTo, TheChaptersGoldRifleIsMarkedAndShownOnlyWhileTheArmorySellsIt)
{
    // Five missions into the first chapter, past a boss: its gold rifle is the one to promote.
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 5);
    // Switches the marker on, so the zero counts that follow come from the armory not selling the
    // rifle and not from the marker being off.
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
    auto& map = *Hud().GetTabContent<CMapTabContent>(EMainMenuHudTabId::Map);
    const auto& rifle = Player.Tables.Weapons.GetWeaponConfig(ServerData::EWeaponId::AWM);

    // A daily reward: with the daily rewards off the armory hides it, so the map marks nothing and the go-to stays,
    // saying so.
    EXPECT_EQ(map.GetCountMarkers(), 0);
    Player.Bus.Send(CGoToArmoryToShowWeaponSignal(rifle));
    Seconds(1.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_FALSE(Locked());
    // Exactly one tooltip: the refused go-to explains itself once.
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.NotAvailable"});

    // With the daily rewards on, the armory lists it as the calendar's gift of day 2 in place of a price: still
    // nothing to buy, so still no marker.
    Player.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    // The override is changed without loading the menu again, so the count has to be worked out
    // from the current settings on each call.
    EXPECT_EQ(map.GetCountMarkers(), 0);

    // The next chapter's gold rifle is sold: the map marks it, and the go-to shows it in the armory.
    auto& campaign = User->PlayModes().GetCampaign();
    // Wins one mission at a time and stops as soon as the campaign leaves the first chapter, so
    // the test does not depend on how many missions that chapter has.
    while (campaign.LastPlayedChapterId() == ServerData::EChapterId::Chapter1)
    {
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    CWeaponPropagationHelper helper;
    // The helper gets what it works with through Inject, which has to come before the question
    // about the chapter's weapon.
    helper.Inject(*User, Player.Remote, Player.Tables.Weapons, Player.Tables.DailyRewards, Player.Get<CArmoryWeaponListing>());
    const auto* sold = helper.GetCurrentWeaponForChapter();
    // The weapon is dereferenced further down, so a null result has to end the test here.
    ASSERT_NE(sold, nullptr);
    // A new chapter clears the marker until a boss of it is won, which sets it again for a rifle the armory sells.
    EXPECT_EQ(map.GetCountMarkers(), 0);
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
    EXPECT_EQ(map.GetCountMarkers(), 1);
    Player.Bus.Send(CGoToArmoryToShowWeaponSignal(*sold));
    Seconds(1.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Armoury);
}

TEST_F(GoTo, TheStoreGoToOpensTheStoreAndDoesNothingOutsideTheMainMenu)
{
    Player.Bus.Send(CGoToShopSignal(EGotoDataSource::NotEnoughCurrency, EStoreCategory::Gold, ServerData::EValueEntity::None));
    Seconds(1.5f);
    EXPECT_TRUE(Tooltips.empty());
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
    EXPECT_FALSE(Locked());

    // Back to the map first, so that a go-to which wrongly ran would show as a change to the Store
    // tab.
    Hud().SwitchTab(EMainMenuHudTabId::Map);
    Seconds(0.5f);
    // With a null game mode in place of the main menu, the same request must leave the tab alone,
    // show no tooltip and keep no lock.
    Modes.Current = std::make_shared<CNullGameMode>();
    // Built from a ready payload it behaves the same.
    Player.Bus.Send(CGoToShopSignal(CGoToShopData(EGotoDataSource::Shop, EStoreCategory::Gold, ServerData::EValueEntity::None)));
    Seconds(1.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_TRUE(Tooltips.empty());
    EXPECT_FALSE(Locked());
}

TEST_F(GoTo, TheContractsGoToSaysContractsAreNotHereYet)
{
    // Starts from a tab other than the map, so an unwanted tab change would be noticed.
    Hud().SwitchTab(EMainMenuHudTabId::Store);
    Seconds(0.5f);
    Player.Bus.Send(CGotoOpenContractsMenuSignal(ServerData::EContractType::Daily, EGotoDataSource::ContractsNotification));
    Seconds(2.5f);
    // Nothing may ask for the contracts menu to open: the tooltip is the whole answer, and the
    // player stays on the tab they came from.
    EXPECT_EQ(ContractOpens, 0);
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.NotAvailable"});
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
    EXPECT_FALSE(Locked());
}

// A go-to that stalls half-way and then either fails or waits until it is cut short.
struct CStallingGoToData final : CGoToData
{
    // Chooses the ending in the handler below: true throws after the first wait, false goes on to
    // the long one.
    explicit CStallingGoToData(bool fails) : Fails(fails) {}
    std::string GetName() const override { return "CStallingGoToData"; }
    bool Fails;
};

struct CStallingGoToSignal final : CGotoDataSignal<CStallingGoToData>
{
    using CGotoDataSignal::CGotoDataSignal;
};

class CStallingGoToHandler final : public CGotoHandler<CStallingGoToData>
{
public:
    using CGotoHandler::CGotoHandler;

protected:
    CTask<> OnProcess() override
    {
        // Suspends before failing, so the exception comes out of a resumed task and not out of the
        // call that sent the signal. The test waits 0.4 s, just past this point.
        co_await Wait(0.3f);
        if (Data()->Fails)
        {
            throw std::runtime_error("the go-to's target is gone");
        }
        // Far longer than the test runs, so cancellation is what ends this path.
        co_await Wait(60);
    }
};

// Three ways for a go-to to end early, each of which must release the lock: an exception in the
// handler, a cancelled token, and cancelling the task itself. A lock that outlived its go-to would
// leave the menu without input.
TEST_F(GoTo, AGoToThatFailsOrIsCutShortGivesTheInputBack)
{
    auto& handler = Resolve<CGoToManager>().RegisterHandler<CStallingGoToSignal, CStallingGoToHandler>();
    Player.Bus.Send(CStallingGoToSignal(true));
    EXPECT_TRUE(GoToLockHeld());
    Seconds(0.4f);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(GoToLockHeld());
    // A failed go-to started by a signal has no caller to catch its exception, so the failure is
    // expected as one line in the error log.
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"a background task failed: the go-to's target is gone"});
    Errors.Clear();

    CCancellationSource source;
    // Called directly and not through the bus, so the test holds the task and can pass its own
    // token.
    CTask<> running = handler.ProcessAction(CStallingGoToSignal(false), nullptr, source.Token());
    // Past the first wait of 0.3 s, so the cancellation meets the handler in its 60 s wait.
    Seconds(0.4f);
    EXPECT_TRUE(GoToLockHeld());
    source.Cancel();
    // One frame lets the cancelled task resume and unwind before the lock is read.
    Frame();
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(GoToLockHeld());

    // The token is empty, so this go-to can be stopped through its task alone.
    CTask<> dropped = handler.ProcessAction(CStallingGoToSignal(false), nullptr, {});
    Seconds(0.1f);
    dropped.Cancel();
    // No frame is run in between: cancelling the task must release the lock at once.
    EXPECT_FALSE(GoToLockHeld());
}

TEST_F(GoTo, FixedSourcesAndInfoLines)
{
    // Neither this payload nor the upgrade one below is given a source; both must report the
    // upgrade dialog as theirs.
    const CGoToWeaponTierNeededData tier(3, {});
    const CGoToWeaponUpgradeNeededData upgrade({{ServerData::EWeaponPartType::Barrel, 3}}, {});
    const CGotoContractsMenuData contracts(ServerData::EContractType::Weekly, EGotoDataSource::ContractsMenu);
    EXPECT_EQ(tier.Source, EGotoDataSource::UpgradeNeededDialog);
    EXPECT_EQ(upgrade.Source, EGotoDataSource::UpgradeNeededDialog);
    EXPECT_EQ(upgrade.GetInfo(), "Source");
    // The info line joins source and contract type with a dot. The map payload below gives an
    // empty line although it has a source.
    EXPECT_EQ(contracts.GetInfo(), "ContractsMenu.Weekly");
    EXPECT_EQ(CGoToMapData(EGotoDataSource::Shop, EMissionType::Duel).GetInfo(), "");
}

} // namespace

} // namespace MainMenuTests

namespace MainMenuTests
{

namespace
{

// Adds what the weapon go-tos report: how many requirements remain after each change, and how
// often the mission is offered again.
class WeaponGoTo : public GoTo
{
protected:
    void SetUp() override
    {
        // The base has to load the main menu first; the armory and the equipped rifle used by the
        // helpers come from there.
        GoTo::SetUp();
        Player.Bus.Subscribe<CGotoWeaponUpgradesDataChangedSignal>([this](const CGotoWeaponUpgradesDataChangedSignal& signal)
                                                                   { Required.push_back(signal.Data.Size()); });
        Player.Bus.Subscribe<CWeaponMissionReadyDialogSignal>([this](const CWeaponMissionReadyDialogSignal&) { ++ReadyDialogs; });
    }
    CArmoryTabContent& Armory() const { return *Hud().GetTabContent<CArmoryTabContent>(EMainMenuHudTabId::Armoury); }
    const CWeapon& Equipped() const { return *User->Weapons().EquippedWeapon(); }
    void Upgraded(ServerData::EWeaponPartType part, float upgrades)
    {
        // Announces an upgrade of the equipped rifle without making one. The handler is tested on
        // the signal alone, and the value is the level reached, not the number of steps added.
        Player.Bus.Send(CArmoryWeaponUpgradedSignal(part, Equipped().Id(), Equipped().Tier(), upgrades, true));
    }

    // One entry per change signal, holding the number of parts still short of their level; the
    // last entry is the current state.
    std::vector<std::size_t> Required;
    int ReadyDialogs = 0;
};

// Needs Barrel 3 and Scope 2, so the counts run 2 at the start, 2 after Barrel 2, 1 after Barrel 3
// and 0 after Scope 2. The Stock upgrade sends nothing, which makes four signals in all.
TEST_F(WeaponGoTo, AnUpgradeNeededOpensTheRiflesPartsAndOffersTheMissionOnceEveryPartIsThere)
{
    using ServerData::EWeaponPartType;
    Player.Bus.Send(CGoToWeaponUpgradeNeededSignal(
        CGoToWeaponUpgradeNeededData::CRequirements{{EWeaponPartType::Barrel, 3}, {EWeaponPartType::Scope, 2}}, SMissionPlayData{}));
    EXPECT_TRUE(GoToLockHeld());
    Seconds(0.6f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Armoury);
    EXPECT_EQ(Armory().ActivePanelType(), EArmoryPanelType::Parts);
    ASSERT_EQ(Required, std::vector<std::size_t>{2});
    // Input comes back once the parts panel is open, because the player has to make the upgrades;
    // the handler goes on listening without the lock.
    EXPECT_FALSE(Locked());

    // A part that is not asked for changes nothing; one short of its level keeps the requirement.
    Upgraded(EWeaponPartType::Stock, 5);
    EXPECT_EQ(Required.size(), 1u);
    Upgraded(EWeaponPartType::Barrel, 2);
    EXPECT_EQ(Required.back(), 2u);
    Upgraded(EWeaponPartType::Barrel, 3);
    EXPECT_EQ(Required.back(), 1u);
    Upgraded(EWeaponPartType::Scope, 2);
    EXPECT_EQ(Required.back(), 0u);
    // The mission is offered again 0.8 s later, with input held meanwhile.
    EXPECT_TRUE(GoToLockHeld());
    // The two half seconds lie on either side of the 0.8 s delay: no offer at 0.5 s, one at 1.0 s.
    Seconds(0.5f);
    EXPECT_EQ(ReadyDialogs, 0);
    Seconds(0.5f);
    EXPECT_EQ(ReadyDialogs, 1);
    EXPECT_FALSE(GoToLockHeld());
    // Done: the handler follows no more upgrades.
    Upgraded(EWeaponPartType::Scope, 3);
    EXPECT_EQ(Required.size(), 4u);
}

TEST_F(WeaponGoTo, LeavingTheArmoryAbandonsTheUpgradeWithoutAnOffer)
{
    using ServerData::EWeaponPartType;
    Player.Bus.Send(
        CGoToWeaponUpgradeNeededSignal(CGoToWeaponUpgradeNeededData::CRequirements{{EWeaponPartType::Barrel, 3}}, SMissionPlayData{}));
    Seconds(0.6f);
    Hud().SwitchTab(EMainMenuHudTabId::Map);
    // This upgrade would meet the whole requirement, but it comes after the tab change, so the
    // handler must have stopped listening by then. The second that follows is longer than the
    // delay before an offer.
    Upgraded(EWeaponPartType::Barrel, 3);
    Seconds(1.0f);
    EXPECT_EQ(ReadyDialogs, 0);
    // The one entry is from the start of the go-to; leaving the armory announces no further
    // change.
    EXPECT_EQ(Required.size(), 1u);
}

} // namespace

} // namespace MainMenuTests

namespace MainMenuTests
{

namespace
{

using TierGoTo = WeaponGoTo;

TEST_F(TierGoTo, ANeededTierLeadsToTheArmoryAndAWeaponOfThatTierOffersTheMissionAgain)
{
    std::vector<CShowTutorialHandSignal> hands;
    Player.Bus.Subscribe<CShowTutorialHandSignal>([&hands](const CShowTutorialHandSignal& signal) { hands.push_back(signal); });
    // The player's own rifle of the tier comes first.
    const int tier = Equipped().Tier();
    // Asks for one tier above the equipped rifle, so what the player has equipped cannot meet the
    // need.
    Player.Bus.Send(CGotoWeaponTierNeededSignal(CGoToWeaponTierNeededData(tier + 1, SMissionPlayData{})));
    Seconds(0.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Armoury);
    EXPECT_FALSE(Locked());
    // The hand points at the buy button of the rifle the player does not own yet.
    ASSERT_EQ(hands.size(), 1u);
    // The signal carries its target through a base type; the cast gives null if the hand points at
    // something other than a rect.
    const auto* target = dynamic_cast<const CTutorialRectTarget*>(hands[0].Target.get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(&target->RectTransform().Object(), Hud().Object().FindPath("Pages/Armoury/Panels/Weapons/Purchase/BuySlot"));
    // Another tier's rifle only hides the hand; the needed one brings the mission back 0.2 s later.
    Player.Bus.Send(CWeaponAddedOrChangedSignal(Equipped().Id(), tier));
    EXPECT_EQ(ReadyDialogs, 0);
    // Same weapon id as in the signal before, with a different tier: it is the tier that decides
    // whether the need is met.
    Player.Bus.Send(CWeaponAddedOrChangedSignal(Equipped().Id(), tier + 1));
    EXPECT_TRUE(GoToLockHeld());
    Seconds(0.3f);
    EXPECT_EQ(ReadyDialogs, 1);
    EXPECT_FALSE(GoToLockHeld());
    // Watching has ended.
    Player.Bus.Send(CWeaponAddedOrChangedSignal(Equipped().Id(), tier + 1));
    Seconds(0.3f);
    EXPECT_EQ(ReadyDialogs, 1);
}

TEST_F(TierGoTo, TheTabsAndTheWeaponPanelsButtonsAreWhereTheTutorialsLookForThem)
{
    const auto& rects = Resolve<ITutorialRectsProvider>();
    auto* hud = &Hud().Object();
    // A tab blinks through its own canvas group; the armory's buttons lie inside the rect that a lock allows.
    for (const auto& [id, path] : std::vector<std::pair<ETutorialRect, std::string>>{
             {ETutorialRect::ArmoryTabButton, "TabBar/Buttons/Armoury"},
             {ETutorialRect::MapTabButton, "TabBar/Buttons/Map"},
             {ETutorialRect::UpgradeWeaponArmoryButton, "Pages/Armoury/Panels/Weapons/Owned/UpgradeSlot/Upgrade"},
             {ETutorialRect::EquipWeaponButtonInArmoury, "Pages/Armoury/Panels/Weapons/Owned/EquipSlot/Equip"},
             {ETutorialRect::PurchaseWeaponButtonInArmoury, "Pages/Armoury/Panels/Weapons/Purchase/BuySlot/Buy"}})
    {
        auto* rect = rects.GetRect(id);
        ASSERT_NE(rect, nullptr) << EnumName(id);
        auto* button = hud->FindPath(path);
        ASSERT_NE(button, nullptr) << path;
        // The provider may give the button itself or a rect around it. Either will do, but a
        // button outside the rect would be out of reach while a tutorial allows input there alone.
        EXPECT_TRUE(button == &rect->Object() || button->IsChildOf(rect->Object())) << EnumName(id);
    }
    EXPECT_NE(rects.GetRect(ETutorialRect::ArmoryTabButton)->Object().GetComponentInChildren<CCanvasGroup>(true), nullptr);
}

} // namespace

} // namespace MainMenuTests
