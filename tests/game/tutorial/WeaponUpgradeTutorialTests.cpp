/*
 * Plays the weapon upgrade tutorial by sending the signals that the dialogs, tabs and armory would
 * send, and checks where the hand points, what the input lock lets through and when the tutorial
 * counts as done. The fixture puts a bare object on the scene for each rect involved and records
 * the hands and highlights shown. Most runs begin by winning missions and asking for the upgrade
 * dialog; the signals then have to follow in the order of the tutorial's steps, as each step waits
 * for its own. Remote flags that choose a variant are set before the dialog is asked for.
 */
#include "game/player/weapons/Weapon.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/menus/MenuSignals.h"
#include "data/campaign/CampaignIds.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/tutorial/TutorialsDatabase.h"
#include "game/tutorial/processes/WeaponUpgradeTutorialProcess.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;
using ServerData::EChapterId;
using ServerData::EMissionType;
using ServerData::EWeaponPartType;

namespace
{

class CWeaponUpgradeTutorialTest : public CTutorialTest
{
protected:
    CWeaponUpgradeTutorialTest()
    {
        Record<CShowTutorialHandSignal>(Hands);
        Record<CShowTutorialHighlightSignal>(Highlights);
        for (auto id :
             {ETutorialRect::DialogMenuUpgradeWeaponButton, ETutorialRect::DialogMenuWeaponUpgradeNeededTable,
              ETutorialRect::ArmoryUpgradeWeaponPartButton, ETutorialRect::ArmoryUpgradeWeaponMaxButton,
              ETutorialRect::DialogMenuPlayMissionButton, ETutorialRect::DialogMenuWeaponReadyTable, ETutorialRect::ArmoryTabButton,
              ETutorialRect::MapTabButton, ETutorialRect::UpgradeWeaponArmoryButton, ETutorialRect::MainMenuPlayButton})
        {
            auto& object = Scene.CreateObject(std::string(Platform::EnumName(id)));
            // The detailed run blinks a tab by fading a canvas group below it, so each object gets
            // a child that has one.
            object.CreateChild("Content").AddComponent<Platform::CCanvasGroup>();
            Rects.AddRect(id, &Platform::CRectTransform::Of(object));
        }
    }

    ~CWeaponUpgradeTutorialTest() override
    {
        // The event system goes with the scene before the player's tutorials: a run still under way lets go of its lock first.
        if (Process().State() == ETutorialStateId::Running)
        {
            // A null signal would not cancel the run; an update of the tutorials does.
            const CTutorialsUpdatedSignal updated;
            Process().TryCancelProgress(&updated);
        }
    }

    CCampaign& Campaign() { return Player.Get<CUserPlayModes>().GetCampaign(); }
    CWeaponUpgradeTutorialProcess& Process()
    {
        // The cast is to a reference, so a process of another class under this id throws
        // std::bad_cast instead of passing on a null pointer.
        return dynamic_cast<CWeaponUpgradeTutorialProcess&>(*Manager().Database().TryGetTutorial(ServerData::ETutorialType::WeaponUpgrade));
    }
    // The id must have a registered rect, because the pointer is dereferenced without a check.
    Platform::CRectTransform& Rect(ETutorialRect id) { return *Rects.GetRect(id); }
    // Reads the saved progress and not the state of the process: a process can be in the finished
    // state with nothing saved.
    bool Done() { return Player.Get<CUser>().Progress().Tutorial().IsComplete(ServerData::ETutorialType::WeaponUpgrade); }

