/*
 * Offers go in and painted pop-up content comes out: the fixture loads background, title and
 * content onto one table, hands offers to the instantiator, then reads back the layout, the
 * visible cards and the sources of flying rewards. Show is the usual path: it repaints, runs a
 * frame and returns the current content, which replaces the content shown before it. Title and
 * background are repainted directly on their own components, while the countdown text and the
 * colour parsing are checked without an offer. Expected errors are counted and then forgotten, so
 * the next case can expect the same message exactly once again.
 */
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/ColoredOfferBackground.h"
#include "data/values/offers/ColoredOfferTitleBackground.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "data/values/offers/StandardOfferTitle.h"
#include "data/weapons/EWeaponId.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/popupoffer/NoAdsPopUpOfferContent.h"
#include "game/ui/popupoffer/OfferColor.h"
#include "game/ui/popupoffer/OfferCountdownTextProvider.h"
#include "game/ui/popupoffer/OfferPopUpVisualSettings.h"
#include "game/ui/popupoffer/PopUpEntitiesOfferContent.h"
#include "game/ui/popupoffer/PopUpOfferContentInstantiator.h"
#include "game/ui/popupoffer/VisualPopUpOfferBackground.h"
#include "game/ui/popupoffer/VisualPopUpOfferTitle.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <filesystem>

namespace PopUpOfferContentTests
{

using namespace GameUiTests;
using ServerData::EValueEntity;

// Builds a reward with a count. The layout test tells weapons from currencies by entity type, so a
// reward made here is treated as a currency and takes a slot behind the weapon.
std::shared_ptr<ServerData::IValueEntity> Amount(EValueEntity id, int count)
{
    return ServerData::CConsumableValueEntity::CreateNew(id, count);
}

// Builds a tag value, which has an id and no count. Rifles are made this way, and so is NoAds,
// which the no-ads tests pass together with the NoAdsPack tag.
std::shared_ptr<ServerData::IValueEntity> Weapon(EValueEntity id)
{
    return ServerData::CTagValueEntity::CreateNew(id);
}

// Rewards and tags are all that varies between these offers. They carry no expiry and no visual,
// so showing one says nothing about title or background; those have tests of their own. Tests that
// expect the no-ads content pass the NoAdsPack tag here.
std::shared_ptr<CDynamicOffer> Offer(IOffer::CRewards rewards, std::vector<ServerData::EOfferTag> tags = {})
{
    return std::make_shared<CDynamicOffer>("offer", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd5), nullptr,
                                           std::move(rewards), "PopUpOffer", "", std::nullopt, 0, std::nullopt, std::nullopt, false,
                                           nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Popup, std::move(tags), std::nullopt);
}

