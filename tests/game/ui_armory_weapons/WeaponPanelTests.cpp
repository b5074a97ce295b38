// The armory's weapon panel and header in the game's screen test scene: the list, selecting, buying, equipping,
// the stat cards and the level.

#include "game/player/weapons/Weapon.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "engine/time/UnixTime.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/ETutorialType.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"
#include "game/ui/armory/parts/PermanentBonusInfoTab.h"
#include "game/ui/armory/weapons/ArmorySelectWeaponPanel.h"
#include "game/ui/armory/weapons/ArmoryWeaponsList.h"
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"
#include "game/ui/armory/weapons/WeaponInfoPanel.h"
#include "game/ui/armory/weapons/WeaponListCard.h"
#include "game/ui/armory/weapons/WeaponStatCard.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <algorithm>

namespace ArmoryWeaponsTests
{

using namespace GameUiTests;
using ServerData::EWeaponId;
using ServerData::EWeaponPartType;

namespace
{

// Drives the armory's weapon screen by taps, scrolls and signals, and reads the outcome back from
// its texts, cards, dots and buttons. SetUp loads both panels into one scene, starts recording
// tooltips and selections, then shows the panel and lets a second pass. A test changes the
// player's state, acts on the screen and runs Seconds or Frames before it checks, because
// selecting and scrolling take time. After changes made behind the panel's back, such as campaign
// wins, event states or a new cycle, tests call Repaint when the list or the buttons have to
// follow.
class CWeaponPanelTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        FillWeaponResourceConfigs(Player.Resources);
        LoadScene("[]", R"(
  - name: Armory
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}, {type: CGraphicRaycaster}]
    children:
      - include: armory/weapons_info
      - include: armory/weapons_panel
)");
        // Both subscriptions come before Initialize and Repaint, so a selection made while the
        // panel starts up would be recorded too. Tests therefore look at the last selection and
        // not at how many there were.
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
        Player.Bus.Subscribe<CArmoryWeaponSelectedSignal>([this](const CArmoryWeaponSelectedSignal& signal)
                                                          { Selections.emplace_back(signal.WeaponId, signal.WeaponTier); });
        Panel().Initialize();
        Panel().Repaint();
        // The task is left to run by itself; the second that follows gives it the frames it needs.
        Panel().ShowAsync(0).Forget();
        Seconds(1);
    }

    CArmorySelectWeaponPanel& Panel() const { return Find<CArmorySelectWeaponPanel>(); }
    CArmoryWeaponsViewList& List() const { return Panel().ViewList(); }
    CUserWeapons& Weapons() const { return User->Weapons(); }
    // Finds an object by its path below the panel. A wrong path throws with the path in the
    // message, so a test fails there instead of going on with a null pointer.
    CObject& Object(const std::string& path) const
    {
        auto* found = Panel().Object().FindPath(path);
        if (!found)
        {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }
    std::string TextAt(const std::string& path) const { return Object(path).RequireComponent<CUiText>().Text(); }
    // Asks for the whole chain of parents: a buy button inside a hidden purchase panel counts as
    // not shown, whatever its own switch says.
    bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    // Looks through the visible cards alone, so null can also mean that the rifle is listed but
    // scrolled out of view; Select it first. The tier is needed besides the id, as one rifle can
    // have entries at several tiers.
    CWeaponListCard* Card(EWeaponId id, int tier) const
    {
        for (auto* card : List().VisibleCards())
        {
            if (card->Id() == id && card->Tier() == tier)
            {
                return card;
            }
        }
        return nullptr;
    }
    /// Selects as a tap on the card would, scrolling it into view first.
    void Select(EWeaponId id, int tier)
    {
        List().ScrollToWeaponCard(id, tier);
        Seconds(1);
    }
    // Adds the rifle without equipping it. The change takes the panel's selection back to the
    // equipped rifle, so a test that wants the new one selected calls Select after this.
    void Own(EWeaponId id) { Weapons().AddNewBoughtWeapon(id, false, false); }

    // Contents in the order they were raised, collected from SetUp on. Comparing the whole vector
    // thus also proves that no other tooltip appeared.
    std::vector<std::string> Tooltips;
    std::vector<std::pair<EWeaponId, int>> Selections;
};

TEST_F(CWeaponPanelTest, ListsEveryRifleWithItsDotAndSelectsTheEquippedOneWithItsStats)
{
    // Thirty common, thirty epic and fifteen rare rifles, less the daily reward's, make 74
    // entries, and each entry has one dot.
    EXPECT_EQ(List().Entries().size(), 74u);
    EXPECT_EQ(List().MarkersManager().Count(), 74);
    // Nothing has been tapped yet: the panel chose the equipped rifle by itself.
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::Kar98);
    EXPECT_EQ(Panel().ActivePanel(), EArmoryButtonsPanelType::OwnedPanel);
    auto* kestrel = Card(EWeaponId::Kar98, 1);
    ASSERT_NE(kestrel, nullptr);
    EXPECT_TRUE(kestrel->IsGlowing());
    EXPECT_EQ(kestrel->Object().FindPath("Ribbon/Text")->RequireComponent<CUiText>().Text(), "EQUIPPED");
    EXPECT_EQ(kestrel->Object().FindPath("Tier")->RequireComponent<CUiText>().Text(), "Tier 1");
    // Cards are named by their place in the list, counted from 0, and the starting rifle comes
    // first.
    EXPECT_EQ(kestrel->Object().Name(), "WeaponCard0");
    EXPECT_EQ(TextAt("Owned/EquipSlot/Equip/Label"), "EQUIPPED");
    // The first rifle has a tier of its own, so its name stands alone.
    EXPECT_EQ(Find<CWeaponInfoPanel>().NameText(), "KESTREL");
    for (auto* stat : Find<CWeaponInfoPanel>().Object().GetComponentsInChildren<CWeaponStatCard>(false))
    {
        // The bar's target is read, so the check does not depend on how far its animation has got.
        EXPECT_GT(stat->ProgressBar().CurrentTarget(), 0) << Platform::EnumName(stat->Id());
        EXPECT_FALSE(stat->ValueText().Text().empty());
    }
    ExpectTextsFit(Find<CWeaponInfoPanel>().Object());
    ExpectTextsFit(Panel().Object());
    Shot("armory_weapons_owned");
}