    /// The two missions after the first one are won: the third asks for upgrades.
    void WinFirstMissions(int count = 2)
    {
        // With the default count this completes the missions with index 0 and 1, so the next
        // campaign mission is the one whose requirements the helpers below read.
        for (int index = 0; index < count; ++index)
        {
            Campaign().CompleteMission(EChapterId::Chapter1, EMissionType::Normal, index);
        }
    }
    CWeapon::CRequirements Requirements()
    {
        // Worked out afresh on every call from whichever mission is next, as pairs of a part and
        // the number of upgrades it needs.
        const auto mission = Campaign().GetNextCampaignMission();
        return mission->GetRequiredWeaponUpgrades(Player.Tables.Weapons.Tiers(), ServerData::CWeaponUpgradesPriceManager());
    }
    /// The weapon-needed dialog is asked for, for a mission of the chapter with the tier-1 rifle held, and opens.
    void AskForUpgrade(EChapterId chapter = EChapterId::Chapter1)
    {
        // The manager is made on first use. It has to exist before the signal goes out, or no one
        // would be there to start the tutorial.
        Manager();
        const SMissionPlayData playData{&Campaign().GetChapter(chapter)->Config(), nullptr};
        // The requirements are those of the next campaign mission whichever chapter is passed; the
        // chapter only changes the config sent along. The final 1 is the tier of the rifle held.
        Player.Bus.Send(CWeaponMissionNeededDialogSignal(Requirements(), playData, false, 1));
        Frames(20);
    }
    /// Upgrades the equipped rifle's part as the parts panel would and tells of it.
    void Upgrade(EWeaponPartType part)
    {
        auto& weapon = *Player.Get<CUser>().Weapons().EquippedWeapon();
        // The part is upgraded before the signal goes out, so a listener that looks at the weapon
        // finds the new level. The signal itself carries the level before the upgrade: a part
        // raised to level 3 is reported with 2.
        const auto& upgraded = weapon.UpgradePart(part);
        SendAndStep(CArmoryWeaponUpgradedSignal(part, weapon.Id(), weapon.Tier(), static_cast<float>(upgraded.Level - 1), true));
    }
    void MeetRequirements()
    {
        // The requirements are fetched once and kept for the whole loop, so the upgrades made
        // inside do not change the counts being worked through. A part that needs 2 is upgraded
        // twice, with a signal and a step for each.
        for (const auto& [part, upgrades] : Requirements())
        {
            for (int i = 0; i < upgrades; ++i)
            {
                Upgrade(part);
            }
        }
    }
    bool HandOn(ETutorialRect id) const
    {
        // Only the last hand shown counts, and a target that is not a rect gives false. Signals
        // that hide the hand are not looked at, so a true answer tells where the hand last went,
        // not that it is still on the screen.
        auto* target = Hands.empty() ? nullptr : dynamic_cast<CTutorialRectTarget*>(Hands.back().Target.get());
        return target && &target->RectTransform() == Rects.GetRect(id);
    }
    bool Allows(ETutorialRect id) { return Events->IsAllowed(Rect(id).Object()); }

    // The tab's blink is a tween, and the detailed test moves it on by updating this runner
    // itself.
    Platform::CTweenRunner Tweens;
    std::vector<CShowTutorialHandSignal> Hands;
    std::vector<CShowTutorialHighlightSignal> Highlights;
};

} // namespace

TEST_F(CWeaponUpgradeTutorialTest, StartsOnlyOnAWeaponNeededDialogOnceANormalMissionIsWon)
{
    AskForUpgrade();
    EXPECT_EQ(Manager().CurrentProcess(), nullptr) << "no normal mission won yet";

    WinFirstMissions();
    // The missions are won by now, so it is the trigger alone that keeps the tutorial from
    // starting here.
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_EQ(Manager().CurrentProcess(), nullptr) << "any other trigger leaves it alone";

    AskForUpgrade();
    ASSERT_NE(Manager().CurrentProcess(), nullptr);
    EXPECT_EQ(Manager().CurrentProcess()->Type(), ServerData::ETutorialType::WeaponUpgrade);
}

TEST_F(CWeaponUpgradeTutorialTest, ADialogThatAsksForANewRifleLeavesTheTutorialForTheFirstUpgrade)
{
    // The second chapter asks for a tier-2 rifle: the dialog's button leads to the armory's rifles, not to a part.
    WinFirstMissions();
    // The rifle held is still tier 1, so this dialog cannot lead to a part upgrade and must not
    // start a run.
    AskForUpgrade(EChapterId::Chapter2);
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    // The new rifle is bought and the ready dialog plays the mission.
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    // As long as the test without a ready dialog gives a run to stop waiting, so a run started by
    // mistake would have had time to show itself.
    Frames(400);
    EXPECT_EQ(Manager().CurrentProcess(), nullptr) << "no run is left waiting for an upgrade button that never shows";
    EXPECT_EQ(Process().State(), ETutorialStateId::NotStarted);
    EXPECT_TRUE(Hands.empty());
    EXPECT_FALSE(Events->IsInputLocked());

    // Being passed over has not used the tutorial up: a dialog that asks for part upgrades still
    // starts it.
    AskForUpgrade();
    ASSERT_NE(Manager().CurrentProcess(), nullptr);
    EXPECT_TRUE(HandOn(ETutorialRect::DialogMenuUpgradeWeaponButton));
}