/// The shipped middle and title strip of an offer pop-up on a slate table, as the pop-up menu includes them.
class CPopUpOfferContentTest : public CGameUiTest
{
protected:
    // The argument is glued on right behind the offer_content include at the end of the scene, so
    // it has to be YAML that continues that entry, at the same indentation as its include key.
    explicit CPopUpOfferContentTest(const std::string& contentSet = "")
    {
        // These three rifles are the weapons the fixture gives a config. DragunovGolden_Offer is
        // left out, and the case of a weapon with no config depends on that, so adding it here
        // would change that case.
        for (const auto& [id, name] : {std::pair{ServerData::EWeaponId::AWM, "AWM"}, std::pair{ServerData::EWeaponId::Kar98, "Kar98"},
                                       std::pair{ServerData::EWeaponId::DragunovGolden, "DragunovGolden"}})
        {
            // The translation key and the sprite path come from the same name: AWM gets
            // Weapon.Name.AWM and weapons/AWM.
            Player.Resources.Weapons.Insert(id, {id, std::string("Weapon.Name.") + name, std::string("weapons/") + name});
        }
        // The borders are the parts of a sliced sprite that keep their size when it is stretched,
        // 32 on all four sides for card_frame. The strip and the badge have different borders
        // across and down.
        TestSupport::AddSpriteFolder(
            Ui.Sprites(), ContentPath("layouts/popupoffer/sprites"), "popupoffer/",
            {.Borders = {{"card_frame", vec4(32)}, {"count_badge", vec4(28, 26, 28, 26)}, {"title_strip", vec4(40, 30, 40, 30)}}});
        // Both anchors of the table meet at the centre of the canvas, so sizeDelta is its whole
        // size, 960 by 700. The title include is moved 90 units down by its override, and the
        // content comes last so that a set block can follow it.
        LoadScene("[]", R"(
  - name: Offer
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - name: Table
        components:
          - {type: CRectTransform, fields: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [960, 700]}}
          - {type: CUiImage, fields: {sprite: ui/panel, type: Sliced}}
        children:
          - include: popupoffer/offer_background
          - include: popupoffer/offer_title
            set:
              ".#CRectTransform": {anchoredPosition: [0, -90]}
          - include: popupoffer/offer_content
)" + contentSet);
    }

    CPopUpOfferContentInstantiator& Instantiator() const { return Find<CPopUpOfferContentInstantiator>(); }
    // The frame lets the layout settle before positions are read. The cast fits entity content
    // alone, so the no-ads tests call Repaint themselves. The returned reference belongs to the
    // content now shown and must not be used after another Show or Repaint, which replaces it.
    CPopUpEntitiesOfferContent& Show(std::shared_ptr<IOffer> offer)
    {
        Instantiator().Repaint(std::move(offer));
        Frame();
        return Platform::Cast<CPopUpEntitiesOfferContent>(*Instantiator().CurrentContent());
    }
    /// The template the content copies are made from, as shipped.
    CPopUpEntitiesOfferContent& EntitiesTemplate() const
    {
        // The template lives under Templates while the copy for an offer hangs under Holder, so a
        // check made here needs no offer to be shown.
        return Instantiator().Object().FindPath("Templates/EntitiesContent")->RequireComponent<CPopUpEntitiesOfferContent>();
    }
    // Turns the sources into ids in the order they come. The check inside is an EXPECT, so one
    // missing source is reported and the list is still complete for the caller to compare.
    static std::vector<EValueEntity> Sources(const std::vector<CRewardWithVisualSource>& sources)
    {
        std::vector<EValueEntity> ids;
        for (const auto& source : sources)
        {
            EXPECT_TRUE(source.Source) << "a flying reward starts from its card";
            ids.push_back(source.Entity->Id());
        }
        return ids;
    }
    // The ids come in offer order and not in slot order: with soft currency, AWM and hard currency
    // the rifle stays in the middle, although its card stands in the first slot.
    static std::vector<EValueEntity> Shown(const CPopUpEntitiesOfferContent& content)
    {
        std::vector<EValueEntity> ids;
        for (const auto* item : content.ActiveRewards())
        {
            ids.push_back(item->Entity()->Id());
        }
        return ids;
    }
    // Counts from the cards themselves instead of from ActiveRewards, so a card that stays visible
    // without a reward, or a listed reward whose card is hidden, changes the total.
    static int VisibleCards(const CPopUpEntitiesOfferContent& content)
    {
        int visible = content.WeaponCard().IsVisible() ? 1 : 0;
        for (const auto& card : content.RewardCards())
        {
            visible += card->IsVisible() ? 1 : 0;
        }
        return visible;
    }
};

// Works on the template alone. The weapon needs a slot of its own, so TwoRewardsAndWeapon is
// expected to have three holders, as many as ThreeRewards.
TEST_F(CPopUpOfferContentTest, TheShippedContentHasEveryLayoutWithItsSlotsAndTheColoursOfEveryCurrency)
{
    auto& content = EntitiesTemplate();
    const auto& layouts = Instantiator().Object().FindPath("Templates/EntitiesContent")->RequireComponent<CPopUpRewardsLayoutManager>();
    for (const auto& [layout, slots] :
         std::vector<std::pair<EPopUpOfferLayoutType, std::size_t>>{{EPopUpOfferLayoutType::OneReward, 1},
                                                                    {EPopUpOfferLayoutType::TwoRewards, 2},
                                                                    {EPopUpOfferLayoutType::ThreeRewards, 3},
                                                                    {EPopUpOfferLayoutType::FourRewards, 4},
                                                                    {EPopUpOfferLayoutType::OnlyWeapon, 1},
                                                                    {EPopUpOfferLayoutType::OneRewardAndWeapon, 2},
                                                                    {EPopUpOfferLayoutType::TwoRewardsAndWeapon, 3}})
    {
        SCOPED_TRACE(EnumName(layout));
        const auto* data = layouts.FindLayout(layout);
        // A missing layout has to end the test here, because the lines below read through the
        // pointer.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Holders.size(), slots);
        // No two slots of a layout on one spot, or two cards would stand on each other.
        for (std::size_t i = 0; i < data->Holders.size(); ++i)
        {
            // Starting at i + 1 compares each pair once: four holders give six comparisons, a
            // single holder gives none.
            for (std::size_t j = i + 1; j < data->Holders.size(); ++j)
            {
                EXPECT_NE(data->Holders[i]->AnchoredPosition(), data->Holders[j]->AnchoredPosition());
            }
        }
    }
    // Four cards match FourRewards, the layout with the most currencies; a fifth currency in an
    // offer finds no card.
    EXPECT_EQ(content.RewardCards().size(), 4u);
    // Every consumable a server offer may carry has its pair of colours.
    const auto& colours = Instantiator().Object().FindPath("Templates/EntitiesContent")->RequireComponent<COfferPopUpVisualSettings>();
    for (const auto& [id, name] : EnumEntries<EValueEntity>())
    {
        const int value = static_cast<int>(id);
        // Takes the values from HardCurrency up to, but not including, NoAds. This relies on the
        // numeric order of the enum: a new currency placed outside that range would not be checked
        // for colours.
        if (value >= static_cast<int>(EValueEntity::HardCurrency) && value < static_cast<int>(EValueEntity::NoAds))
        {
            EXPECT_NE(colours.GetColorSettings(id), nullptr) << name;
        }
    }
}