TEST_F(CWeaponPanelTest, ARifleOfALockedWorldSaysWhichWorldUnlocksItAndTheClickedCardGlows)
{
    auto* next = Card(EWeaponId::DXL_5Havoc, 2);
    ASSERT_NE(next, nullptr);
    // A new player owns neither rifle, so the lock goes by the world and not by ownership: tier 2
    // is closed, tier 1 open.
    EXPECT_TRUE(next->Object().FindPath("Lock")->ActiveSelf());
    EXPECT_FALSE(Card(EWeaponId::Hero_M101, 1)->Object().FindPath("Lock")->ActiveSelf());
    // A real tap on the card, where other tests scroll with Select: this is the path from click to
    // selection.
    Tap(WindowCentre(next->Object()));
    Seconds(1);
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::DXL_5Havoc);
    EXPECT_EQ(Selections.back(), std::make_pair(EWeaponId::DXL_5Havoc, 2));
    for (auto* card : List().VisibleCards())
    {
        // Each visible card is compared, which also shows that the equipped rifle's card has lost
        // the glow it had at the start.
        EXPECT_EQ(card->IsGlowing(), card->Id() == EWeaponId::DXL_5Havoc) << Platform::EnumName(card->Id());
    }
    EXPECT_EQ(Panel().ActivePanel(), EArmoryButtonsPanelType::PurchasePanel);
    // The requirement takes the buy button's place; the two are not shown together.
    EXPECT_TRUE(Shown("Purchase/Requirement"));
    EXPECT_FALSE(Shown("Purchase/BuySlot/Buy"));
    EXPECT_NE(TextAt("Purchase/Requirement/Text").find("Reach chapter 2 to unlock"), std::string::npos);
    // The starting rifle and Hero_M101 are the two rifles of tier 1 at indices 0 and 1, so the
    // first one of tier 2 is entry 2.
    EXPECT_EQ(List().MarkersManager().SelectedIndex(), List().Entries()[2]->SortIndex);
    Shot("armory_weapons_locked");
}

TEST_F(CWeaponPanelTest, BuyingWithEnoughCashAddsTheRifleAndPutsItInThePlayersHands)
{
    Select(EWeaponId::Hero_M101, 1);
    // The button is already there before the player has been given the cash.
    ASSERT_TRUE(Shown("Purchase/BuySlot/Buy"));
    Shot("armory_weapons_buy");
    // The cash comes after the selection and no Repaint follows, so the purchase must go by the
    // balance at the moment of the tap.
    User->OwnedValueEntities().Add(ServerData::CConsumableValueEntity::SoftCurrency(5000), EEntityModificationSource::Generated, "test");
    Tap(WindowCentre(Object("Purchase/BuySlot/Buy")));
    Seconds(1.5f);
    EXPECT_TRUE(Weapons().IsOwnedWeapon(EWeaponId::Hero_M101, 1));
    // Buying equips the rifle as well; nothing was tapped on the owned panel.
    ASSERT_TRUE(Weapons().EquippedWeapon());
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::Hero_M101);
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::Hero_M101);
    EXPECT_EQ(Panel().ActivePanel(), EArmoryButtonsPanelType::OwnedPanel);
    EXPECT_EQ(TextAt("Owned/EquipSlot/Equip/Label"), "EQUIPPED");
    ASSERT_NE(Card(EWeaponId::Hero_M101, 1), nullptr);
    EXPECT_EQ(Card(EWeaponId::Hero_M101, 1)->Object().FindPath("Ribbon/Text")->RequireComponent<CUiText>().Text(), "EQUIPPED");
}

TEST_F(CWeaponPanelTest, ARifleAnOfferGivesLeadsToTheStoreAtThatOfferInsteadOfSellingIt)
{
    const auto& rifle = Player.Tables.Weapons.GetWeaponConfig(EWeaponId::Hero_M101);
    // The offer's reward is a tag made from the rifle's own value entity. The armory has to
    // recognise the rifle by it, and the same entity is expected in the signal to the shop.
    User->Offers().AddOffer(
        std::make_shared<CDynamicOffer>("Rifle", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
                                        ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd25),
                                        IOffer::CRewards{ServerData::CTagValueEntity::CreateNew(rifle.ValueEntity())}, "WeaponOffer", "",
                                        std::nullopt, 0, 1, 1, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Shop,
                                        std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::WeaponOffer}, 6 * MorvikTest::Hour));
    std::vector<CGoToShopData> goTos;
    // The handler writes into a local vector, so the subscription is dropped again before the
    // vector goes.
    auto seen = Player.Bus.Subscribe<CGoToShopSignal>([&goTos](const CGoToShopSignal& signal) { goTos.push_back(signal.Data()); });
    Select(EWeaponId::Hero_M101, 1);
    // This same rifle is sold directly when no offer holds it; the offer replaces the buy button
    // with the one that leads to the store.
    EXPECT_FALSE(Shown("Purchase/BuySlot/Buy"));
    ASSERT_TRUE(Shown("Purchase/GoTo"));
    EXPECT_EQ(TextAt("Purchase/GoTo/Label"), "SEE OFFER");
    Tap(WindowCentre(Object("Purchase/GoTo")));
    Seconds(0.5f);
    Player.Bus.Unsubscribe(seen);
    ASSERT_EQ(goTos.size(), 1u);
    EXPECT_EQ(goTos[0].Source, EGotoDataSource::Armoury);
    EXPECT_EQ(goTos[0].StoreCategory, EStoreCategory::Gold);
    EXPECT_EQ(goTos[0].SpecialOfferEntity, rifle.ValueEntity());
    // The streamed text is evaluated only if the check fails, so front() is not called on the
    // empty vector.
    EXPECT_TRUE(Tooltips.empty()) << Tooltips.front();
}