TEST_F(CWeaponUpgradeTutorialTest, APlayerWithAnUpgradedRifleIsRecordedAsTaughtAtSetUp)
{
    // Done before the manager is first made, because it is the set-up that looks for an upgraded
    // part and saves the tutorial as complete.
    Player.Get<CUser>().Weapons().EquippedWeapon()->UpgradePart(EWeaponPartType::Barrel);
    Manager();
    EXPECT_TRUE(Done());
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Completed[0].TutorialType, ServerData::ETutorialType::WeaponUpgrade);
    WinFirstMissions();
    AskForUpgrade();
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    // The later dialog neither starts a run nor reports the completion a second time.
    EXPECT_EQ(Completed.size(), 1u);
}

TEST_F(CWeaponUpgradeTutorialTest, TheShortRunLeadsFromTheDialogThroughTheUpgradeBackToPlay)
{
    WinFirstMissions();
    // With no requirements the upgrade helper would do nothing and send no signal, and the run
    // would never leave the upgrade step.
    ASSERT_FALSE(Requirements().empty());
    AskForUpgrade();
    EXPECT_FALSE(Process().IsDetailedVersion());
    ASSERT_TRUE(HandOn(ETutorialRect::DialogMenuUpgradeWeaponButton));
    EXPECT_EQ(Hands.back().AnchoredOffset, Platform::vec2(140, -50));
    ASSERT_EQ(Highlights.size(), 1u);
    EXPECT_EQ(Highlights.back().SizeOffset, Platform::vec2(60, 60));
    EXPECT_TRUE(Allows(ETutorialRect::DialogMenuUpgradeWeaponButton));
    EXPECT_FALSE(Allows(ETutorialRect::MapTabButton));
    EXPECT_TRUE(Events->IsBackButtonBlocked());

    // Hands may have been hidden earlier in the run, so the test looks for growth from this count
    // and not for a fixed number.
    const auto hidden = HandsHidden.size();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    EXPECT_GT(HandsHidden.size(), hidden);

    // The tab switched to comes first, the tab left behind second.
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    EXPECT_TRUE(Allows(ETutorialRect::ArmoryUpgradeWeaponPartButton));

    // The last upgrade meets the mission's needs, so the lock stays but no longer lets the upgrade
    // button through.
    MeetRequirements();
    EXPECT_TRUE(Events->IsBackButtonBlocked());
    EXPECT_FALSE(Allows(ETutorialRect::ArmoryUpgradeWeaponPartButton)) << "nothing may be pressed until the ready dialog opens";

    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    EXPECT_TRUE(HandOn(ETutorialRect::DialogMenuPlayMissionButton));
    EXPECT_TRUE(Allows(ETutorialRect::DialogMenuPlayMissionButton));

    // It is the closing of the ready dialog that finishes the tutorial and gives the back button
    // free; no mission has to start.
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    EXPECT_TRUE(Done());
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
    EXPECT_FALSE(Events->IsBackButtonBlocked());
    EXPECT_EQ(Process().FunnelProgress(), 4);
}