// The layout depends on how many currencies there are and whether a weapon is among them, not on
// where the weapon stands in the offer. For weapon_last the offer lists soft currency, hard
// currency, AWM, and the result is TwoRewardsAndWeapon with AWM in slot 0, soft currency in slot 1
// and hard currency in slot 2.
TEST_F(CPopUpOfferContentTest, TheLayoutFollowsTheNumberAndKindOfRewardsAndTheWeaponTakesTheFirstSlot)
{
    using enum EPopUpOfferLayoutType;
    struct SCase
    {
        const char* Name;
        IOffer::CRewards Rewards;
        EPopUpOfferLayoutType Layout;
    };
    // The names also end up in the names of the shots, so they have to stay unique and fit for a
    // file name. The amount 1250000 in four_rewards is the longest number that ExpectTextsFit has
    // to find room for here.
    const std::vector<SCase> cases{
        {"one_reward", {Amount(EValueEntity::HardCurrency, 250)}, OneReward},
        {"only_weapon", {Weapon(EValueEntity::AWM)}, OnlyWeapon},
        {"weapon_first", {Weapon(EValueEntity::AWM), Amount(EValueEntity::SoftCurrency, 15000)}, OneRewardAndWeapon},
        {"weapon_last",
         {Amount(EValueEntity::SoftCurrency, 15000), Amount(EValueEntity::HardCurrency, 120), Weapon(EValueEntity::AWM)},
         TwoRewardsAndWeapon},
        {"two_rewards", {Amount(EValueEntity::SoftCurrency, 25000), Amount(EValueEntity::HardCurrency, 300)}, TwoRewards},
        {"three_rewards",
         {Amount(EValueEntity::SoftCurrency, 25000), Amount(EValueEntity::HardCurrency, 300), Amount(EValueEntity::Energy, 20)},
         ThreeRewards},
        {"four_rewards",
         {Amount(EValueEntity::SoftCurrency, 1250000), Amount(EValueEntity::HardCurrency, 12345), Amount(EValueEntity::Energy, 20),
          Amount(EValueEntity::SkipIts, 5)},
         FourRewards},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto& content = Show(Offer(c.Rewards));
        // Stops at a wrong layout, since the slots looked up next belong to the expected one and
        // comparing positions with them would mean nothing.
        ASSERT_EQ(content.Layout(), c.Layout);
        const auto* slots = content.Object().RequireComponent<CPopUpRewardsLayoutManager>().FindLayout(c.Layout);
        ASSERT_NE(slots, nullptr);
        // The weapon in the first slot, the currencies after it in reward order.
        std::vector<IPopUpOfferLayoutItem*> items = content.ActiveRewards();
        // Holders is indexed by item further down, so there may be no more items than slots. This
        // check, together with the slot counts of the template test, keeps the index in range.
        ASSERT_EQ(items.size(), c.Rewards.size());
        std::vector<IPopUpOfferLayoutItem*> bySlot;
        // Two passes over the same list, weapons first and the rest second, put the weapon in
        // front and leave the currencies in their order: soft, hard, AWM becomes AWM, soft, hard.
        for (const bool weapons : {true, false})
        {
            for (auto* item : items)
            {
                if ((dynamic_cast<const ServerData::CTagValueEntity*>(item->Entity().get()) != nullptr) == weapons)
                {
                    bySlot.push_back(item);
                }
            }
        }
        items = bySlot;
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            // Each card's holder is compared with the layout's slot by position, so a card in the
            // wrong slot fails even when the right number of cards is visible.
            EXPECT_EQ(items[i]->Holder().AnchoredPosition(), slots->Holders[i]->AnchoredPosition()) << i;
        }
        EXPECT_EQ(VisibleCards(content), static_cast<int>(c.Rewards.size()));
        // The weapon is taken off the count because it gives no source: three rewards with a rifle
        // among them leave two.
        const std::size_t currencies = HasWeapon(c.Layout) ? c.Rewards.size() - 1 : c.Rewards.size();
        EXPECT_EQ(content.GetParticlesSource().size(), currencies) << "a weapon has no flying reward";
        // The instantiator has to report the same number as the content it currently shows,
        // because callers may ask it without knowing the kind of content.
        EXPECT_EQ(Instantiator().GetParticlesSource().size(), currencies);
        ExpectTextsFit(content.Object());
        Shot(std::string("popup_offer_") + c.Name);
    }
    // Each offer's content replaced the one before it.
    Frame();
    // Seven offers were shown in the loop. One child means that no earlier copy stayed behind in
    // the holder; the extra frame gives the last replaced copy time to go.
    EXPECT_EQ(Instantiator().Object().FindPath("Holder")->Children().size(), 1u);
}