TEST_F(CWeaponPanelTest, AGoldRifleBoughtUnderTheUpgradedVariantComesWithTheNextMissionsUpgrades)
{
    // Set before the purchase, which is when the variant has to count.
    Player.Remote.Overrides[ERemoteConfigKey::WeaponForHcObtainUpgradedVariant] = "1";
    // On to a boss of the second world, whose gold rifle is for sale there: a boss asks one step more than the normal
    // mission before it.
    auto& campaign = User->PlayModes().GetCampaign();
    // Wins one mission per pass until the next one is a boss mission beyond the first world. While
    // the campaign is still in the first world the next mission's type is not looked at, so the
    // bosses there do not end the loop.
    while (campaign.LastPlayedChapterId() == ServerData::EChapterId::Chapter1 ||
           campaign.GetNextCampaignMission()->Type() != ServerData::EMissionType::Bosses)
    {
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    // Read before buying, because the purchase is measured against what the next mission asks at
    // that moment.
    const auto required = campaign.GetNextCampaignMission()->GetRequiredWeaponUpgrades(Player.Tables.Weapons.Tiers(),
                                                                                       ServerData::CWeaponUpgradesPriceManager());
    // With nothing required, the loop at the end would check nothing and the test would pass
    // without proof.
    ASSERT_FALSE(required.empty());
    // The wins opened the second world behind the panel's back; the list has to be rebuilt before
    // its rifle can be bought.
    Panel().Repaint();
    Select(EWeaponId::M1903Springfield, 2);
    ASSERT_TRUE(Shown("Purchase/BuySlot/Buy"));
    User->OwnedValueEntities().Add(ServerData::CConsumableValueEntity::HardCurrency(500), EEntityModificationSource::Generated, "test");
    Tap(WindowCentre(Object("Purchase/BuySlot/Buy")));
    Seconds(1.5f);
    const auto rifle = Weapons().GetWeapon(EWeaponId::M1903Springfield, 2);
    ASSERT_NE(rifle, nullptr);
    for (const auto& [part, upgrades] : required)
    {
        // Upgrades count from 0 and levels from 1: two required upgrades mean that level 3 must be
        // reached.
        EXPECT_TRUE(rifle->IsPartLevelReached(part, upgrades + 1)) << EnumName(part);
    }
}

TEST_F(CWeaponPanelTest, EquippingMovesTheRibbonAndTheEquippedRifleOnlySaysSo)
{
    Own(EWeaponId::AWM);
    Select(EWeaponId::AWM, 1);
    // Owning the rifle did not equip it, so the button still offers to.
    EXPECT_EQ(TextAt("Owned/EquipSlot/Equip/Label"), "EQUIP");
    Tap(WindowCentre(Object("Owned/EquipSlot/Equip")));
    Seconds(1);
    EXPECT_EQ(Weapons().EquippedWeapon()->Id(), EWeaponId::AWM);
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::AWM);
    EXPECT_EQ(TextAt("Owned/EquipSlot/Equip/Label"), "EQUIPPED");
    // The previous rifle's card has to be in view still for its ribbon to be read.
    ASSERT_NE(Card(EWeaponId::Kar98, 1), nullptr);
    EXPECT_EQ(Card(EWeaponId::Kar98, 1)->Object().FindPath("Ribbon/Text")->RequireComponent<CUiText>().Text(), "OWNED");
    // The same button again, now on the equipped rifle: it raises the tooltip and changes nothing.
    Tap(WindowCentre(Object("Owned/EquipSlot/Equip")));
    Frames(2);
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.WeaponAlreadyEquipped"});
    // The upgrade opens with its tutorial; until then it only says so.
    EXPECT_EQ(TextAt("Owned/UpgradeSlot/Upgrade/Label"), "<sprite name=\"icons/lock\">UPGRADE");
    // Counts the calls of the upgrade action, which tells a tap that opened the upgrade from one
    // that just raised a tooltip.
    int opened = 0;
    Panel().SetUpgradeButtonClickAction([&opened](EWeaponId, int) { ++opened; });
    Tap(WindowCentre(Object("Owned/UpgradeSlot/Upgrade")));
    Frames(2);
    EXPECT_EQ(Tooltips.back(), "Tutorial.NotAvailableYet");
    EXPECT_EQ(opened, 0);
    // No Repaint follows, so the button has to look at the tutorial's state when it is tapped.
    User->Progress().Tutorial().SetCompleted(ServerData::ETutorialType::WeaponUpgrade);
    Tap(WindowCentre(Object("Owned/UpgradeSlot/Upgrade")));
    Frames(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(CWeaponPanelTest, UpgradingARifleThatIsNotEquippedKeepsItSelected)
{
    Own(EWeaponId::AWM);
    Select(EWeaponId::AWM, 1);
    // Upgrades the part on the rifle itself and not through the panel, so the panel learns of it
    // from the change to the player's rifles.
    Weapons().GetWeapon(EWeaponId::AWM, 1)->UpgradePart(EWeaponPartType::Barrel);
    Seconds(1);
    // The list, the button panel and the info panel each report a selection of their own, and the
    // three must still agree.
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::AWM);
    EXPECT_EQ(Panel().SelectedWeapon(), std::make_pair(EWeaponId::AWM, 1));
    EXPECT_EQ(Find<CWeaponInfoPanel>().SelectedWeapon(), std::make_pair(EWeaponId::AWM, 1));
    // Any other change of the player's rifles goes back to the equipped one.
    Own(EWeaponId::Hero_M101);
    Seconds(1);
    EXPECT_EQ(List().SelectedWeaponId(), EWeaponId::Kar98);
}

TEST_F(CWeaponPanelTest, SelectingAnEventRifleMarksTheHeadshotEventsRifleRewardSeenAndClearsItsBadge)
{
    auto& prizes = Player.Get<CHeadshotManiaPrizeManager>();
    // The headshot event's rifles come in the player's tier, as the event's prize does.
    Weapons().AddDynamicWeapon(EWeaponId::NeoMorvikRed, 1, false);
    Panel().Repaint();
    Seconds(1);
    // The badge must be on to begin with, or its absence at the end would prove nothing.
    ASSERT_TRUE(prizes.CanShowMarkerForClaimedWeaponReward());
    const auto& entries = List().Entries();
    // Found by its event flag and not by its id, as the rule under test concerns event rifles in
    // general.
    const auto event = std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry->IsEventWeapon; });
    ASSERT_NE(event, entries.end());
    const EWeaponId id = (*event)->WeaponId;
    const int tier = (*event)->Tier;
    Select(id, tier);
    auto* card = Card(id, tier);
    ASSERT_NE(card, nullptr);
    // Select has brought the card into view, so the tap lands on it.
    Tap(WindowCentre(card->Object()));
    Seconds(1);
    EXPECT_FALSE(prizes.CanShowMarkerForClaimedWeaponReward());
    EXPECT_EQ(card->GetMarkerCount(), 0);
    // An unseen reward badges every event rifle.
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::SeenHeadshotEventWeaponReward, false);
    // The count follows the variable at once, with no Repaint and no frame in between.
    EXPECT_EQ(card->GetMarkerCount(), 1);
}