TEST_F(CWeaponUpgradeTutorialTest, AnUpgradeThatLeavesTheMissionShortKeepsTheUpgradeButtonPressable)
{
    WinFirstMissions();
    AskForUpgrade();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    // A part the mission does not ask for: the ready dialog will not come of it.
    Upgrade(EWeaponPartType::Stock);
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    EXPECT_FALSE(Events->IsInputLocked()) << "the player may pick the next part's card";

    // Once the mission has all it asks for, touches wait for the ready dialog.
    MeetRequirements();
    // The lock let go of after the stock upgrade is taken again here, this time without the
    // upgrade button.
    EXPECT_FALSE(Allows(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    SendAndStep(OrvaneEngine::CMenuOpenEndSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    // Having been without a lock for a while does not end the run: the ready dialog still brings
    // its last step.
    EXPECT_TRUE(HandOn(ETutorialRect::DialogMenuPlayMissionButton));
}

TEST_F(CWeaponUpgradeTutorialTest, AButtonOnAHiddenPanelIsPointedAtOnlyOnceThePanelShows)
{
    // The parts panel stands hidden in the armory tab, its buttons registered, until the tab switches to it.
    auto& panel = Scene.CreateObject("PartsPanel");
    auto& group = panel.AddComponent<Platform::CCanvasGroup>();
    // The button has no canvas group of its own, so the process can tell that it is hidden only
    // from the group on the panel above it.
    group.SetInteractable(false);
    auto& button = panel.CreateChild("UpgradeButton");
    // Replaces the rect that the constructor registered under this id, as a later registration
    // wins.
    Rects.AddRect(ETutorialRect::ArmoryUpgradeWeaponPartButton, &Platform::CRectTransform::Of(button));
    WinFirstMissions();
    AskForUpgrade();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    Frames(5);
    EXPECT_FALSE(HandOn(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    EXPECT_FALSE(Events->IsInputLocked()) << "the player may still open the panel by hand";

    // No signal tells of the change. The process has to notice by itself that the panel has become
    // interactable, and two frames are enough for that.
    group.SetInteractable(true);
    Frames(2);
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    EXPECT_TRUE(Allows(ETutorialRect::ArmoryUpgradeWeaponPartButton));
}

TEST_F(CWeaponUpgradeTutorialTest, WithoutAReadyDialogTheLockIsLetGoAndTheTutorialCountsDone)
{
    // The player closed the dialog and opened the armory by hand: no go-to follows the upgrade with its dialog.
    WinFirstMissions();
    AskForUpgrade();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    MeetRequirements();
    EXPECT_TRUE(Events->IsInputLocked());
    // Longer than the process waits for the ready dialog. When that wait runs out the lock is
    // dropped, so the player cannot be left stuck, and the upgrades already made let the tutorial
    // count as done.
    Frames(400);
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_TRUE(Done());
}

TEST_F(CWeaponUpgradeTutorialTest, TheSmartUpgradeFlagPointsAtTheMaximumButton)
{
    // The override is text, as remote values are. With it set, the hand goes to the maximum button
    // at the step where it would otherwise point at the part button.
    Player.Remote.Overrides[ERemoteConfigKey::WeaponSmartUpgradeEnabled] = "true";
    WinFirstMissions();
    AskForUpgrade();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryUpgradeWeaponMaxButton));
}

TEST_F(CWeaponUpgradeTutorialTest, TheShortageMenuReleasesThePlayerAndCountsTheTutorialDone)
{
    WinFirstMissions();
    AskForUpgrade();
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    // The start of the menu's opening is enough. No upgrade has been made at this point, yet the
    // tutorial is saved as done and does not hold the player again.
    SendAndStep(OrvaneEngine::CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::NotEnoughCurrency)));
    EXPECT_TRUE(Done());
    EXPECT_FALSE(Events->IsBackButtonBlocked());
    EXPECT_EQ(Manager().CurrentProcess(), nullptr);
}

TEST_F(CWeaponUpgradeTutorialTest, TheDetailedRunWalksTheTabsWithTheTabToPressBlinking)
{
    Player.Remote.Overrides[ERemoteConfigKey::DetailedWeaponUpgradeTutorialToggle] = "true";
    WinFirstMissions();
    AskForUpgrade();
    EXPECT_TRUE(Process().IsDetailedVersion());
    // Finds the group on the tab's child; the same group is read during the blink and again after
    // it.
    auto& armoryTab = *Rect(ETutorialRect::ArmoryTabButton).Object().GetComponentInChildren<Platform::CCanvasGroup>();

    // The short run shows no new hand until the armory tab is open; the detailed one points at the
    // tab that opens it.
    SendAndStep(OrvaneEngine::CMenuCloseStartSignal(static_cast<std::int32_t>(EMenuId::DialogMenu)));
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryTabButton));
    EXPECT_EQ(Hands.back().ClockwiseHandRotation, -115);
    EXPECT_TRUE(Process().IsBlinking());
    // Moves the blink on by 0.2 seconds, enough to take the tab below full opacity.
    Tweens.Update(0.2f, 0.2f);
    EXPECT_LT(armoryTab.Alpha(), 1.0f);

    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_FALSE(Process().IsBlinking());
    EXPECT_EQ(armoryTab.Alpha(), 1.0f) << "a killed blink leaves the tab opaque";
    EXPECT_TRUE(HandOn(ETutorialRect::UpgradeWeaponArmoryButton));

    // The detailed run points at the part button only after the parts panel is reported open, one
    // step later than the short run.
    SendAndStep(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
    EXPECT_TRUE(HandOn(ETutorialRect::ArmoryUpgradeWeaponPartButton));
    // A single upgrade moves this run on to the map tab, with no ready dialog in between.
    Upgrade(EWeaponPartType::Barrel);
    EXPECT_TRUE(HandOn(ETutorialRect::MapTabButton));
    SendAndStep(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_TRUE(HandOn(ETutorialRect::MainMenuPlayButton));
    // The detailed run ends with the click on the play button, not with the closing of a dialog.
    SendAndStep(CMissionPlayButtonClicked());
    EXPECT_TRUE(Done());
}
