/*
 * Plays the weapon parts panel as the player would: it loads the panel into a game test scene,
 * taps its buttons and checks cash, part levels, cards and signals. Open loads and shows the panel
 * for the equipped rifle, while OpenFor can show it again for another weapon. Cash and campaign
 * wins given before Open shape what the panel offers at first; later changes reach it through
 * signals on the player's bus. Upgrades and Recommended gather what purchases and refusals send.
 * The last test needs no panel and checks the cost percentage alone.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Sprite.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/armory/parts/ArmoryPartsViewList.h"
#include "game/ui/armory/parts/SmartUpgradePartsController.h"
#include "game/ui/armory/parts/WeaponPartLevelsViewer.h"
#include "game/ui/armory/parts/WeaponPartListCard.h"
#include "game/ui/armory/parts/WeaponPartUpgradePrice.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "support/game/CampaignWins.h"
#include "../../support/game/GameUiTest.h"

#include <tuple>

namespace PartsPanelTests
{

using namespace GameUiTests;
using ServerData::EChapterId;
using ServerData::EMissionType;
using ServerData::EValueEntity;
using ServerData::EWeaponPartType;

/// The parts panel on a canvas of its own, opened for the player's equipped rifle.
class CPartsPanelTest : public CGameUiTest
{
protected:
    // The recorders are in place before the panel is loaded, so they also hear what is sent while
    // it opens.
    CPartsPanelTest()
    {
        Player.Bus.Subscribe<CArmoryWeaponUpgradedSignal>([this](const CArmoryWeaponUpgradedSignal& signal)
                                                          { Upgrades.push_back(signal); });
        Player.Bus.Subscribe<CRecommendedUpgradeDialogSignal>([this](const CRecommendedUpgradeDialogSignal& signal)
                                                              { Recommended.push_back(signal.RecommendedPartType); });
    }

    // The frame after loading comes before Panel is looked up and initialised, and another runs
    // before the weapon is chosen. Panel is null until this has been called.
    void Open()
    {
        LoadScene("[]", R"(
  - name: ArmoryCanvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}, {type: CGraphicRaycaster}]
    children:
      - include: armory/parts_panel
)");
        Frame();
        Panel = &Find<CWeaponPartsPanel>();
        Panel->Initialize();
        Frame();
        OpenFor(*User->Weapons().EquippedWeapon());
    }
    // The choice goes out on the bus and to the panel directly. The Parts signal is sent before
    // the panel is shown, and the second that follows lets the opening settle.
    void OpenFor(const CWeapon& weapon)
    {
        Player.Bus.Send(CArmoryWeaponSelectedSignal(weapon.Id(), weapon.Tier()));
        Panel->SetSelectedWeapon(weapon.Id(), weapon.Tier());
        Player.Bus.Send(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
        Panel->ShowAsync(0).Forget();
        Seconds(1);
    }
    // The button is reached by name through its parents, so renaming one of these objects in the
    // layout breaks this lookup.
    CUiBuyButton& SmartButton()
    {
        return *Panel->Object().FindChild("UpgradeArea")->FindChild("SmartSlot")->FindChild("SmartButton")->GetComponent<CUiBuyButton>();
    }
    CSmartUpgradePartsController& Smart() { return Find<CSmartUpgradePartsController>(); }
    CWeapon& Rifle() { return *User->Weapons().EquippedWeapon(); }
    int Cash() { return Player.Count(EValueEntity::SoftCurrency); }
    // Cash comes in as a gain signal and not as a written balance, so whatever listens for gains
    // hears it as well. The source None keeps it apart from upgrade rewards.
    void Give(int cash)
    {
        Player.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "", ServerData::CConsumableValueEntity::SoftCurrency(cash)));
    }
    // Taps the middle of the button in the window, so the button must be in view. The second
    // afterwards gives the purchase and the change of buttons time to finish.
    void Press(CUiBuyButton& button)
    {
        Tap(WindowCentre(button.Object()));
        Seconds(1);
    }
    // Levels in the weapon start at 1, while cards start at 0: a part bought once is at level 2
    // here and at 1 on its card. A part that is not listed counts as level 1, untouched.
    int LevelOf(EWeaponPartType type)
    {
        for (const auto& part : Rifle().Parts())
        {
            if (part.Type == type)
            {
                return part.Level;
            }
        }
        return 1;
    }
    // Wins this many further missions; it does not set a total.
    void WinCampaignMissions(int count)
    {
        auto& campaign = User->PlayModes().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, count);
    }

    CWeaponPartsPanel* Panel = nullptr;
    std::vector<CArmoryWeaponUpgradedSignal> Upgrades;
    std::vector<EWeaponPartType> Recommended;
};

TEST_F(CPartsPanelTest, TheRowShowsOneCardAPartInTheTableOrderAndTheFirstIsChosen)
{
    Open();
    const auto& cards = Panel->PartsList().Cards();
    ASSERT_EQ(cards.size(), 6u);
    const std::vector<EWeaponPartType> order{EWeaponPartType::Barrel, EWeaponPartType::Magazine, EWeaponPartType::Body,
                                             EWeaponPartType::Scope,  EWeaponPartType::Ammo,     EWeaponPartType::Stock};
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        EXPECT_EQ(cards[i]->Type(), order[i]);
        EXPECT_EQ(cards[i]->ViewIndex(), static_cast<int>(i)) << "the template stands first in the container";
        EXPECT_EQ(cards[i]->Level(), 0);
        EXPECT_EQ(cards[i]->MaxLevel(), 2) << "a first-tier rifle has two steps a part";
    }
    ASSERT_NE(Panel->SelectedCard(), nullptr);
    EXPECT_EQ(Panel->SelectedCard()->Type(), EWeaponPartType::Barrel);
    EXPECT_TRUE(Panel->SelectedCard()->IsSelected());
    EXPECT_EQ(Panel->CurrentContentType(), EWeaponPartButtonsContentType::Upgraded);
    EXPECT_EQ(Panel->PartsList().MarkersManager().Count(), 6);
    // Scope is the fourth in the order above, so its marker index is 3.
    Panel->ScrollAndFocusToPart(EWeaponPartType::Scope);
    EXPECT_EQ(Panel->PartsList().MarkersManager().SelectedIndex(), 3);
    EXPECT_EQ(Panel->SelectedCard()->Type(), EWeaponPartType::Scope);
    EXPECT_FALSE(cards.front()->IsSelected());
    // The first card scrolls the row to its start, the last to its end and never past it.
    EXPECT_EQ(Panel->PartsList().ScrollTargetFor(*cards.front()), 0.0f);
    EXPECT_GT(Panel->PartsList().ScrollTargetFor(*cards.back()), 0.0f);
    // The last two cards may share a target once the row is at its end, hence "at least" and not
    // "greater".
    EXPECT_GE(Panel->PartsList().ScrollTargetFor(*cards.back()), Panel->PartsList().ScrollTargetFor(*cards[4]));
    ExpectTextsFit(Panel->Object());
}

TEST_F(CPartsPanelTest, TheChosenCardIgnoresItsOwnClickAndAMissionsPartsPulseUntilThePanelIsLeft)
{
    Open();
    int selections = 0;
    // Subscribed after Open, so the choice made while opening is not counted.
    Player.Bus.Subscribe<CArmoryWeaponPartSelectedSignal>([&selections](const CArmoryWeaponPartSelectedSignal&) { ++selections; });
    auto& barrel = *Panel->PartsList().FindCard(EWeaponPartType::Barrel);
    Tap(WindowCentre(barrel.Object()));
    Frames(5);
    EXPECT_EQ(selections, 0) << "the chosen card's own click changes nothing";
    // None names no part, and the barrel stays chosen.
    Panel->ScrollAndFocusToPart(EWeaponPartType::None);
    EXPECT_EQ(Panel->SelectedCard(), &barrel);

    Platform::COrderedMap<EWeaponPartType, int> needed;
    // Barrel stands at card level 0 and needs 2, so points 0 and 1 pulse and point 2 does not.
    // Body needs 0, which it already has.
    needed.Insert(EWeaponPartType::Barrel, 2);
    needed.Insert(EWeaponPartType::Body, 0);
    Player.Bus.Send(CGotoWeaponUpgradesDataChangedSignal(needed));
    const auto& barrelPoints = barrel.ProgressViewer().LevelPoints();
    EXPECT_TRUE(barrelPoints[0]->IsPulsing());
    EXPECT_TRUE(barrelPoints[1]->IsPulsing());
    EXPECT_FALSE(barrelPoints[2]->IsPulsing());
    for (const auto& point : Panel->PartsList().FindCard(EWeaponPartType::Body)->ProgressViewer().LevelPoints())
    {
        EXPECT_FALSE(point->IsPulsing()) << "a part already at its needed level lights nothing";
    }
    Player.Bus.Send(CArmoryBackWeaponsPartSignal{});
    EXPECT_FALSE(barrelPoints[0]->IsPulsing());

    // A part at its last level takes no further bar.
    auto& viewer = barrel.ProgressViewer();
    // Puts the bar at level 2 of 2, so asking for one more point must leave the progress at 2.
    viewer.Repaint(2, 2);
    Frames(3);
    viewer.ShowNextUpgradePoint();
    EXPECT_EQ(viewer.CurrentProgress(), 2);
    EXPECT_FALSE(barrelPoints[2]->Object().ActiveSelf()) << "a two-step part shows two bars";
}

TEST_F(CPartsPanelTest, AnUpgradeIsPaidInCashRaisesThePartAndPlaysItsSoundUntilThePartIsFull)
{
    Open();
    // The third argument is the level the part has now, counted from 1, so this is the price of
    // the first step.
    const auto price = Panel->GetUpgradePrice(Rifle().Rarity(), EWeaponPartType::Barrel, 1, Rifle().Tier());
    ASSERT_GT(price->Count(), 0);
    // Ten times the first price also leaves enough for the dearer second step.
    Give(price->Count() * 10);
    const int before = Cash();
    const std::size_t sounds = Audio.Played.size();
    Press(Panel->UpgradeButton());
    EXPECT_EQ(LevelOf(EWeaponPartType::Barrel), 2);
    EXPECT_EQ(Cash(), before - price->Count());
    ASSERT_EQ(Upgrades.size(), 1u);
    EXPECT_TRUE(Upgrades[0].IsSinglePartUpgraded);
    // The signal counts from 0 as the cards do: the part's level 2 is sent as 1.
    EXPECT_EQ(Upgrades[0].NewLevel, 1.0f);
    // Only a rise is asked for, as the tap may play other sounds besides the upgrade's.
    EXPECT_GT(Audio.Played.size(), sounds);
    EXPECT_EQ(Panel->SelectedCard()->Level(), 1);

    // The second step is dearer; after it the part is full and the fully-upgraded line stands in the buttons' place.
    const auto second = Panel->GetUpgradePrice(Rifle().Rarity(), EWeaponPartType::Barrel, 2, Rifle().Tier());
    EXPECT_GT(second->Count(), price->Count());
    Press(Panel->UpgradeButton());
    EXPECT_EQ(LevelOf(EWeaponPartType::Barrel), 3);
    EXPECT_EQ(Panel->CurrentContentType(), EWeaponPartButtonsContentType::FullUpgraded);
    // The buttons need time to give way to the fully-upgraded line before the button counts as
    // hidden.
    Seconds(1);
    EXPECT_FALSE(Panel->UpgradeButton().IsShownToPlayer());
}

TEST_F(CPartsPanelTest, TheSingleUpgradeStepsBackToSlateWhereTheSmartUpgradeIsOfferedFirst)
{
    Open();
    // Far more than the steps cost, so the buying loop below cannot stall for lack of cash.
    Give(1000000);
    // Each part filled switches to the fully-upgraded line, and the next part's card switches back.
    for (const auto& [smart, part, sprite] : std::vector<std::tuple<const char*, EWeaponPartType, std::string>>{
             {"true", EWeaponPartType::Scope, "ui/button_slate"}, {"false", EWeaponPartType::Stock, "ui/button_green"}})
    {
        // The setting changes before the part is filled and the next card tapped, so the switch
        // back to the buttons already sees it. The first round fills the barrel and moves to the
        // scope; the second fills the scope and moves to the stock.
        Player.Remote.Overrides[ERemoteConfigKey::WeaponSmartUpgradeEnabled] = smart;
        while (Panel->CurrentContentType() != EWeaponPartButtonsContentType::FullUpgraded)
        {
            Press(Panel->UpgradeButton());
        }
        Tap(WindowCentre(Panel->PartsList().FindCard(part)->Object()));
        Seconds(1);
        ASSERT_EQ(Panel->CurrentContentType(), EWeaponPartButtonsContentType::Upgraded);
        const auto& image = Panel->UpgradeButton().Object().RequireComponent<OrvaneEngine::CUiComponentImage>();
        ASSERT_NE(image.Sprite(), nullptr);
        EXPECT_EQ(image.Sprite()->Name(), sprite) << smart;
    }
}

TEST_F(CPartsPanelTest, EachUpgradeEarnsThreeLeagueStarsOnceTheLeagueIsOpen)
{
    std::vector<CEntitiesGainedSignal> gains;
    Player.Bus.Subscribe<CEntitiesGainedSignal>(
        [&gains](const CEntitiesGainedSignal& signal)
        {
            // Give sends the same kind of signal with the source None; without this filter the
            // cash would be counted as a reward.
            if (signal.Source == EEntityModificationSource::WeaponUpgrade)
            {
                gains.push_back(signal);
            }
        });
    // One mission won is far below 50, so the first upgrade earns nothing. Lowering the level to 1
    // later takes effect on the next press, without opening the panel again.
    Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "50";
    WinCampaignMissions(1);
    Open();
    Give(100000);
    Press(Panel->UpgradeButton());
    EXPECT_TRUE(gains.empty()) << "the league is still locked";

    Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
    // This is the barrel's second and last step, so the test has no third press on this part to
    // spend.
    Press(Panel->UpgradeButton());
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_TRUE(gains[0].HasEntity(EValueEntity::Star));
    EXPECT_EQ(std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(gains[0].Entities.at(0))->Count(), 3);
    ASSERT_EQ(gains[0].EntityParticles.size(), 1u);
    EXPECT_EQ(gains[0].EntityParticles[0].Source.Get(), &Panel->UpgradeButton().Object()) << "the stars fly from the button";
}

TEST_F(CPartsPanelTest, APartTheMissionDoesNotNeedRecommendsTheNeededOneAndTheDialogMayStillBuyIt)
{
    // With two missions won, the next one asks for parts, which the check on the remaining
    // requirements confirms.
    WinCampaignMissions(2);
    Open();
    const auto remaining = Panel->RemainingRequirements();
    ASSERT_FALSE(remaining.empty());
    // Cash is plentiful, so a missing purchase can only come from the recommendation and not from
    // a shortage.
    Give(100000);
    Panel->ScrollAndFocusToPart(EWeaponPartType::Stock);
    Frame();
    ASSERT_EQ(Panel->SelectedCard()->Type(), EWeaponPartType::Stock);
    Press(Panel->UpgradeButton());
    ASSERT_EQ(Recommended.size(), 1u);
    EXPECT_EQ(Recommended[0], remaining.front());
    // Level 1 is an untouched part, as levels start at 1.
    EXPECT_EQ(LevelOf(EWeaponPartType::Stock), 1) << "nothing is bought before the dialog answers";
}

TEST_F(CPartsPanelTest, TheSmartUpgradeBuysWhatTheCashCoversAndRecommendsTheNextPart)
{
    WinCampaignMissions(2);
    Open();
    const auto& list = Smart().PartsToUpgrade();
    ASSERT_FALSE(list.empty()) << "a player short of cash still sees the first step's price";
    EXPECT_EQ(Smart().GetNextRecommended(), list.front().PartType);
    EXPECT_EQ(Panel->SelectedCard()->Type(), list.front().PartType) << "the panel opens on the recommended part";

    // Adds the full price on top of what the player holds, so the list is covered whatever the
    // balance was.
    Give(Smart().TotalPrice());
    // Sending the panel signal again makes the controller work out its list with the new cash.
    Player.Bus.Send(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
    Frame();
    // This is a copy: the purchase changes the controller's list, and the sum below needs the
    // steps as they were booked.
    const auto booked = Smart().PartsToUpgrade();
    const int before = Cash();
    Press(SmartButton());
    int total = 0;
    for (const auto& info : booked)
    {
        total += info.Price->Count();
    }
    EXPECT_EQ(Cash(), before - total);
    // The max upgrade sends one signal for each step, not one for the whole purchase, and marks
    // each as not a single upgrade.
    ASSERT_EQ(Upgrades.size(), booked.size());
    for (const auto& upgrade : Upgrades)
    {
        EXPECT_FALSE(upgrade.IsSinglePartUpgraded);
    }
}

TEST_F(CPartsPanelTest, CashGainedWhileThePartsShowBuysTheMaxUpgradeTheStepsItNowCovers)
{
    // Priced for one step as the panel opened; cash that comes while it shows (a top-up from the shortage's offer)
    // stretches the max upgrade over the steps it covers, and the button asks their sum, once a frame.
    Open();
    // With little cash, the list still holds the first step.
    ASSERT_EQ(Smart().PartsToUpgrade().size(), 1u);
    // Two gains arrive before the next frame, and the list is read only after the frames have run.
    Give(100'000);
    Give(1);
    Frame();
    Frame();
    const auto& list = Smart().PartsToUpgrade();
    ASSERT_GT(list.size(), 1u);
    int total = 0;
    for (const auto& info : list)
    {
        total += info.Price->Count();
    }
    // The price is read from the button itself, so the test compares what the player sees with the
    // sum of the steps.
    const auto& shown = SmartButton().Object().RequireComponent<CUiChargeablePriceVisual>().Price();
    const auto* cash = dynamic_cast<const ServerData::CConsumableValueEntity*>(shown.get());
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->Count(), total);
    // The count is kept before the press, since the list is a reference into the controller and
    // changes with the purchase.
    const std::size_t steps = list.size();
    const int before = Cash();
    Press(SmartButton());
    EXPECT_EQ(Cash(), before - total);
    EXPECT_EQ(Upgrades.size(), steps);
}

TEST_F(CPartsPanelTest, ALaterChaptersSequenceNeverTakesAFirstTierRiflePastItsLastLevel)
{
    // Chapter 6's missions ask for five steps a part; a first-tier rifle has two.
    auto& campaign = User->PlayModes().GetCampaign();
    // Missions are won one at a time until Chapter 6 is the last one unlocked. This comes before
    // Open, so the panel starts from that progress.
    while (campaign.GetLastUnlockedChapter()->Id() < EChapterId::Chapter6)
    {
        WinCampaignMissions(1);
    }
    Give(10'000'000);
    Open();
    // Counts how often each listed part appears: a fresh part has two steps to give, so a third
    // entry would go past its last level.
    for (const auto& info : Smart().PartsToUpgrade())
    {
        EXPECT_LE(std::count_if(Smart().PartsToUpgrade().begin(), Smart().PartsToUpgrade().end(),
                                [&info](const auto& other) { return other.PartType == info.PartType; }),
                  2);
    }
    // Called directly and not through the button, so the whole list is bought without a tap.
    Smart().UpgradeParts();
    Frame();
    for (const auto& part : Rifle().Parts())
    {
        // Levels start at 1, so a full part stands at MaxLevel + 1: with two steps that is 3.
        EXPECT_LE(part.Level, part.MaxLevel + 1) << EnumName(part.Type);
    }
}

TEST_F(CPartsPanelTest, InNewGamePlusTheSmartUpgradeChargesWhatTheSingleUpgradesDo)
{
    WinCampaignMissions(2);
    // The cycle must rise before the weapon is added, as the tier read below has to be above 1 for
    // the test to mean anything.
    Player.Get<CNewGamePlusProvider>().IncrementCycle();
    User->Weapons().AddNewBoughtWeapon(Rifle().Id(), false, false);
    const int tier = User->Weapons().GetCurrentDisplayTier();
    ASSERT_GT(tier, 1);
    // Same weapon id, higher tier: this is a separate weapon with part levels of its own.
    auto weapon = User->Weapons().GetWeapon(Rifle().Id(), tier);
    ASSERT_NE(weapon, nullptr);
    Open();
    // Open has shown the equipped rifle; this second call switches the panel to the weapon of the
    // new tier.
    OpenFor(*weapon);
    const auto& list = Smart().PartsToUpgrade();
    ASSERT_FALSE(list.empty());
    // Both prices are for the first step of the same part, weapon rarity and tier, so a difference
    // could only come from the way they are charged.
    const auto single = Panel->GetUpgradePrice(weapon->Rarity(), list.front().PartType, 1, tier);
    EXPECT_EQ(list.front().Price->Count(), single->Count());
}

TEST_F(CPartsPanelTest, TheMaxUpgradeChargesEachOfItsStepsAsTheSingleUpgradeOfThatPartAndLevel)
{
    // A first-tier rifle's steps, in the price order (Barrel, Body, Ammo, Stock, Scope, Magazine, then the second
    // levels), cost 120 plus 7.2 for each step before them, rounded: 120, 127, 134, 142, 149, 156, then 163, 170, 178,
    // 185, 192, 199. The rows play on one rifle, each from where the one before left it.
    struct SCase
    {
        const char* What;
        // One level is bought of each part named here before the row is checked, and those
        // purchases last into the rows after it.
        std::vector<EWeaponPartType> Buy;
        // The total of missions won, not an addition, so it must not fall from one row to the
        // next.
        int Won;
        const char* Percentage;
        // The exact balance while the prices are checked, whatever the earlier purchases have
        // left.
        int Cash;
        // What the single upgrade button asks for the barrel's next step.
        int Barrel;
        // The prices of the steps in the max upgrade, in the order they are bought.
        std::vector<int> Steps;
    };
    using enum EWeaponPartType;
    // 227 covers 120 but not 120 + 127 = 247, so one step is listed. 107 covers nothing, yet the
    // next step still shows. 752 covers 163 + 170 + 178 + 185 = 696 but not 192 more. With six
    // missions won, 150% lifts the barrel's price to 245 while the max upgrade still asks 163 +
    // 170 = 333 out of 400. With seven won it asks 245 too, and the next step no longer fits.
    const std::vector<SCase> cases{
        {"a new rifle, cash for one step", {}, 0, "100", 227, 120, {120}},
        // The max upgrade costs less than the barrel's here, as it buys the body's first level, the next step.
        {"the barrel's first bought", {Barrel}, 0, "100", 107, 163, {127}},
        {"every part's first bought, cash for four steps", {Body, Ammo, Stock, Scope, Magazine}, 0, "100", 752, 163, {163, 170, 178, 185}},
        {"cash for every step left", {}, 0, "100", 100'000, 163, {163, 170, 178, 185, 192, 199}},
        {"at the minimum the percentage raises only the single upgrade", {}, 6, "150", 400, 245, {163, 170}},
        {"past it both pay it", {}, 7, "150", 400, 245, {245}},
    };
    Open();
    // Gives -1 when the button shows no counted currency, a value that no expected price can
    // match.
    auto price = [](CUiBuyButton& button)
    {
        const auto& shown = button.Object().RequireComponent<CUiChargeablePriceVisual>().Price();
        const auto* cash = dynamic_cast<const ServerData::CConsumableValueEntity*>(shown.get());
        return cash ? cash->Count() : -1;
    };
    // Goes to another part first, because choosing the part already chosen changes nothing and
    // would leave an old price on the button.
    auto focus = [this](EWeaponPartType part)
    {
        Panel->ScrollAndFocusToPart(part == Barrel ? Magazine : Barrel);
        Panel->ScrollAndFocusToPart(part);
        Frame();
    };
    for (const auto& test : cases)
    {
        for (const auto part : test.Buy)
        {
            focus(part);
            // 1000 is more than the dearest step, 199, so each purchase goes through.
            Give(1000);
            Press(Panel->UpgradeButton());
        }
        // Only the missing wins are added: the campaign goes on from row to row, so the sixth row
        // adds one to the six of the fifth.
        WinCampaignMissions(test.Won - User->PlayModes().GetCampaign().GetCumulativeCompletedMissions());
        Player.Remote.Overrides[ERemoteConfigKey::UpgradeCostPercentage] = test.Percentage;
        // Brings the balance to the row's figure from either side, by a gain or by a spend, as a
        // few coins more or less could change how many steps are covered.
        if (Cash() < test.Cash)
        {
            Give(test.Cash - Cash());
        }
        else if (Cash() > test.Cash)
        {
            Player.Bus.Send(CEntitiesSpendSignal(EEntityModificationSource::None, "",
                                                 {ServerData::CConsumableValueEntity::SoftCurrency(Cash() - test.Cash)}));
        }
        ASSERT_EQ(Cash(), test.Cash) << test.What;
        // The signal renews the max upgrade's list, and the focus after it renews the single
        // price; both must follow the changes to wins, percentage and cash above.
        Player.Bus.Send(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
        focus(Barrel);

        EXPECT_EQ(price(Panel->UpgradeButton()), test.Barrel) << test.What;
        std::vector<int> steps;
        int total = 0;
        for (const auto& info : Smart().PartsToUpgrade())
        {
            steps.push_back(info.Price->Count());
            total += info.Price->Count();
        }
        EXPECT_EQ(steps, test.Steps) << test.What;
        // The button has to ask the sum of the steps that will be bought, not the price of the
        // first.
        EXPECT_EQ(price(SmartButton()), total) << test.What;
    }
}

TEST(CPartUpgradePriceTest, TheCostPercentageStartsAtTheMinimumForOneUpgradeAndPastItForTheSmartOne)
{
    struct SCase
    {
        int Won;
        const char* Percentage;
        // Chooses from which win on the percentage counts: AtMinimum from the sixth, AfterMinimum
        // from the seventh.
        CWeaponPartUpgradePrice::EPercentageStart Start;
        float Modifier;
    };
    using enum CWeaponPartUpgradePrice::EPercentageStart;
    // The pair at six wins and 150% differs only in the start, 1.5 against 1. At five wins the
    // percentage is ignored, and at seven both starts give 1.5.
    const std::vector<SCase> cases{{5, "150", AtMinimum, 1.0f},    {6, "100", AtMinimum, 1.0f},    {6, "150", AtMinimum, 1.5f},
                                   {6, "150", AfterMinimum, 1.0f}, {7, "150", AfterMinimum, 1.5f}, {7, "150", AtMinimum, 1.5f}};
    for (const auto& test : cases)
    {
        // Each row gets a world of its own, so the wins of one row do not add to the next.
        MorvikTest::CPlayerWorld world;
        world.Start();
        auto& campaign = world.Get<CUserPlayModes>().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, test.Won);
        world.Remote.Overrides[ERemoteConfigKey::UpgradeCostPercentage] = test.Percentage;
        const ServerData::CWeaponUpgradesPriceManager manager;
        const CWeaponPartUpgradePrice price(manager, world.Remote, campaign);
        EXPECT_FLOAT_EQ(price.CostModifier(test.Start), test.Modifier) << test.Won << " won, " << test.Percentage;
        // The variant is changed after the price object was made and still takes effect, so it is
        // read when the price is asked for. A variant without prices throws and does not fall back
        // to another.
        world.Remote.Overrides[ERemoteConfigKey::EconomyScalingVariant] = "9";
        EXPECT_THROW(price.Get(ServerData::EWeaponRarity::Common, EWeaponPartType::Barrel, 1, 1, test.Start), std::out_of_range);
    }
}

} // namespace PartsPanelTests