TEST_F(CWeaponPanelTest, TheHeadshotEventsPrizeRifleLeadsToTheEventWhileItRunsAndToTheQueueAfter)
{
    auto& event = Player.Get<CHeadshotManiaEventHandler>();
    // Ten wins and then a tick are what bring the event into being; the prize is fetched after
    // both.
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 10);
    event.Tick(1);
    const auto* prize = event.TryGetRewardWeaponConfig();
    ASSERT_NE(prize, nullptr);
    std::vector<EMenuId> opened;
    Player.Bus.Subscribe<COpenMenuSignal>([&opened](const COpenMenuSignal& signal) { opened.push_back(signal.MenuId); });
    Panel().Repaint();
    Seconds(1);
    const auto& entries = List().Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [prize](const auto& e) { return e->WeaponId == prize->Id(); });
    ASSERT_NE(entry, entries.end()) << "the prize rifle is listed while the event runs";
    EXPECT_TRUE((*entry)->IsEventWeapon);
    // Its dot in the row over the cards stands out in the event's colour beside a rifle's of its own state, selected
    // or not.
    const auto dot = [this](std::size_t index)
    { return List().MarkersManager().Markers().at(index)->Object().RequireComponent<Platform::CUiImage>().Color(); };
    // Two ordinary rifles are needed: one to hold the selection while the prize's dot is
    // unselected, the other to be compared with it.
    std::vector<std::size_t> plain;
    for (std::size_t i = 0; i < entries.size() && plain.size() < 2; ++i)
    {
        if (!entries[i]->IsEventWeapon && !entries[i]->IsOfferOnly)
        {
            plain.push_back(i);
        }
    }
    ASSERT_EQ(plain.size(), 2u);
    // An entry's sort index is also the index of its dot in the marker row.
    const auto prizeDot = static_cast<std::size_t>((*entry)->SortIndex);
    // Selecting the first ordinary rifle leaves both the prize and the second ordinary rifle
    // unselected, so their colours differ by kind and not by selection.
    Select(entries[plain[0]]->WeaponId, entries[plain[0]]->Tier);
    EXPECT_NE(dot(prizeDot), dot(plain[1])) << "both unselected";
    Select(prize->Id(), (*entry)->Tier);
    // Kept as a value, because one dot is selected at a time: by the time the ordinary rifle's
    // selected colour can be read, the prize's dot has changed back.
    const Platform::SColor selectedPrize = dot(prizeDot);
    Select(entries[plain[1]]->WeaponId, entries[plain[1]]->Tier);
    EXPECT_NE(selectedPrize, dot(plain[1])) << "both selected";
    Select(prize->Id(), (*entry)->Tier);
    ASSERT_TRUE(Shown("Purchase/GoTo"));
    // The button names the event as the won mission's table does.
    EXPECT_EQ(TextAt("Purchase/GoTo/Label"), "WIN IT IN HEADSHOT MANIA");
    Tap(WindowCentre(Object("Purchase/GoTo")));
    Seconds(0.5f);
    // The event moves on while the button stays as it is. With no Repaint before the second tap,
    // the button must choose its menu from the state at the tap.
    event.HeadshotMania().SetEventState(EHeadshotManiaEventState::InQueue);
    Tap(WindowCentre(Object("Purchase/GoTo")));
    Seconds(0.5f);
    // The order matters: the running event's menu first, then the queue's.
    EXPECT_EQ(opened, (std::vector<EMenuId>{EMenuId::HeadshotEventMenu, EMenuId::HeadshotQueueMenu}));
    EXPECT_TRUE(Tooltips.empty()) << Tooltips.front();
    // This scene has neither event menu to open.
    EXPECT_EQ(Errors.Count("No menu reference with id"), 2);
    // The two errors were expected and have been counted, so the log is emptied.
    Errors.Clear();
}

