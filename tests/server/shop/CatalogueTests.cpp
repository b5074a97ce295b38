#include "platform/ui/Color.h"
#include "data/net/hits/UserUpdateHits.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/weapons/WeaponsConfig.h"
#include "server/shop/ShopFixture.h"

#include <algorithm>
#include <set>

using namespace ServerData;

namespace ShopTests
{
namespace
{

using COffers = std::vector<std::shared_ptr<IClientOfferDto>>;

const CDynamicOfferDto& Dynamic(const std::shared_ptr<IClientOfferDto>& offer)
{
    return dynamic_cast<const CDynamicOfferDto&>(*offer);
}

bool HasTag(const IClientOfferDto& offer, EOfferTag tag)
{
    const auto tags = offer.Tags().value_or(std::vector<EOfferTag>{});
    return std::ranges::find(tags, tag) != tags.end();
}

const CDynamicOfferDto* FindOffer(const COffersDto& offers, std::string_view guid)
{
    for (const auto& offer : *offers.Offers())
    {
        if (offer->Guid() == guid)
        {
            return &Dynamic(offer);
        }
    }
    return nullptr;
}

std::vector<const CDynamicOfferDto*> Tagged(const COffersDto& offers, EOfferTag tag)
{
    std::vector<const CDynamicOfferDto*> found;
    for (const auto& offer : *offers.Offers())
    {
        if (HasTag(*offer, tag))
        {
            found.push_back(&Dynamic(offer));
        }
    }
    return found;
}

bool Placed(const CDynamicOfferDto& offer, EOfferPlacement place)
{
    return (static_cast<int>(offer.Placement()) & static_cast<int>(place)) != 0;
}

bool IsConsumable(const std::shared_ptr<IValueEntityDto>& entity)
{
    return dynamic_cast<const CConsumableValueEntityDto*>(entity.get()) != nullptr;
}

} // namespace

class CatalogueTest : public CShopFixture
{
};

TEST_F(CatalogueTest, ConnectServesEveryCardKindInTheShapeItsSectionTakes)
{
    // Through the wire text, as the game reads it.
    const COffersDto offers = ReadWireText<COffersDto>(WriteWireText(Connect()));
    ASSERT_TRUE(offers.Offers());
    std::set<std::string> guids;
    for (const auto& offer : *offers.Offers())
    {
        EXPECT_TRUE(guids.insert(offer->Guid()).second) << offer->Guid();
        const auto* visual = dynamic_cast<const CStandardOfferVisualDto*>(Dynamic(offer).Visual().get());
        ASSERT_TRUE(visual && dynamic_cast<const CColoredOfferBackgroundDto*>(visual->Background().get())) << offer->AnalyticsId();
    }

    // The pack sections take an offer of one reward of their entity, in a group, unlimited, in the shop only.
    for (const EValueEntity entity : {EValueEntity::HardCurrency, EValueEntity::SoftCurrency, EValueEntity::SkipIts})
    {
        int count = 0;
        std::set<EOfferRibbonType> ribbons;
        for (const auto& record : *offers.Offers())
        {
            const auto& offer = Dynamic(record);
            const auto& rewards = *offer.Rewards();
            // The sections see only the shop's offers: a grouped pop-up offer of one currency is not a pack.
            if (!offer.Group() || !Placed(offer, EOfferPlacement::Shop) || rewards.size() != 1 || rewards[0]->Id() != entity)
            {
                continue;
            }
            ++count;
            EXPECT_TRUE(IsConsumable(rewards[0]));
            EXPECT_FALSE(offer.MaxBuyCount()) << offer.AnalyticsId();
            EXPECT_EQ(offer.Placement(), EOfferPlacement::Shop);
            EXPECT_NE(dynamic_cast<const CRealMoneyValueEntityDto*>(offer.Price().get()), nullptr);
            ribbons.insert(dynamic_cast<const CStandardOfferVisualDto&>(*offer.Visual()).RibbonType());
        }
        EXPECT_EQ(count, 3) << Platform::EnumName(entity);
        EXPECT_GE(ribbons.size(), 2u) << Platform::EnumName(entity);
    }

    const auto noAds = Tagged(offers, EOfferTag::NoAdsPack);
    ASSERT_EQ(noAds.size(), 1u);
    EXPECT_EQ((*noAds[0]->Rewards())[0]->Id(), EValueEntity::NoAds);
    EXPECT_EQ(noAds[0]->MaxBuyCount(), 1);
    EXPECT_EQ(noAds[0]->Placement(), EOfferPlacement::All);
    EXPECT_TRUE(dynamic_cast<const CStandardOfferVisualDto&>(*noAds[0]->Visual()).PopUpIntervalInMs());

    // One offer for each rifle that only an offer sells, so the weapon-offer rotation has them take turns.
    const auto weapons = Tagged(offers, EOfferTag::WeaponOffer);
    ASSERT_EQ(weapons.size(), 2u);
    for (const auto [weapon, entity] : {std::pair{weapons[0], EValueEntity::DragunovGolden}, {weapons[1], EValueEntity::M83A1Bones}})
    {
        const auto& weaponRewards = *weapon->Rewards();
        EXPECT_TRUE(std::ranges::any_of(weaponRewards, [entity](const auto& reward) { return reward->Id() == entity; }))
            << weapon->AnalyticsId();
        EXPECT_TRUE(std::ranges::any_of(weaponRewards, IsConsumable));
        EXPECT_EQ(weapon->MaxBuyCount(), 1);
        EXPECT_TRUE(weapon->FakePrice() && weapon->FakeTimeDurationInMs());
        EXPECT_EQ(weapon->Placement(), EOfferPlacement::Shop);
    }

    std::vector<const CDynamicOfferDto*> bundles;
    for (const auto& offer : *offers.Offers())
    {
        if (Dynamic(offer).TrayIcon() == ETrayIcon::BankBundle)
        {
            bundles.push_back(&Dynamic(offer));
        }
    }
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_GE(bundles[0]->Rewards()->size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(*bundles[0]->Rewards(), IsConsumable));
    EXPECT_TRUE(bundles[0]->FakePrice() && bundles[0]->FakeTimeDurationInMs() && bundles[0]->MaxBuyCount());
    EXPECT_EQ(bundles[0]->Placement(), EOfferPlacement::All);

    // A subscription-priced offer is never shop-valid, so the card has an offer of its own with the same bonus.
    const auto subscription = Tagged(offers, EOfferTag::SubscriptionOffer);
    ASSERT_EQ(subscription.size(), 2u);
    const auto premium = std::ranges::find_if(subscription, [](const CDynamicOfferDto* offer)
                                              { return dynamic_cast<const CSubscriptionValueEntityDto*>(offer->Price().get()); });
    ASSERT_NE(premium, subscription.end());
    EXPECT_EQ(dynamic_cast<const CSubscriptionValueEntityDto&>(*(*premium)->Price()).Subscription(), ESubscription::Premium);
    // The subscription ends the adverts, as its pop-up shows: the holder owns the no-ads tag the no-ads card sells.
    const auto& premiumRewards = *(*premium)->Rewards();
    for (const EValueEntity held : {EValueEntity::PremiumSubscription, EValueEntity::NoAds})
    {
        EXPECT_TRUE(std::ranges::any_of(premiumRewards, [held](const auto& reward) { return reward->Id() == held; }))
            << Platform::EnumName(held);
    }
    const CDynamicOfferDto* card = subscription[premium == subscription.begin() ? 1 : 0];
    EXPECT_EQ(card->Placement(), EOfferPlacement::Shop);
    EXPECT_FALSE(card->Group());
    ASSERT_TRUE(IsConsumable((*card->Rewards())[0]) && IsConsumable((*(*premium)->Rewards())[0]));
    EXPECT_EQ(WriteWireText((*card->Rewards())[0]), WriteWireText((*(*premium)->Rewards())[0]));

    // The chain's steps are offers of the set, each one reward, bought once a day, in the shop.
    ASSERT_TRUE(offers.TreasureJourneyOffers() && offers.TreasureJourneyOffers()->Offers());
    const auto& chain = *offers.TreasureJourneyOffers()->Offers();
    ASSERT_EQ(chain.size(), 3u);
    bool anyFree = false;
    bool anyPaid = false;
    for (const auto& step : chain)
    {
        const auto* offer = FindOffer(offers, step.OfferGuid());
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(step.IsPurchased());
        EXPECT_EQ(offer->Rewards()->size(), 1u);
        EXPECT_EQ(offer->RemainingBuyCount(), 1);
        EXPECT_EQ(offer->Placement(), EOfferPlacement::Shop);
        EXPECT_TRUE(HasTag(*offer, EOfferTag::TreasureJourney));
        anyFree = anyFree || dynamic_cast<const CFreeValueEntityDto*>(offer->Price().get());
        anyPaid = anyPaid || dynamic_cast<const CRealMoneyValueEntityDto*>(offer->Price().get());
    }
    EXPECT_TRUE(anyFree && anyPaid);
}

TEST_F(CatalogueTest, TheSpecialSkipItsPackLeadsTheSkipItsPacksAndNamesTheShippedPriceVariant)
{
    const COffersDto offers = ReadWireText<COffersDto>(WriteWireText(Connect()));
    const auto packs = Tagged(offers, EOfferTag::SkipItsPack);
    ASSERT_FALSE(packs.empty());
    // The game asks the first skip-its pack whether it has buys left, and picks the big pack by its first tag
    // against the remote price variant, which ships as 0.
    const CDynamicOfferDto& special = *packs.front();
    ASSERT_TRUE(special.Tags() && !special.Tags()->empty());
    EXPECT_EQ(special.Tags()->front(), EOfferTag::AbTestVariant0);
    EXPECT_GT(special.RemainingBuyCount().value_or(1), 0);
    ASSERT_EQ(special.Rewards()->size(), 1u);
    EXPECT_EQ((*special.Rewards())[0]->Id(), EValueEntity::SkipIts);
    EXPECT_TRUE(IsConsumable((*special.Rewards())[0]));
    // Sold only by its pop-up: no store section, pop-up queue or tray takes it.
    EXPECT_EQ(special.Placement(), EOfferPlacement::None);
    EXPECT_EQ(special.TrayIcon(), ETrayIcon::None);
    EXPECT_FALSE(special.Group());
}

TEST_F(CatalogueTest, ThePopUpOffersAreWhatThePopUpCanShowAndAReturnToTheMapMeetsOneAtMost)
{
    const ServerData::CWeaponsConfig weapons;
    bool anyExpiring = false;
    bool anyWeapon = false;
    bool anyLiteralTitle = false;
    bool anyTrayIcon = false;
    std::set<std::string> keysOverTheDays;
    // Two days in a row, each answer as the game reads it: the chain and the day's supply take turns.
    for (int day = 0; day < 2; ++day)
    {
        SCOPED_TRACE(day);
        _now = Noon + day * DayInMs;
        const COffersDto offers = ReadWireText<COffersDto>(WriteWireText(Connect()));
        ASSERT_TRUE(offers.Offers() && offers.OfferGroupPayloads());
        std::set<std::string> cooldownKeys;
        for (const auto& record : *offers.Offers())
        {
            const auto& offer = Dynamic(record);
            // As the game tells what may pop up: a group with a payload by the payload alone, whatever its offers' places.
            const auto payload = std::ranges::find_if(*offers.OfferGroupPayloads(), [&offer](const auto& candidate)
                                                      { return offer.Group() && candidate.GroupId() == offer.Group()->GroupId(); });
            const bool grouped = payload != offers.OfferGroupPayloads()->end();
            const auto ends = grouped ? payload->ExpirationTime() : offer.ExpirationTimeInMs();
            const bool mayPopUp = (grouped || Placed(offer, EOfferPlacement::Popup)) && !(ends && *ends < _now);
            // Off its turn an offer stands nowhere, so neither in the map's tray.
            EXPECT_TRUE(mayPopUp || !Placed(offer, EOfferPlacement::Popup)) << offer.AnalyticsId();
            // The no-ads pack, the subscription and the bank bundle have pop-ups of their own.
            if (!mayPopUp || HasTag(offer, EOfferTag::NoAdsPack) || HasTag(offer, EOfferTag::SubscriptionOffer) ||
                offer.TrayIcon() == ETrayIcon::BankBundle)
            {
                continue;
            }
            SCOPED_TRACE(offer.AnalyticsId());
            const auto& visual = dynamic_cast<const CStandardOfferVisualDto&>(*offer.Visual());
            ASSERT_TRUE(visual.PopUpIntervalInMs());
            EXPECT_GE(*visual.PopUpIntervalInMs(), 60LL * 60 * 1000) << "hours apart, not minutes";
            EXPECT_TRUE(Platform::ParseHexColor(visual.BackgroundMenuColorHex()));
            if (const auto* colored = dynamic_cast<const CColoredOfferTitleBackgroundDto*>(visual.Title().get()))
            {
                EXPECT_TRUE(Platform::ParseHexColor(colored->ColorHex()));
                EXPECT_FALSE(colored->Title().empty() && colored->LangKey().empty());
                anyLiteralTitle = anyLiteralTitle || colored->LangKey().empty();
            }
            else
            {
                const auto& title = dynamic_cast<const CStandardOfferTitleDto&>(*visual.Title());
                EXPECT_FALSE(title.LangKey().empty());
            }
            const auto* price = dynamic_cast<const CRealMoneyValueEntityDto*>(offer.Price().get());
            const auto* fake = dynamic_cast<const CRealMoneyValueEntityDto*>(offer.FakePrice().get());
            ASSERT_TRUE(price && fake);
            EXPECT_NE(price->Price(), fake->Price());
            const auto& rewards = *offer.Rewards();
            EXPECT_GE(rewards.size(), 1u);
            EXPECT_LE(rewards.size(), 4u);
            int rifles = 0;
            for (const auto& reward : rewards)
            {
                if (IsConsumable(reward))
                {
                    continue;
                }
                const auto* rifle = weapons.TryGetWeaponConfig(reward->Id());
                ASSERT_NE(rifle, nullptr) << "a tag reward of a pop-up offer is a rifle";
                EXPECT_FALSE(rifle->IsOfferOnly()) << "the weapon offers sell those";
                // A rifle of the tiers is given as the player's own tier's premium, or stops selling in the armory while
                // an offer holds it: an event rifle is given as itself and sold nowhere else.
                EXPECT_FALSE(rifle->Tier() || rifle->IsPremium());
                ++rifles;
            }
            EXPECT_LE(rifles, 1);
            anyWeapon = anyWeapon || rifles == 1;
            // One of them stands in the map's tray, with a picture its factory has.
            anyTrayIcon = anyTrayIcon || offer.TrayIcon() == ETrayIcon::ChristmasEvent;
            if (offer.ExpirationTimeInMs())
            {
                anyExpiring = true;
                EXPECT_GT(*offer.ExpirationTimeInMs(), _now);
                EXPECT_LE(*offer.ExpirationTimeInMs(), _now + DayInMs / 2);
            }
            cooldownKeys.insert(grouped ? payload->GroupId() : offer.Guid());
        }
        EXPECT_EQ(cooldownKeys.size(), 1u) << "nothing but their cooldowns spaces two keys: a day has one";
        keysOverTheDays.insert(cooldownKeys.begin(), cooldownKeys.end());

        // Every group payload has offers, a standard look with an interval, and a colour.
        ASSERT_FALSE(offers.OfferGroupPayloads()->empty());
        for (const auto& payload : *offers.OfferGroupPayloads())
        {
            SCOPED_TRACE(payload.GroupId());
            const auto& visual = dynamic_cast<const CStandardOfferVisualDto&>(*payload.Visual());
            ASSERT_TRUE(visual.PopUpIntervalInMs());
            EXPECT_GE(*visual.PopUpIntervalInMs(), 60LL * 60 * 1000);
            EXPECT_TRUE(Platform::ParseHexColor(visual.BackgroundMenuColorHex()));
            EXPECT_GE(std::ranges::count_if(*offers.Offers(), [&payload](const auto& offer)
                                            { return Dynamic(offer).Group() && Dynamic(offer).Group()->GroupId() == payload.GroupId(); }),
                      2);
        }
    }
    EXPECT_EQ(keysOverTheDays.size(), 2u);
    EXPECT_TRUE(anyExpiring && anyWeapon && anyLiteralTitle && anyTrayIcon);
}

TEST_F(CatalogueTest, TheChainIsNewOnADaysFirstAnswerOnly)
{
    auto first = Connect();
    ASSERT_TRUE(first.TreasureJourneyOffers());
    EXPECT_TRUE(first.TreasureJourneyOffers()->IsNewGenerated());
    EXPECT_EQ(first.TreasureJourneyOffers()->LastGenerationDayUnixTime(), Noon / DayInMs);

    _now += 10 * 60 * 1000;
    EXPECT_FALSE(DailyReset().TreasureJourneyOffers()->IsNewGenerated());
    EXPECT_FALSE(Connect().TreasureJourneyOffers()->IsNewGenerated());

    // A bought step is grey today and open again tomorrow, in a chain that is new once.
    ASSERT_TRUE(BuyStep(StepGuid(0)));
    auto today = DailyReset();
    EXPECT_TRUE((*today.TreasureJourneyOffers()->Offers())[0].IsPurchased());
    EXPECT_EQ(FindOffer(today, StepGuid(0))->RemainingBuyCount(), 0);

    // The session is long over by then.
    _now += DayInMs;
    auto tomorrow = Connect();
    EXPECT_TRUE(tomorrow.TreasureJourneyOffers()->IsNewGenerated());
    EXPECT_EQ(tomorrow.TreasureJourneyOffers()->LastGenerationDayUnixTime(), Noon / DayInMs + 1);
    EXPECT_FALSE((*tomorrow.TreasureJourneyOffers()->Offers())[0].IsPurchased());
    EXPECT_EQ(FindOffer(tomorrow, StepGuid(0))->RemainingBuyCount(), 1);
    EXPECT_FALSE(DailyReset().TreasureJourneyOffers()->IsNewGenerated());
}

TEST_F(CatalogueTest, AUsedUpEntryStaysInTheSetWithNoBuysLeft)
{
    const auto before = Connect();
    const auto* noAds = Tagged(before, EOfferTag::NoAdsPack).at(0);
    const std::string guid = noAds->Guid();
    ASSERT_EQ(noAds->RemainingBuyCount(), 1);
    EXPECT_EQ(_store.BookPurchase(_accountId, {"digest-1", "purchase-1", guid, "product", Noon / DayInMs, Noon}, 1, false),
              LocalServer::CAccountStore::EBooking::New);

    // A player sent whole, without the purchase, replaces the player but not the ledger.
    CUseLocalUserRequest local(_token, ReadWireText<CUserDto>(R"({"UserInfo":{}})"));
    ASSERT_NE(Answer<CUseLocalUserResponse>(local), nullptr);
    const auto after = DailyReset();
    const auto* kept = FindOffer(after, guid);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->RemainingBuyCount(), 0);
    EXPECT_EQ(after.Offers()->size(), before.Offers()->size());
    // Another account's count is its own.
    _uid.clear();
    EXPECT_EQ(FindOffer(Connect("device-2"), guid)->RemainingBuyCount(), 1);
}

} // namespace ShopTests