// The card shows the translated name and not the id, so AWM is expected as Goshawk. Of the tier
// only the leading word is checked, which leaves the number free to change with the weapon data.
TEST_F(CPopUpOfferContentTest, TheWeaponCardShowsTheRiflesNameAndTier)
{
    auto& content = Show(Offer({Weapon(EValueEntity::AWM)}));
    auto& card = content.WeaponCard();
    EXPECT_EQ(card.NameText().Text(), "Goshawk");
    EXPECT_TRUE(card.TierText().Text().starts_with("Tier ")) << card.TierText().Text();
    EXPECT_TRUE(card.ShowsTier());
    // A rifle only offers bring has no tier: no empty plate stands where the tier would be.
    auto& offerRifle = Show(Offer({Weapon(EValueEntity::DragunovGolden)})).WeaponCard();
    // DragunovGolden does have a config from the fixture, so its card is shown and just the tier
    // is absent. The card read above belonged to the previous content and is out of use by now.
    EXPECT_FALSE(offerRifle.ShowsTier());
}

// The second weapon ends the walk through the rewards. Soft currency, AWM and hard currency get
// their cards, Kar98 is reported, and Energy behind it is not shown either; the three that were
// taken decide the layout.
TEST_F(CPopUpOfferContentTest, ASecondWeaponStopsTheCardsThereAndLogsWhy)
{
    auto& content = Show(Offer({Amount(EValueEntity::SoftCurrency, 5000), Weapon(EValueEntity::AWM), Amount(EValueEntity::HardCurrency, 50),
                                Weapon(EValueEntity::Kar98), Amount(EValueEntity::Energy, 10)}));
    EXPECT_EQ(Errors.Count(CPopUpEntitiesOfferContent::SecondWeaponError), 1);
    Errors.Forget(CPopUpEntitiesOfferContent::SecondWeaponError);
    EXPECT_EQ(Shown(content), (std::vector{EValueEntity::SoftCurrency, EValueEntity::AWM, EValueEntity::HardCurrency}));
    EXPECT_EQ(content.Layout(), EPopUpOfferLayoutType::TwoRewardsAndWeapon);
    // AWM is shown but is missing from this list, so the currencies on both sides of it become
    // neighbours.
    EXPECT_EQ(Sources(content.GetParticlesSource()), (std::vector{EValueEntity::SoftCurrency, EValueEntity::HardCurrency}));
    EXPECT_EQ(VisibleCards(content), 3);
}