/// A live event of that kind running now, its last milestone the rifle, as the server schedules one.
std::string RunLiveEvent(MorvikTest::CPlayerWorld& player, ServerData::ELiveEvent kind, ServerData::EValueEntity rifle)
{
    // The override alone does not announce itself; the signal on the next line tells listeners
    // that the remote settings have arrived.
    player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    player.Bus.Send(CRemoteConfigFetchedSignal{});
    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
    player.Connect(now);
    std::vector<ServerData::CLiveEventProgressRewardDto> rewards;
    // The milestones are in order: cash at index 0, the rifle at index 1. A test claims the rifle
    // by that index.
    rewards.emplace_back(100, std::make_shared<ServerData::CConstantRewardGeneratorDto>(
                                  std::make_shared<ServerData::CConsumableValueEntityDto>(ServerData::EValueEntity::SoftCurrency, 500)));
    rewards.emplace_back(
        200, std::make_shared<ServerData::CConstantRewardGeneratorDto>(std::make_shared<ServerData::CTagValueEntityDto>(rifle)));
    // The four times are two days and one day ago, then six and nine days ahead. The third is what
    // a countdown of "6d" reads from, and moving the clock on by ten days passes the last.
    const ServerData::CLiveEventDto event(kind, 1, 0, now - 2 * MorvikTest::Day, now - MorvikTest::Day, now + 6 * MorvikTest::Day,
                                          now + 9 * MorvikTest::Day, std::move(rewards));
    // The id is derived from the event, goes into the schedule and is returned, so that the caller
    // can claim rewards of this very event.
    const std::string id = ServerData::CLiveEventExtensions::GetInstanceId(event);
    const ServerData::CLiveEventsDto schedule(std::vector<ServerData::CLiveEventDto>{event}, std::vector<ServerData::CLiveEventDataDto>{},
                                              std::vector<ServerData::CLiveEventDataDto>{}, id);
    player.Get<CUserLiveEvents>().Sync(&schedule);
    return id;
}

TEST_F(CWeaponPanelTest, ALiveEventsRifleIsListedUntilClaimedAndItsButtonLeadsToTheEventThatRunsNow)
{
    // Rifle and Tag name the same rifle in two enums: the list is searched by the one, the event's
    // reward is built from the other.
    struct SCase
    {
        ServerData::ELiveEvent Event;
        EWeaponId Rifle;
        ServerData::EValueEntity Tag;
        const char* Button;
    };
    // Both cases run in the same world one after the other, so a pass must end with its event over
    // or the next would start with an event running.
    for (const SCase& c : {SCase{ServerData::ELiveEvent::ChristmasEvent, EWeaponId::Reindeer_Reaper,
                                 ServerData::EValueEntity::Reindeer_Reaper, "WIN IT IN WINTER EVENT"},
                           SCase{ServerData::ELiveEvent::BlacklistEvent, EWeaponId::SRK_Nightfall, ServerData::EValueEntity::SRK_Nightfall,
                                 "WIN IT IN BLACKLIST"}})
    {
        SCOPED_TRACE(Platform::EnumName(c.Event));
        // Repaints before it looks, since events start and their rewards are claimed without the
        // panel being told by the test.
        auto listed = [this, &c]
        {
            Panel().Repaint();
            Seconds(1);
            const auto& entries = List().Entries();
            return std::ranges::any_of(entries, [&c](const auto& entry) { return entry->WeaponId == c.Rifle; });
        };
        // The starting point for the case: without its event the rifle is missing from the list.
        EXPECT_FALSE(listed()) << "no event runs";
        const std::string id = RunLiveEvent(Player, c.Event, c.Tag);
        ASSERT_TRUE(listed());
        std::vector<EMenuId> menus;
        std::vector<ServerData::EContractType> tabs;
        auto menusSeen = Player.Bus.Subscribe<COpenMenuSignal>([&menus](const COpenMenuSignal& signal) { menus.push_back(signal.MenuId); });
        auto tabsSeen = Player.Bus.Subscribe<COpenContractsMenuSignal>(
            [&tabs](const COpenContractsMenuSignal& signal)
            {
                EXPECT_TRUE(signal.IsLiveEventGoto);
                tabs.push_back(signal.ContractType);
            });
        // The event's rifle follows the campaign, so its card is looked for at the tier of the
        // last unlocked chapter and not at a fixed one.
        const int tier = User->PlayModes().GetCampaign().GetLastUnlockedChapterTier();
        Select(c.Rifle, tier);
        ASSERT_TRUE(Shown("Purchase/GoTo"));
        EXPECT_EQ(TextAt("Purchase/GoTo/Label"), c.Button);
        // Only the blacklist event's rifle carries the event's countdown over its button.
        const bool blacklist = c.Event == ServerData::ELiveEvent::BlacklistEvent;
        EXPECT_EQ(Shown("Purchase/BlacklistTimer"), blacklist);
        if (blacklist)
        {
            EXPECT_NE(TextAt("Purchase/BlacklistTimer").find("6d"), std::string::npos) << TextAt("Purchase/BlacklistTimer");
        }
        Tap(WindowCentre(Object("Purchase/GoTo")));
        Seconds(0.5f);
        // Both handlers write into vectors that live for one pass; left subscribed, they would
        // write into dead ones during the next.
        Player.Bus.Unsubscribe(menusSeen);
        Player.Bus.Unsubscribe(tabsSeen);
        // The blacklist event has a menu of its own, while the other event opens as a tab of the
        // contracts menu. Each branch also checks that the other route stayed unused.
        if (c.Event == ServerData::ELiveEvent::BlacklistEvent)
        {
            EXPECT_EQ(menus, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});
            EXPECT_TRUE(tabs.empty());
        }
        else
        {
            EXPECT_TRUE(menus.empty());
            EXPECT_EQ(tabs, std::vector<ServerData::EContractType>{ServerData::EContractType::LiveEvent});
        }
        EXPECT_TRUE(Tooltips.empty()) << Tooltips.front();

        // Claimed, the rifle is the player's to find among those owned, not the event's to offer.
        Player.Get<CUserLiveEvents>().SetProgressRewardClaimState(id, 1, true);
        // Index 1 in the claim above is the second milestone, the one at 200 that gives the rifle.
        EXPECT_FALSE(listed());
        // The event's last chance runs out before the next one starts.
        Player.Advance(10 * MorvikTest::Day);
        // A whole interval of ticks is run, so work done once per interval comes round wherever
        // the count stood before.
        for (int tick = 0; tick < CUserLiveEvents::TickInterval; ++tick)
        {
            Player.Get<CUserLiveEvents>().Tick();
        }
        // Fatal, because an event still active here would spoil the next case from its first
        // check.
        ASSERT_FALSE(Player.Get<CUserLiveEvents>().ActiveEvent());
    }
    // Neither scene nor test has the event menus to open.
    Errors.Clear();
}

TEST_F(CWeaponPanelTest, InNewGamePlusOnlyTheCurrentCyclesEntryOfARifleIsForSale)
{
    auto& newGamePlus = Player.Get<CNewGamePlusProvider>();
    newGamePlus.IncrementCycle();
    Panel().Repaint();
    Seconds(1);
    // Turns the first world's tier into the tier it has in the current cycle, which is where the
    // rifle is now sold.
    const int currentTier = newGamePlus.GetDisplayTier(1);
    // Both entries of the rifle are in the list; this is the earlier cycle's, which names the new
    // tier instead of selling.
    Select(EWeaponId::Hero_M101, 1);
    EXPECT_FALSE(Shown("Purchase/BuySlot/Buy"));
    EXPECT_EQ(TextAt("Purchase/Requirement/Text"), Platform::Format("Now sold at tier {0}", currentTier));
    Select(EWeaponId::Hero_M101, currentTier);
    EXPECT_TRUE(Shown("Purchase/BuySlot/Buy"));
}

TEST_F(CWeaponPanelTest, ASaleRibbonShowsOnlyWhereThePanelSellsTheRifleAtItsDiscount)
{
    // With the calendar on the armory lists its rifle. Boss missions cleared in the first two worlds put their gold
    // rifles on sale, the first world's being the one the calendar gives on its second day; the third world's is
    // marked down too, as the price rule knows no worlds ahead, but cannot be bought yet.
    Player.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
    // The campaign has to leave the first world, or the second world's rifle could not be sold
    // below.
    auto& campaign = User->PlayModes().GetCampaign();
    while (campaign.LastPlayedChapterId() == ServerData::EChapterId::Chapter1)
    {
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    for (const auto id : {ServerData::EChapterId::Chapter1, ServerData::EChapterId::Chapter2, ServerData::EChapterId::Chapter3})
    {
        // Boss missions are marked complete directly, without playing up to them, which is how the
        // third world's can be cleared while that world is still locked.
        for (const auto& mission : User->PlayModes().GetCampaign().GetChapter(id)->GetMissions(ServerData::EMissionType::Bosses))
        {
            mission->SetComplete(true);
        }
    }
    auto& prices = Resolve<CWeaponsModifierPriceManager>();
    // The discounts are asserted first. A missing ribbon then has to come from the panel not
    // selling the rifle, and not from there being no discount.
    ASSERT_TRUE(prices.HasDiscount(EWeaponId::AWM));
    ASSERT_TRUE(prices.HasDiscount(EWeaponId::M1903Springfield));
    // Where the card shows its ribbon the panel must show the price with its discount, and nowhere else.
    auto expectCardAgreesWithPanel = [this](EWeaponId id, int tier, bool sold)
    {
        SCOPED_TRACE(Platform::Format("{0} at tier {1}", EnumName(id), tier));
        Select(id, tier);
        auto* card = Card(id, tier);
        ASSERT_NE(card, nullptr);
        // Ribbon and buy button are held to the same value, so a card that promises a sale the
        // panel does not make fails here.
        EXPECT_EQ(card->Object().FindPath("Sale")->ActiveSelf(), sold);
        EXPECT_EQ(Shown("Purchase/BuySlot/Buy"), sold);
    };
    Panel().Repaint();
    Seconds(1);
    // Marked down, but the calendar gives it: no ribbon, and the reward's day where the price
    // would be.
    expectCardAgreesWithPanel(EWeaponId::AWM, 1, false);
    EXPECT_EQ(TextAt("Purchase/Requirement/Text"), "Daily reward of day 2");
    // The one case of the three that is sold: discounted, its world reached, and not the
    // calendar's.
    expectCardAgreesWithPanel(EWeaponId::M1903Springfield, 2, true);
    ASSERT_TRUE(prices.HasDiscount(EWeaponId::SPR300));
    // Discounted as well, but its world is not unlocked yet.
    expectCardAgreesWithPanel(EWeaponId::SPR300, 3, false);

    // In the next cycle the earlier cycle's entry is no longer sold.
    auto& newGamePlus = Player.Get<CNewGamePlusProvider>();
    // The same rifle at the same tier was on sale a moment ago; the new cycle alone makes the
    // difference.
    newGamePlus.IncrementCycle();
    Panel().Repaint();
    Seconds(1);
    expectCardAgreesWithPanel(EWeaponId::M1903Springfield, 2, false);
    EXPECT_EQ(TextAt("Purchase/Requirement/Text"), Platform::Format("Now sold at tier {0}", newGamePlus.GetDisplayTier(2)));
}

TEST_F(CWeaponPanelTest, TheExplosiveAmmoTabSlidesInBesideARifleWithTheBonusAndOutAgain)
{
    auto& tab = Object("BonusTab").RequireComponent<CPermanentBonusInfoTab>();
    // The equipped rifle is selected at the start and carries no such bonus, so the tab begins out
    // of sight.
    EXPECT_FALSE(tab.IsVisible());
    // No listed rifle carries the bonus yet: the event's rifle is chosen as a go-to would.
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::DetonatorX33, 1));
    Seconds(1);
    EXPECT_TRUE(tab.IsVisible());
    EXPECT_TRUE(tab.Object().ActiveSelf());
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::Kar98, 1));
    Frames(3);
    // Taken over half-way, the switch leaves the tab as the rifle wants it.
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::DetonatorX33, 1));
    Seconds(1);
    EXPECT_TRUE(tab.IsVisible());
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::Kar98, 1));
    Seconds(1);
    // After the two switches above, one of them cut short, the tab still has to follow the rifle
    // chosen last.
    EXPECT_FALSE(tab.IsVisible());
    EXPECT_EQ(Panel().ActivePanel(), EArmoryButtonsPanelType::OwnedPanel);
}