// Here a reward is skipped and the walk goes on, unlike at a second weapon: the rewards behind the
// skipped one still get their cards.
TEST_F(CPopUpOfferContentTest, ARewardThePopUpCannotShowIsLeftOutAndTheRestShows)
{
    struct SCase
    {
        const char* Name;
        IOffer::CRewards Rewards;
        std::vector<const char*> Errors;
        std::vector<EValueEntity> Shown;
        // What is shown without the weapon, in the same order.
        std::vector<EValueEntity> Flying;
        EPopUpOfferLayoutType Layout;
    };
    using enum EValueEntity;
    // The layout is chosen from the rewards that remain, not from those the offer lists. Five
    // currencies lose Star and give FourRewards; a weapon with no config beside one currency gives
    // OneReward instead of OneRewardAndWeapon.
    const std::vector<SCase> cases{
        {"a currency beyond the last card",
         {Amount(SoftCurrency, 5000), Amount(HardCurrency, 50), Amount(Energy, 10), Amount(SkipIts, 3), Amount(Star, 2)},
         {"has no card left for Star"},
         {SoftCurrency, HardCurrency, Energy, SkipIts},
         {SoftCurrency, HardCurrency, Energy, SkipIts},
         EPopUpOfferLayoutType::FourRewards},
        {"a weapon with no config",
         {Weapon(DragunovGolden_Offer), Amount(SoftCurrency, 5000)},
         {"cannot show the weapon DragunovGolden_Offer"},
         {SoftCurrency},
         {SoftCurrency},
         EPopUpOfferLayoutType::OneReward},
        // The weapon layouts hold two currencies beside the wide weapon card: a third one laid out with it would
        // cover the weapon or stand off the table, and five cards had no layout at all and lay on top of each other.
        {"a third currency beside a weapon",
         {Amount(SoftCurrency, 5000), Amount(HardCurrency, 50), Amount(Energy, 10), Weapon(AWM)},
         {"has no room beside the weapon for Energy"},
         {SoftCurrency, HardCurrency, AWM},
         {SoftCurrency, HardCurrency},
         EPopUpOfferLayoutType::TwoRewardsAndWeapon},
        {"four currencies beside a weapon",
         {Weapon(AWM), Amount(SoftCurrency, 5000), Amount(HardCurrency, 50), Amount(Energy, 10), Amount(SkipIts, 3)},
         {"has no room beside the weapon for Energy", "has no room beside the weapon for SkipIts"},
         {AWM, SoftCurrency, HardCurrency},
         {SoftCurrency, HardCurrency},
         EPopUpOfferLayoutType::TwoRewardsAndWeapon},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        auto& content = Show(Offer(c.Rewards));
        for (const char* error : c.Errors)
        {
            // Exactly one line per skipped reward. The last two cases both expect the message
            // about Energy once, which works because Forget removes it in between.
            EXPECT_EQ(Errors.Count(error), 1) << error;
            Errors.Forget(error);
        }
        EXPECT_EQ(content.Layout(), c.Layout);
        EXPECT_EQ(Shown(content), c.Shown);
        EXPECT_EQ(Sources(content.GetParticlesSource()), c.Flying);
        // A skipped reward must not leave a visible card behind, which the lists of ids alone
        // would not show.
        EXPECT_EQ(VisibleCards(content), static_cast<int>(c.Shown.size()));
    }
}

/// The content with colours for soft currency only, as a scene that left the others out would have it.
class CPopUpOfferContentWithoutColoursTest : public CPopUpOfferContentTest
{
protected:
    // The set key stands twelve spaces in, level with the include key it belongs to in the base
    // scene. Changing the indentation there means changing it here as well.
    CPopUpOfferContentWithoutColoursTest()
        : CPopUpOfferContentTest(R"(            set:
              "Templates/EntitiesContent#COfferPopUpVisualSettings": {settings: [{Entity: SoftCurrency, CardBgColor: "#3FA35E", CountBgColor: "#1C5430"}]}
)")
    {
    }
};

// A currency without colours must not count towards the layout. Hard currency comes first in the
// offer and is skipped, so soft currency alone gives OneReward and not TwoRewards.
TEST_F(CPopUpOfferContentWithoutColoursTest, ACurrencyWithoutColoursIsLeftOutAndTheRestShows)
{
    auto& content = Show(Offer({Amount(EValueEntity::HardCurrency, 50), Amount(EValueEntity::SoftCurrency, 5000)}));
    EXPECT_EQ(Errors.Count("has no card colours for HardCurrency"), 1);
    Errors.Forget("has no card colours for HardCurrency");
    EXPECT_EQ(content.Layout(), EPopUpOfferLayoutType::OneReward);
    EXPECT_EQ(Shown(content), std::vector{EValueEntity::SoftCurrency});
    EXPECT_EQ(Sources(content.GetParticlesSource()), std::vector{EValueEntity::SoftCurrency});
    EXPECT_EQ(VisibleCards(content), 1);
    // The soft currency took the first card, so no hidden card sits in the layout's only slot.
    EXPECT_TRUE(content.RewardCards().front()->IsVisible());
}