TEST_F(CWeaponPanelTest, ARifleThatFollowsTheCampaignNamesItsTierAndAFixedTierRifleDoesNot)
{
    // This rifle is not in a new player's list, so it is chosen by signal and not by scrolling to
    // a card. The name needs one frame to follow.
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::DragunovGolden, 3));
    Frame();
    const auto& name = Find<CWeaponInfoPanel>().NameText();
    EXPECT_TRUE(name.ends_with(" TIER 3")) << name;
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::Hero_M101, 1));
    Frame();
    EXPECT_EQ(Find<CWeaponInfoPanel>().NameText(), "TITAN");
}

TEST_F(CWeaponPanelTest, TheArmoryClosingMidSwitchEndsItsAnimationsQuietly)
{
    // The switches' waits end with their panels, once the parts they would put at rest have gone.
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::DragunovGolden, 3));
    // One frame is enough to start the switch and far too little to finish it, so the scene goes
    // while its animations are running.
    Frame();
    CObject* root = &Panel().Object();
    // Climbs to the topmost object, so that destroying it takes the whole scene along, both weapon
    // panels included.
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->Destroy();
    // The frame after the destruction gives waits that are still pending their chance to run; one
    // that touched a destroyed part would show up in the log.
    Frame();
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

TEST_F(CWeaponPanelTest, AScrollHoldsTouchesBackUntilItsLastOverlapEndsAndLetsGoQuietlyWhenTheSceneGoesFirst)
{
    auto& events = Find<OrvaneEngine::CEventSystem>();
    // The second scroll begins one frame into the first. Input must stay locked until both are
    // over, so the end of the overtaken one may not release it early.
    List().ScrollToWeaponCard(EWeaponId::AWM, 1);
    Frame();
    List().ScrollToWeaponCard(EWeaponId::M1903Springfield, 2);
    EXPECT_TRUE(events.IsInputLocked());
    Seconds(2);
    EXPECT_FALSE(events.IsInputLocked());

    // The event system goes before the list, mid-scroll, as a scene's teardown may take them.
    List().ScrollToWeaponCard(EWeaponId::Hero_M101, 1);
    // Without a lock held at this point, the rest would not test letting go of one.
    ASSERT_TRUE(events.IsInputLocked());
    // The reference must not be used after this line: the list is left holding a lock on an event
    // system that no longer exists.
    events.Object().Destroy();
    CObject* root = &Panel().Object();
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->Destroy();
    Frame();
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

TEST_F(CWeaponPanelTest, QuickSelectionsEndWithTheLastRiflesLevelAtRest)
{
    // The upgrade gives this rifle level 2, which tells its text apart from that of a rifle
    // without upgrades.
    Own(EWeaponId::AWM);
    Weapons().GetWeapon(EWeaponId::AWM, 1)->UpgradePart(EWeaponPartType::Barrel);
    Seconds(1);
    // The two selections are one frame apart, so the switch to the first rifle is overtaken before
    // it can settle.
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::Kar98, 1));
    Frame();
    Player.Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::AWM, 1));
    Seconds(1);
    auto& level = Find<CWeaponInfoLevelPanel>();
    // Levels count from 1, so one upgrade reads as level 2 and the top level is one more than the
    // number of upgrades: with 40 of them the text would be "2/41".
    const int total = Player.Tables.Weapons.Tiers().GetWeaponPartsConfig(1).GetCountUpgrades();
    EXPECT_EQ(level.Object().FindPath("Content/Value")->RequireComponent<CUiText>().Text(), Platform::Format("2/{0}", total + 1));
    // Full alpha and a y of 0 are the resting state; an overtaken animation that still had a say
    // would leave the content faded or shifted.
    EXPECT_EQ(level.Object().FindPath("Content")->RequireComponent<CCanvasGroup>().Alpha(), 1);
    EXPECT_EQ(level.Object().FindPath("Content")->RequireComponent<CRectTransform>().AnchoredPosition().y, 0);
}

TEST_F(CWeaponPanelTest, OneStatDescriptionIsOpenAtATimeAndEachClosesByItself)
{
    auto cards = Find<CWeaponInfoPanel>().Object().GetComponentsInChildren<CWeaponStatCard>(false);
    // One card for each stat. The indices 0 and 3 used below stand for any two different cards.
    ASSERT_EQ(cards.size(), 6u);
    cards[0]->ToggleDescription();
    Frames(2);
    EXPECT_TRUE(cards[0]->IsDescriptionOpen());
    // Opening the second description is what closes the first: no one toggles the first card
    // again.
    cards[3]->ToggleDescription();
    Seconds(0.5f);
    EXPECT_FALSE(cards[0]->IsDescriptionOpen());
    EXPECT_TRUE(cards[3]->IsDescriptionOpen());
    Shot("armory_weapons_description");
    // With the half second before, the description has been open for eleven seconds and must have
    // closed without a tap.
    Seconds(10.5f);
    EXPECT_FALSE(cards[3]->IsDescriptionOpen());
}

TEST_F(CWeaponPanelTest, TheMarkerRowSurvivesShrinkingBelowItsSelectedDot)
{
    auto& markers = List().MarkersManager();
    markers.RefreshMarkers(10);
    markers.SetSelected(9);
    // The selected index 9 no longer exists in a row of three. The next selection must not reach
    // for the old dot to unselect it.
    markers.RefreshMarkers(3);
    EXPECT_NO_THROW(markers.SetSelected(1));
    Frames(2);
    EXPECT_EQ(markers.SelectedIndex(), 1);
    EXPECT_EQ(markers.Count(), 3);
}

TEST(ArmoryWeaponsMaths, TheMarkerRowSlidesInProportionAndTheListScrollsTheCardToTheMiddle)
{
    struct SCase
    {
        float Row, Frame;
        int Index, Count;
        float Offset;
    };
    // The row slides by its overhang times index / (count - 1): a row of 2000 in a frame of 1000
    // overhangs by 1000, so index 5 of 11 gives 5 / 10 * 1000 = 500. A row narrower than its frame
    // stays at 0, and so does a single dot, where count - 1 would be zero.
    for (const SCase c : {SCase{500, 1000, 3, 10, 0}, SCase{2000, 1000, 0, 11, 0}, SCase{2000, 1000, 10, 11, 1000},
                          SCase{2000, 1000, 5, 11, 500}, SCase{2000, 1000, 0, 1, 0}})
    {
        EXPECT_FLOAT_EQ(CArmoryWeaponsMarkersManager::RowOffset(c.Row, c.Frame, c.Index, c.Count), c.Offset) << c.Index << "/" << c.Count;
    }
    // A card near an end cannot reach the middle, so the offset stays between 0 and the content
    // less the view: the first card gives 0, and the other two stop at 1575 - 1000 = 575 and 2000
    // - 1000 = 1000.
    EXPECT_FLOAT_EQ(CArmoryWeaponsViewList::ScrollOffset(0, 15, 1000, 3000), 0);
    EXPECT_FLOAT_EQ(CArmoryWeaponsViewList::ScrollOffset(2, 15, 1000, 1575), 575);
    EXPECT_FLOAT_EQ(CArmoryWeaponsViewList::ScrollOffset(9, 15, 1000, 2000), 1000);
}

TEST_F(CWeaponPanelTest, ShowingTheChaptersRifleAtItsDiscountTakesTheMapsMarkerAwayAndNoOtherRifleDoes)
{
    auto& campaign = User->PlayModes().GetCampaign();
    // Stops as soon as the campaign is in the second world, whose rifle then becomes the
    // chapter's.
    while (campaign.LastPlayedChapterId() == ServerData::EChapterId::Chapter1)
    {
        MorvikTest::WinCampaignMissions(campaign, 1);
    }
    for (const auto& mission : campaign.GetChapter(ServerData::EChapterId::Chapter2)->GetMissions(ServerData::EMissionType::Bosses))
    {
        // Clearing the world's boss missions is what puts its gold rifle at a discount.
        mission->SetComplete(true);
    }
    const auto* chapterWeapon = Resolve<CWeaponPropagationHelper>().GetCurrentWeaponForChapter();
    ASSERT_NE(chapterWeapon, nullptr);
    // These checks fix the setting: the chapter's rifle is the one selected below, and it is
    // discounted.
    ASSERT_EQ(chapterWeapon->Id(), EWeaponId::M1903Springfield);
    ASSERT_TRUE(Resolve<CWeaponsModifierPriceManager>().HasDiscount(EWeaponId::M1903Springfield));
    int refreshes = 0;
    // Counts the requests to redraw the map's markers, so the test sees the map being told and not
    // just the variable changing.
    Player.Bus.AddTaskHandler<CMapTabContentRefreshMarkersTask>([&refreshes](const CMapTabContentRefreshMarkersTask&) { ++refreshes; });
    // Reads the variable afresh on each call; GetOrCreate makes it if it is missing, so there is a
    // value to read in either case.
    auto marker = [this]
    { return User->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue(); };
    // Switched on by hand before the panel repaints, so that its going off can be put down to a
    // selection.
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
    Panel().Repaint();
    Seconds(1);

    // Another rifle that is for sale comes first, to show that selecting just any rifle leaves the
    // marker alone.
    Select(EWeaponId::Hero_M101, 1);
    EXPECT_TRUE(marker());
    Select(EWeaponId::M1903Springfield, 2);
    ASSERT_TRUE(Shown("Purchase/BuySlot/Buy"));
    EXPECT_FALSE(marker());
    // One request in total: the other rifle caused none, and the chapter's rifle caused it once.
    EXPECT_EQ(refreshes, 1);
}

} // namespace

} // namespace ArmoryWeaponsTests