// The switch decides about the flight and not about the picture: with a bonus and the switch off,
// the bonus is visible and gives no source; with the switch on it gives one. Without a bonus the
// switch has nothing to send flying.
TEST_F(CPopUpOfferContentTest, TheNoAdsPackShowsItsCurrencyBonusAndItFliesOnlyWhileTheSwitchIsOn)
{
    const auto noAds = [](IOffer::CRewards rewards) { return Offer(std::move(rewards), {ServerData::EOfferTag::NoAdsPack}); };
    struct SCase
    {
        const char* Name;
        IOffer::CRewards Rewards;
        bool SwitchOn;
        bool Bonus;
        std::size_t Sources;
    };
    for (const auto& c :
         {SCase{"bonus, switch off", {Weapon(EValueEntity::NoAds), Amount(EValueEntity::SoftCurrency, 8000)}, false, true, 0},
          SCase{"bonus, switch on", {Weapon(EValueEntity::NoAds), Amount(EValueEntity::SoftCurrency, 8000)}, true, true, 1},
          SCase{"no bonus, switch on", {Weapon(EValueEntity::NoAds)}, true, false, 0}})
    {
        SCOPED_TRACE(c.Name);
        // Remote values are text, so the flag is written as a word. It is set before Repaint so
        // that painting and the later question for sources see the same value.
        Player.Remote.Overrides[ERemoteConfigKey::OfferNoAdsWithScIsOn] = c.SwitchOn ? "true" : "false";
        // Repaint is called directly because Show would cast the result to the entity content,
        // which this offer does not produce.
        Instantiator().Repaint(noAds(c.Rewards));
        Frame();
        auto& content = Platform::Cast<CNoAdsPopUpOfferContent>(*Instantiator().CurrentContent());
        EXPECT_EQ(content.BonusVisual().IsActive(), c.Bonus);
        const auto sources = Instantiator().GetParticlesSource();
        ASSERT_EQ(sources.size(), c.Sources);
        if (!sources.empty())
        {
            EXPECT_EQ(sources.front().Entity->Id(), EValueEntity::SoftCurrency);
            // Compares the objects themselves: the flight has to start from the bonus visual and
            // not from some other part of the content.
            EXPECT_EQ(sources.front().Source.Get(), &content.BonusVisual().Object());
        }
        ExpectTextsFit(content.Object());
        Shot(c.Bonus ? "popup_offer_no_ads_bonus" : "popup_offer_no_ads");
    }
}

// The content listens on the bus for as long as it exists: the start of the offer menu's close
// turns its layout group off, the start of its opening turns it on again. Counting subscribers
// around a replacement shows that the subscriptions end with the content.
TEST_F(CPopUpOfferContentTest, TheNoAdsLayoutFollowsTheOfferMenuAndLetsGoOfTheBusWhenReplaced)
{
    // Other parts of the fixture may listen to the same signals, so the checks compare with these
    // counts and not with fixed numbers.
    const auto before = Player.Bus.SubscriberCount(typeid(OrvaneEngine::CMenuOpenStartSignal));
    const auto beforeClose = Player.Bus.SubscriberCount(typeid(OrvaneEngine::CMenuCloseStartSignal));
    Instantiator().Repaint(Offer({Weapon(EValueEntity::NoAds)}, {ServerData::EOfferTag::NoAdsPack}));
    Frame();
    auto& content = Platform::Cast<CNoAdsPopUpOfferContent>(*Instantiator().CurrentContent());
    auto& group = content.Object().RequireComponent<CHorizontalLayoutGroup>();
    EXPECT_EQ(Player.Bus.SubscriberCount(typeid(OrvaneEngine::CMenuOpenStartSignal)), before + 1);
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<int>(EMenuId::RateUsMenu)));
    // The signals go to all listeners and carry the menu's id as a number, so the content has to
    // compare it before it reacts.
    EXPECT_TRUE(group.IsEnabled()) << "another menu's close leaves it";
    Player.Bus.Send(OrvaneEngine::CMenuCloseStartSignal(static_cast<int>(EMenuId::PopUpOfferMenu)));
    EXPECT_FALSE(group.IsEnabled());
    Player.Bus.Send(OrvaneEngine::CMenuOpenStartSignal(static_cast<int>(EMenuId::PopUpOfferMenu)));
    EXPECT_TRUE(group.IsEnabled());

    // Replaces the no-ads content, so content and group must not be touched from here on. The
    // further frame leaves time for the old content to go before the subscribers are counted.
    Show(Offer({Amount(EValueEntity::SoftCurrency, 100)}));
    Frame();
    EXPECT_EQ(Player.Bus.SubscriberCount(typeid(OrvaneEngine::CMenuOpenStartSignal)), before);
    EXPECT_EQ(Player.Bus.SubscriberCount(typeid(OrvaneEngine::CMenuCloseStartSignal)), beforeClose);
}

// When a title has a key with a translation, its own text is not shown: the first case expects
// Special offer and never Ignored.
TEST_F(CPopUpOfferContentTest, TheTitleTakesItsTranslationOverItsTextAndItsColourWhenItParses)
{
    auto& title = Find<CVisualPopUpOfferTitle>();
    auto& background = *title.BackgroundImage();
    struct SCase
    {
        const char* Name;
        std::shared_ptr<ServerData::IOfferTitle> Title;
        std::string Text;
        // The loop reads this without asking whether it is set, so a new case has to fill it.
        std::optional<SColor> Background;
    };
    // Has to be read before the first repaint, because the titles below overwrite the strip's
    // colour.
    const SColor authored = background.Color();
    // The order matters. The plain title follows the red one and is expected as (1, 0, 0, 0), the
    // red of the case before with its alpha at zero, so moving the cases changes the expected
    // colour.
    const std::vector<SCase> cases{
        {"key over text", std::make_shared<ServerData::CColoredOfferTitleBackground>("Ignored", "PopUpOfferMenu.Title", "#3D9BFF"),
         "Special offer", SColor(0x3D / 255.0f, 0x9B / 255.0f, 1)},
        {"text as sent", std::make_shared<ServerData::CColoredOfferTitleBackground>("Weekend deal", "", "red"), "Weekend deal",
         SColor(1, 0, 0)},
        {"no colour", std::make_shared<ServerData::CStandardOfferTitle>("Plain", ""), "Plain", SColor(1, 0, 0, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        title.Repaint(c.Title);
        EXPECT_EQ(title.TitleText().Text(), c.Text);
        EXPECT_EQ(background.Color(), *c.Background);
    }
    // A colour that does not parse leaves the strip as the last title left it.
    title.Repaint(std::make_shared<ServerData::CColoredOfferTitleBackground>("Gold rush", "", "#3D9BFF"));
    // Text and colour are applied separately. The code has two digits where a colour needs at
    // least three, so it is reported, yet the text changes to Broken and the strip keeps the blue
    // of Gold rush.
    title.Repaint(std::make_shared<ServerData::CColoredOfferTitleBackground>("Broken", "", "#12"));
    EXPECT_EQ(Errors.Count("Invalid color code: \"#12\""), 1);
    Errors.Forget("Invalid color code");
    EXPECT_EQ(title.TitleText().Text(), "Broken");
    EXPECT_EQ(background.Color(), SColor(0x3D / 255.0f, 0x9B / 255.0f, 1));
    EXPECT_NE(authored, SColor(0, 0, 0, 0));
    Frame();
    Shot("popup_offer_title");
}

/// The same content in the larger window, where texts are drawn at other pixel sizes.
class CPopUpOfferContentLargeWindowTest : public CLargeWindow<CPopUpOfferContentTest>
{
};

// Covers four currencies, and two currencies beside the wide weapon card, both with long amounts.
// The title is painted as well, so its text is on the table in the shots.
TEST_F(CPopUpOfferContentLargeWindowTest, TheWidestLayoutsFitTheirTextsInTheLargerWindow)
{
    Find<CVisualPopUpOfferTitle>().Repaint(
        std::make_shared<ServerData::CColoredOfferTitleBackground>("", "PopUpOfferMenu.Title", "#E0A23A"));
    for (auto rewards : {IOffer::CRewards{Amount(EValueEntity::SoftCurrency, 1250000), Amount(EValueEntity::HardCurrency, 12345),
                                          Amount(EValueEntity::Energy, 20), Amount(EValueEntity::SkipIts, 5)},
                         IOffer::CRewards{Amount(EValueEntity::SoftCurrency, 99999), Amount(EValueEntity::HardCurrency, 12345),
                                          Weapon(EValueEntity::AWM)}})
    {
        auto& content = Show(Offer(rewards));
        ExpectTextsFit(content.Object());
        // The layout's name keeps the shots apart: popup_offer_720_FourRewards and
        // popup_offer_720_TwoRewardsAndWeapon.
        Shot("popup_offer_720_" + std::string(EnumName(content.Layout())));
    }
}

/// A kind of background the pop-up has no way to paint.
class CPatternBackground final : public ServerData::IOfferBackground
{
};

// The steps build on each other: blue is painted first, then two backgrounds that cannot be
// painted must leave it, then a picture and SetEmpty must clear it. Reordering them would take
// away the colour that the later checks compare with.
TEST_F(CPopUpOfferContentTest, TheBackgroundTakesTheOffersColourAndKeepsWhatItShowsOnWhatItCannotPaint)
{
    auto& background = Find<CVisualPopUpOfferBackground>();
    auto& colored = background.Object().FindPath("Colored")->RequireComponent<OrvaneEngine::CUiComponentImage>();
    auto& remote = *background.Object().FindPath("Remote");
    const SColor blue(0x3D / 255.0f, 0x9B / 255.0f, 1);

    const ServerData::CColoredOfferBackground coloured("#3D9BFF");
    background.Repaint(&coloured);
    EXPECT_EQ(colored.Color(), blue);
    EXPECT_FALSE(remote.ActiveSelf());

    const ServerData::CColoredOfferBackground broken("blue-ish");
    background.Repaint(&broken);
    EXPECT_EQ(Errors.Count("Invalid color code: \"blue-ish\""), 1);
    const CPatternBackground pattern;
    background.Repaint(&pattern);
    // The unknown kind is reported under a different message than the bad colour, so both can be
    // counted before the record is cleared.
    EXPECT_EQ(Errors.Count("not implemented"), 1);
    EXPECT_TRUE(Errors.Lines().back().starts_with("Background type ")) << Errors.Lines().back();
    Errors.Clear();
    EXPECT_EQ(colored.Color(), blue) << "what it could not paint left the colour as it was";

    // A picture shows over the default colour only once it has arrived; this scene's address answers nothing.
    const ServerData::CImageOfferBackground picture("http://127.0.0.1:1/offer.png");
    background.Repaint(&picture);
    // A picture is a kind the background can paint, so the blue goes at once and does not wait for
    // the download, while Remote stays inactive until there is something to show.
    EXPECT_EQ(colored.Color(), SColor(0, 0, 0, 0));
    EXPECT_FALSE(remote.ActiveSelf());

    // Paints blue again first. After the picture the colour is already clear, and without this
    // step the checks on SetEmpty would pass even if it did nothing.
    background.Repaint(&coloured);
    background.SetEmpty();
    EXPECT_EQ(colored.Color(), SColor(0, 0, 0, 0));
    EXPECT_FALSE(remote.ActiveSelf());
}

// The two largest units are written and the rest is cut off, not rounded: 3 days, 4 hours and 59
// seconds give 3d 04h, and 3665 seconds give 1h 01m without the 5 seconds. The second part is
// padded to two digits, the first is not. Below an hour it is minutes and seconds, down to 0m 00s.
TEST_F(CPopUpOfferContentTest, TheCountdownWritesTheTimeLeftInTwoPartsWithTheLanguagesLetters)
{
    COfferCountdownTextProvider provider(Resolve<OrvaneEngine::ITranslation>());
    EXPECT_EQ(provider.CountdownText(3 * 86400 + 4 * 3600 + 59), "3d 04h");
    EXPECT_EQ(provider.CountdownText(3600 + 60 + 5), "1h 01m");
    EXPECT_EQ(provider.CountdownText(65), "1m 05s");
    EXPECT_EQ(provider.CountdownText(0), "0m 00s");
}

// A hash takes three, four, six or eight hex digits, and the fourth channel is alpha, which is 1
// when left out. In the short forms each digit is doubled, so the 8 in #0F08 is 0x88, or 136 of
// 255. Colour names work without a hash; hex digits without one, five digits, letters beyond F and
// unknown names give no colour.
TEST(OfferColorTest, ReadsTheColourFormsAnOfferMayCarry)
{
    struct SCase
    {
        const char* Text;
        std::optional<SColor> Expected;
    };
    for (const auto& c : {SCase{"#3D9BFF", SColor(0x3D / 255.0f, 0x9B / 255.0f, 1)},
                          SCase{"#3D9BFF80", SColor(0x3D / 255.0f, 0x9B / 255.0f, 1, 0x80 / 255.0f)}, SCase{"#F00", SColor(1, 0, 0)},
                          SCase{"#0F08", SColor(0, 1, 0, 0x88 / 255.0f)}, SCase{"White", SColor(1, 1, 1)}, SCase{"3D9BFF", std::nullopt},
                          SCase{"#3D9BF", std::nullopt}, SCase{"#GG0000", std::nullopt}, SCase{"", std::nullopt}, SCase{"#", std::nullopt},
                          SCase{"rouge", std::nullopt}})
    {
        SCOPED_TRACE(c.Text);
        const auto parsed = ParseOfferColor(c.Text);
        // Both sides must agree on whether there is a colour before the channels are compared,
        // which also makes it valid to read Expected below.
        ASSERT_EQ(parsed.has_value(), c.Expected.has_value());
        if (parsed)
        {
            for (int i = 0; i < 4; ++i)
            {
                // Channels are fractions of 255 held as floats, so they are compared with a small
                // tolerance instead of exactly.
                EXPECT_NEAR((*parsed)[i], (*c.Expected)[i], 1e-6f) << i;
            }
        }
    }
}

} // namespace PopUpOfferContentTests
