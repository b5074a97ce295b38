/*
 * Holds the shop's offers as one fixed table and turns it into the offer data for a player.
 * MakeCatalogue fills the table once, and lookups hand out pointers into it. OffersFor combines
 * the table with a SShopState, which carries the day and what the player bought: OfferOf converts
 * each entry, RemainingBuysOf counts the buys left, and IsTurnOf decides whether a pop-up has its
 * placement that day. The table itself is not changed by a request, so what differs between
 * players or days comes from the state.
 */
#include "server/shop/ShopCatalogue.h"

#include "data/records/offers/OfferBackgroundDto.h"
#include "data/records/offers/OfferTitleDto.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/records/values/ValueEntityDto.h"

#include <algorithm>
#include <memory>

namespace LocalServer
{

using namespace ServerData;

namespace
{

// Times are 64-bit milliseconds: an hour is 3,600,000 and a day 86,400,000. A day number times
// DayInMs needs that width; day 20,000 already gives 1,728,000,000,000.
constexpr std::int64_t HourInMs = 60LL * 60 * 1000;
constexpr std::int64_t DayInMs = 24 * HourInMs;
// Joins the chain's offers to their row in CatalogueGroups. Both sides use this constant, so they
// cannot drift apart and leave offers in a group that has no payload.
constexpr std::string_view FrontLineGroup = "FrontLineChain";
// 28,800,000 ms. The chain's offers and their group share it, so an offer and its group carry the
// same cooldown.
constexpr std::int64_t FrontLineInterval = 8 * HourInMs;
// A new player's first day, as the game's clock starts it, is the chain's: its gold is the welcome.
constexpr EPopUpTurn FrontLineTurn = EPopUpTurn::OddDays;
// Has to stay the opposite of FrontLineTurn. On day 101 the chain keeps its placement and the
// supply loses it, on day 102 the reverse; with equal turns both would pop up on the same day and
// neither on the next.
constexpr EPopUpTurn FieldSupplyTurn = EPopUpTurn::EvenDays;

using EEntity = EValueEntity;
using EPrice = EInAppPrice;
using ERibbon = EOfferRibbonType;

/// A pack of one currency for a store section: grouped, unlimited and only in the shop, as the sections expect.
SCatalogueEntry Pack(std::string_view guid, std::string_view analyticsId, std::string_view title, std::string_view group, int order,
                     EPrice price, EEntity entity, int count, ERibbon ribbon, std::string_view background,
                     EOfferTag extraTag = EOfferTag::None)
{
    // The guid, analytics id and title are kept as views, so the texts passed in must outlive the
    // catalogue, as string literals do. MaxBuyCount is left unset, which RemainingBuysOf reports
    // as no limit.
    SCatalogueEntry entry{.Guid = guid, .AnalyticsId = analyticsId, .Title = title, .Price = price, .Rewards = {{entity, count}}};
    // None means no tag, so it must not land in the list: the gold and cash packs end up with an
    // empty tag list, the skip-its packs with one tag.
    if (extraTag != EOfferTag::None)
    {
        entry.Tags.push_back(extraTag);
    }
    entry.GroupId = group;
    entry.OrderPriority = order;
    entry.Ribbon = ribbon;
    entry.BackgroundHex = background;
    return entry;
}

/// A step of the treasure chain: one reward, bought once a day, in the shop only.
SCatalogueEntry Step(std::string_view guid, std::string_view analyticsId, int order, ECataloguePrice priceKind, EPrice price,
                     EEntity entity, int count)
{
    // The limit of 1 holds for a day, not for good: TreasureStep makes RemainingBuysOf look at the
    // steps bought today instead of the count of all buys. Without the flag a step bought once
    // would stay sold out.
    return SCatalogueEntry{.Guid = guid,
                           .AnalyticsId = analyticsId,
                           .Title = "Treasure",
                           .PriceKind = priceKind,
                           .Price = price,
                           .Rewards = {{entity, count}},
                           .Tags = {EOfferTag::TreasureJourney},
                           .MaxBuyCount = 1,
                           .TreasureStep = true,
                           .OrderPriority = order,
                           .BackgroundHex = "#3A2A14"};
}

// The order of the entries carries meaning. TreasureChain returns the steps as they stand here,
// OffersFor sends the offers in this order, and a guid lookup stops at the first match. Guids must
// be unique and should not change for an offer already on sale, because a player's earlier buys
// are found by them. A reward count of 0 marks something owned rather than counted, and OfferOf
// turns it into a tag.
std::vector<SCatalogueEntry> MakeCatalogue()
{
    std::vector<SCatalogueEntry> entries;
    // The day's treasure chain: a free first step, then two paid ones.
    entries.push_back(
        Step("5e1a0c01-7a3b-4c2d-9e10-000000000001", "TreasureStep1", 0, ECataloguePrice::Free, EPrice::None, EEntity::SoftCurrency, 2500));
    // The price kind decides what the purchase check lets through. This step and the next need a
    // store receipt for the product of their price point; the free step before them is refused
    // there as an unknown offer.
    entries.push_back(Step("5e1a0c01-7a3b-4c2d-9e10-000000000002", "TreasureStep2", 1, ECataloguePrice::RealMoney, EPrice::Usd2,
                           EEntity::HardCurrency, 120));
    entries.push_back(
        Step("5e1a0c01-7a3b-4c2d-9e10-000000000003", "TreasureStep3", 2, ECataloguePrice::RealMoney, EPrice::Usd5, EEntity::SkipIts, 12));

    // The special cards, in the order the store shows them.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c02-7a3b-4c2d-9e10-000000000001",
                                      .AnalyticsId = "NoAdsPack",
                                      .Title = "No ads",
                                      .Price = EPrice::Usd5,
                                      // No cash with it: the game grants a no-ads pack's cash only when a remote switch
                                      // says so, and its card would show cash that never came.
                                      .Rewards = {{EEntity::NoAds, 0}},
                                      .Tags = {EOfferTag::NoAdsPack},
                                      .Placement = EOfferPlacement::All,
                                      .TrayIcon = ETrayIcon::NoAds,
                                      .MaxBuyCount = 1,
                                      .OrderPriority = 10,
                                      .Ribbon = ERibbon::Forever,
                                      .BackgroundHex = "#1E3F66",
                                      .PopUpIntervalInMs = 24 * HourInMs});
    // The subscription card: it shows the bonus and opens the subscription's own offer, which sells it.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c03-7a3b-4c2d-9e10-000000000001",
                                      .AnalyticsId = "PremiumCard",
                                      .Title = "Premium",
                                      .PriceKind = ECataloguePrice::Free,
                                      .Rewards = {{EEntity::HardCurrency, 100}},
                                      .Tags = {EOfferTag::SubscriptionOffer},
                                      .OrderPriority = 11,
                                      .BackgroundHex = "#4B2B6B",
                                      .DisplayOnly = true});
    // Price stays unset because a subscription is matched by its Subscription value: a receipt for
    // one of its price variants fits. The card above shares the tag and title but is free and
    // display-only, so a purchase has to name this guid. The 100 gold becomes a counted reward,
    // the two zero entries become tags.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c03-7a3b-4c2d-9e10-000000000002",
                                      .AnalyticsId = "PremiumSubscription",
                                      .Title = "Premium",
                                      .PriceKind = ECataloguePrice::Subscription,
                                      .Subscription = ESubscription::Premium,
                                      // The bonus gold, the subscriber's standing and the adverts' end, which its pop-up
                                      // shows among what it gives: a subscriber is not sold the no-ads pack, nor asked
                                      // whether to keep the adverts. No rifle: one among an offer's rewards stops selling
                                      // in the armory.
                                      .Rewards = {{EEntity::HardCurrency, 100}, {EEntity::PremiumSubscription, 0}, {EEntity::NoAds, 0}},
                                      .Tags = {EOfferTag::SubscriptionOffer},
                                      // The map's tray shows it, with the no-ads picture it takes away; an offer that asks
                                      // for the subscription's own tray picture never gets an icon.
                                      .Placement = EOfferPlacement::All,
                                      .TrayIcon = ETrayIcon::NoAds,
                                      // A subscriber is not sold it again: the tray's icon goes with the purchase.
                                      .MaxBuyCount = 1,
                                      .OrderPriority = 12,
                                      .BackgroundHex = "#4B2B6B"});
    // FakePrice and FakeDurationInMs are only passed on with the offer. A receipt is checked
    // against Price, so here it must be for the Usd10 product, not the Usd25 one. The rifle has
    // count 0 and is sent as a tag, next to 200 counted gold. The six hours come to 21,600,000 ms.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c04-7a3b-4c2d-9e10-000000000001",
                                      .AnalyticsId = "WeaponOfferDragunovGolden",
                                      .Title = "Golden Dragunov",
                                      .Price = EPrice::Usd10,
                                      .FakePrice = EPrice::Usd25,
                                      .Rewards = {{EEntity::DragunovGolden, 0}, {EEntity::HardCurrency, 200}},
                                      .Tags = {EOfferTag::WeaponOffer},
                                      .MaxBuyCount = 1,
                                      .OrderPriority = 13,
                                      .Ribbon = ERibbon::OneTimeOnly,
                                      .BackgroundHex = "#6B4A12",
                                      .FakeDurationInMs = 6 * HourInMs});
    // The second offer-only rifle, right after the first so that the weapon offers take turns before the bank bundle.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c04-7a3b-4c2d-9e10-000000000002",
                                      .AnalyticsId = "WeaponOfferM83A1Bones",
                                      .Title = "Albatross Bones",
                                      .Price = EPrice::Usd5,
                                      .FakePrice = EPrice::Usd15,
                                      .Rewards = {{EEntity::M83A1Bones, 0}, {EEntity::HardCurrency, 100}},
                                      .Tags = {EOfferTag::WeaponOffer},
                                      .MaxBuyCount = 1,
                                      .OrderPriority = 13,
                                      .Ribbon = ERibbon::OneTimeOnly,
                                      .BackgroundHex = "#3B2430",
                                      .FakeDurationInMs = 6 * HourInMs});
    // The limit of 3 counts all buys so far, whatever the day: after two purchases RemainingBuysOf
    // gives 1, after three it gives 0. The offer is still sent then, with no buys left.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c05-7a3b-4c2d-9e10-000000000001",
                                      .AnalyticsId = "BankBundle",
                                      .Title = "Bank bundle",
                                      .Price = EPrice::Usd20,
                                      .FakePrice = EPrice::Usd40,
                                      .Rewards = {{EEntity::HardCurrency, 600}, {EEntity::SoftCurrency, 60000}, {EEntity::SkipIts, 20}},
                                      .Tags = {EOfferTag::BankBundleOffer},
                                      .Placement = EOfferPlacement::All,
                                      .TrayIcon = ETrayIcon::BankBundle,
                                      .MaxBuyCount = 3,
                                      .OrderPriority = 14,
                                      .Ribbon = ERibbon::BestValue,
                                      .BackgroundHex = "#145A32",
                                      .FakeDurationInMs = 24 * HourInMs});

    // The pop-up offers. The front-line chain is one group: it pops up as its first offer with buys left, under one
    // cooldown. It and the day's supply take turns by the day, so a return to the map brings one of them at most.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c09-7a3b-4c2d-9e10-000000000001",
                                      .AnalyticsId = "PopUpRecruitGold",
                                      .Title = "Recruit's gold",
                                      .Price = EPrice::Usd2,
                                      .FakePrice = EPrice::Usd5,
                                      .Rewards = {{EEntity::HardCurrency, 250}},
                                      .Placement = EOfferPlacement::Popup,
                                      .MaxBuyCount = 1,
                                      .GroupId = FrontLineGroup,
                                      .OrderPriority = 20,
                                      .Ribbon = ERibbon::OneTimeOnly,
                                      .BackgroundHex = "#1B3A5C",
                                      .MenuColorHex = "#10263DE6",
                                      .TitleKey = "PopUpOffer.Recruit.Title",
                                      .TitleColorHex = "#C0392B",
                                      .PopUpIntervalInMs = FrontLineInterval,
                                      .Turn = FrontLineTurn});
    // Priorities 20, 21 and 22 set the order inside the chain, since OfferOf writes OrderPriority
    // into the group data as well as into the offer. An offer added to the chain needs the same
    // group, interval and turn, or it would follow another rhythm than the group it belongs to.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c09-7a3b-4c2d-9e10-000000000002",
                                      .AnalyticsId = "PopUpMarksmanKit",
                                      .Title = "Marksman's kit",
                                      .Price = EPrice::Usd10,
                                      .FakePrice = EPrice::Usd20,
                                      .Rewards = {{EEntity::SRS96, 0}, {EEntity::HardCurrency, 150}, {EEntity::SoftCurrency, 25000}},
                                      .Placement = EOfferPlacement::Popup,
                                      .MaxBuyCount = 1,
                                      .GroupId = FrontLineGroup,
                                      .OrderPriority = 21,
                                      .Ribbon = ERibbon::OneTimeOnly,
                                      .BackgroundHex = "#3A2A14",
                                      .MenuColorHex = "#2A1C0AE6",
                                      .TitleKey = "PopUpOffer.Marksman.Title",
                                      .TitleColorHex = "#B9770E",
                                      .PopUpIntervalInMs = FrontLineInterval,
                                      .Turn = FrontLineTurn});
    // The chain's last offer asks for the map's tray icon, so the player can open it again from there. With the
    // premium, the day's gold and the bank bundle it fills the tray's four cells, and the rifle promotion, the bar's
    // last candidate, waits for a cell to free up.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c09-7a3b-4c2d-9e10-000000000003",
                                      .AnalyticsId = "PopUpWinterCrate",
                                      .Title = "Winter crate",
                                      .Price = EPrice::Usd5,
                                      .FakePrice = EPrice::Usd10,
                                      .Rewards = {{EEntity::SoftCurrency, 20000}, {EEntity::HardCurrency, 120}},
                                      .Placement = EOfferPlacement::Popup,
                                      .TrayIcon = ETrayIcon::ChristmasEvent,
                                      .MaxBuyCount = 1,
                                      .GroupId = FrontLineGroup,
                                      .OrderPriority = 22,
                                      .BackgroundHex = "#164A5E",
                                      .MenuColorHex = "#0C2F3DE6",
                                      .TitleColorHex = "#2E86C1",
                                      .PopUpIntervalInMs = FrontLineInterval,
                                      .Turn = FrontLineTurn});
    // No MaxBuyCount, so it can be bought again and again. EndsWithTheDay sets its expiration to
    // the next day boundary: on day 100 that is 101 times 86,400,000, or 8,726,400,000. On odd
    // days the offer is still sent, but with placement None. It has a title key and no title
    // colour, so TitleOf gives it the plain title.
    entries.push_back(SCatalogueEntry{
        .Guid = "5e1a0c09-7a3b-4c2d-9e10-000000000004",
        .AnalyticsId = "PopUpFieldSupply",
        .Title = "Field supply",
        .Price = EPrice::Usd10,
        .FakePrice = EPrice::Usd25,
        .Rewards = {{EEntity::SoftCurrency, 30000}, {EEntity::HardCurrency, 200}, {EEntity::SkipIts, 10}, {EEntity::Energy, 20}},
        .Placement = EOfferPlacement::Popup,
        .OrderPriority = 23,
        .Ribbon = ERibbon::BestValue,
        .BackgroundHex = "#1F5E2E",
        .MenuColorHex = "#123B1CE6",
        .TitleKey = "PopUpOffer.FieldSupply.Title",
        .PopUpIntervalInMs = 12 * HourInMs,
        .EndsWithTheDay = true,
        .Turn = FieldSupplyTurn});

    // The currency packs, small to large.
    entries.push_back(Pack("5e1a0c06-7a3b-4c2d-9e10-000000000001", "GoldPackSmall", "Handful of gold", "GoldPacks", 0, EPrice::Usd2,
                           EEntity::HardCurrency, 100, ERibbon::None, "#7A5C00"));
    // Within a section the order number places the pack, so a new size needs a number that fits
    // between its neighbours in the same group.
    entries.push_back(Pack("5e1a0c06-7a3b-4c2d-9e10-000000000002", "GoldPackMedium", "Bag of gold", "GoldPacks", 1, EPrice::Usd10,
                           EEntity::HardCurrency, 550, ERibbon::MostPopular, "#7A5C00"));
    entries.push_back(Pack("5e1a0c06-7a3b-4c2d-9e10-000000000003", "GoldPackLarge", "Chest of gold", "GoldPacks", 2, EPrice::Usd20,
                           EEntity::HardCurrency, 1200, ERibbon::BestValue, "#7A5C00"));
    // The order numbers start again at 0 because they count within a group: the gold and cash
    // packs each use 0, 1 and 2 under their own group id.
    entries.push_back(Pack("5e1a0c07-7a3b-4c2d-9e10-000000000001", "CashPackSmall", "Roll of cash", "CashPacks", 0, EPrice::Usd2,
                           EEntity::SoftCurrency, 8000, ERibbon::None, "#1F5E2E"));
    entries.push_back(Pack("5e1a0c07-7a3b-4c2d-9e10-000000000002", "CashPackMedium", "Case of cash", "CashPacks", 1, EPrice::Usd10,
                           EEntity::SoftCurrency, 45000, ERibbon::MostPopular, "#1F5E2E"));
    entries.push_back(Pack("5e1a0c07-7a3b-4c2d-9e10-000000000003", "CashPackLarge", "Vault of cash", "CashPacks", 2, EPrice::Usd20,
                           EEntity::SoftCurrency, 100000, ERibbon::BestValue, "#1F5E2E"));
    // The special skip-its pop-up's big pack for price variant 0 (its first tag names the variant). No placement:
    // only that pop-up sells it, never a second card in the store. It stands before the store's packs, so it is the
    // skip-its pack whose buys left decide whether the pop-up shows.
    entries.push_back(SCatalogueEntry{.Guid = "5e1a0c08-7a3b-4c2d-9e10-000000000004",
                                      .AnalyticsId = "SkipItsPackSpecial",
                                      .Title = "Stack of skip-its",
                                      .Price = EPrice::Usd5,
                                      .Rewards = {{EEntity::SkipIts, 30}},
                                      .Tags = {EOfferTag::AbTestVariant0, EOfferTag::SkipItsPack},
                                      .Placement = EOfferPlacement::None,
                                      .MaxBuyCount = 5,
                                      .OrderPriority = 3,
                                      .Ribbon = ERibbon::BestValue,
                                      .BackgroundHex = "#23395B"});
    // These packs carry the SkipItsPack tag, which the gold and cash packs have no counterpart
    // for. They share it with the special pack above, but unlike that one they belong to a group
    // and have no buy limit.
    entries.push_back(Pack("5e1a0c08-7a3b-4c2d-9e10-000000000001", "SkipItsPackSmall", "Few skip-its", "SkipItsPacks", 0, EPrice::Usd2,
                           EEntity::SkipIts, 5, ERibbon::None, "#23395B", EOfferTag::SkipItsPack));
    entries.push_back(Pack("5e1a0c08-7a3b-4c2d-9e10-000000000002", "SkipItsPackMedium", "Pile of skip-its", "SkipItsPacks", 1, EPrice::Usd5,
                           EEntity::SkipIts, 15, ERibbon::MostPopular, "#23395B", EOfferTag::SkipItsPack));
    entries.push_back(Pack("5e1a0c08-7a3b-4c2d-9e10-000000000003", "SkipItsPackLarge", "Crate of skip-its", "SkipItsPacks", 2,
                           EPrice::Usd10, EEntity::SkipIts, 40, ERibbon::BestValue, "#23395B", EOfferTag::SkipItsPack));
    return entries;
}

// Builds the kind of price the entry names. A free price carries no value, a subscription carries
// which subscription it is instead of a price point, and real money carries the price point. The
// real-money case leaves the switch, so the last line also serves as the fallback and a pointer is
// returned in each case.
std::shared_ptr<IValueEntityDto> PriceOf(const SCatalogueEntry& entry)
{
    switch (entry.PriceKind)
    {
    case ECataloguePrice::Free:
        return std::make_shared<CFreeValueEntityDto>();
    case ECataloguePrice::Subscription:
        return std::make_shared<CSubscriptionValueEntityDto>(entry.Subscription);
    case ECataloguePrice::RealMoney:
        break;
    }
    return std::make_shared<CRealMoneyValueEntityDto>(entry.Price);
}

// The colour alone picks the type: without one the title is plain, even when it has a key. The
// winter crate is the opposite case, with a colour but no key, so it gets a coloured title whose
// key is empty.
std::shared_ptr<IOfferTitleDto> TitleOf(std::string_view title, std::string_view key, std::string_view colorHex)
{
    if (colorHex.empty())
    {
        return std::make_shared<CStandardOfferTitleDto>(std::string(title), std::string(key));
    }
    return std::make_shared<CColoredOfferTitleBackgroundDto>(std::string(title), std::string(key), std::string(colorHex));
}

// Converts one catalogue entry for one player. The player's state affects three things: the
// placement, the expiration and the buys left. The rest is copied from the entry, so two players
// on the same day see the same offer apart from their remaining buys.
std::shared_ptr<IClientOfferDto> OfferOf(const SCatalogueEntry& entry, const SShopState& state)
{
    std::vector<std::shared_ptr<IValueEntityDto>> rewards;
    for (const auto& reward : entry.Rewards)
    {
        // The count chooses the type of the reward. The marksman's kit shows both: its rifle with
        // count 0 becomes a tag, while 150 gold and 25000 cash become consumables with their
        // amounts.
        if (reward.Count > 0)
        {
            rewards.push_back(std::make_shared<CConsumableValueEntityDto>(reward.Entity, reward.Count));
        }
        else
        {
            rewards.push_back(std::make_shared<CTagValueEntityDto>(reward.Entity));
        }
    }
    // Stays null when the entry has no FakePrice, so an offer without a crossed comparison price
    // carries none at all rather than a price of None.
    std::shared_ptr<IValueEntityDto> fakePrice;
    if (entry.FakePrice != EInAppPrice::None)
    {
        fakePrice = std::make_shared<CRealMoneyValueEntityDto>(entry.FakePrice);
    }
    std::optional<COfferGroupDto> group;
    // Only a grouped entry gets group data. The treasure steps and the special cards have no group
    // id and are sent with the group left empty.
    if (!entry.GroupId.empty())
    {
        group = COfferGroupDto(std::string(entry.GroupId), entry.OrderPriority);
    }
    // The menu colour falls back to the background colour. The bank bundle sets no menu colour and
    // uses #145A32 for both; the recruit's gold has #10263DE6 for the menu and #1B3A5C for the
    // background.
    auto visual = std::make_shared<CStandardOfferVisualDto>(
        TitleOf(entry.Title, entry.TitleKey, entry.TitleColorHex),
        std::string(entry.MenuColorHex.empty() ? entry.BackgroundHex : entry.MenuColorHex),
        std::make_shared<CColoredOfferBackgroundDto>(std::string(entry.BackgroundHex)), entry.PopUpIntervalInMs, entry.Ribbon);
    std::optional<std::int64_t> expiration;
    // Day is a count of whole days, so the day after it times the length of a day is the moment
    // the current day ends. Other offers get no expiration of their own, including the front-line
    // ones, whose end is set on the group in OffersFor.
    if (entry.EndsWithTheDay)
    {
        expiration = (state.Day + 1) * DayInMs;
    }
    // Off its turn an offer is sent with placement None instead of being left out, so the list has
    // the same entries each day. The other values do not depend on the turn.
    return std::make_shared<CDynamicOfferDto>(
        std::string(entry.Guid), PriceOf(entry), std::move(fakePrice), std::move(rewards), std::string(entry.AnalyticsId), "",
        IsTurnOf(entry.Turn, state.Day) ? entry.Placement : EOfferPlacement::None, entry.TrayIcon, entry.OrderPriority, expiration,
        RemainingBuysOf(entry, state), entry.MaxBuyCount, false, std::move(group), std::move(visual),
        std::vector<EOfferTag>(entry.Tags.begin(), entry.Tags.end()), entry.FakeDurationInMs);
}

} // namespace

// For day numbers from zero up, OddDays and EvenDays never hold together and one of them always
// does. EveryDay leaves the switch and is true on each day.
bool IsTurnOf(EPopUpTurn turn, std::int64_t day)
{
    switch (turn)
    {
    case EPopUpTurn::OddDays:
        return day % 2 == 1;
    case EPopUpTurn::EvenDays:
        return day % 2 == 0;
    case EPopUpTurn::EveryDay:
        break;
    }
    return true;
}

// Built on the first call and kept until the program ends; the language makes that first build
// happen once even when threads meet here. Because the vector is constant its entries do not move,
// which is what lets FindCatalogueEntry and TreasureChain hand out plain pointers.
const std::vector<SCatalogueEntry>& ShopCatalogue()
{
    static const std::vector<SCatalogueEntry> entries = MakeCatalogue();
    return entries;
}

// One row for each group that needs data of its own. The currency pack groups have none, so they
// exist only as ids on their offers. The turn and interval repeat the constants the chain's offers
// use.
const std::vector<SCatalogueGroup>& CatalogueGroups()
{
    static const std::vector<SCatalogueGroup> groups = {
        {.GroupId = FrontLineGroup,
         .Title = "Front line",
         .MenuColorHex = "#10263D",
         .PopUpIntervalInMs = FrontLineInterval,
         .OrderPriority = 20,
         .Turn = FrontLineTurn},
    };
    return groups;
}

// Null for a guid the catalogue does not have, which the caller must test. The entry belongs to
// the catalogue and must not be deleted. Display-only and free entries are found as well, so a
// caller that sells has to rule them out itself.
const SCatalogueEntry* FindCatalogueEntry(std::string_view guid)
{
    const auto& entries = ShopCatalogue();
    // Compares whole guids, case included, and stops at the first match.
    auto found = std::ranges::find(entries, guid, &SCatalogueEntry::Guid);
    return found == entries.end() ? nullptr : &*found;
}

// Picks the steps by their flag, so moving other entries between them does no harm, but swapping
// two steps in the catalogue changes the chain. The pointers lead into the static catalogue and
// stay valid after the returned vector is gone.
std::vector<const SCatalogueEntry*> TreasureChain()
{
    std::vector<const SCatalogueEntry*> steps;
    for (const auto& entry : ShopCatalogue())
    {
        if (entry.TreasureStep)
        {
            steps.push_back(&entry);
        }
    }
    return steps;
}

// An empty result and 0 mean different things: empty is an offer without a limit, 0 is one that is
// sold out. Callers must not fold them together, or the unlimited packs would look sold out.
std::optional<int> RemainingBuysOf(const SCatalogueEntry& entry, const SShopState& state)
{
    if (!entry.MaxBuyCount)
    {
        return std::nullopt;
    }
    if (entry.TreasureStep)
    {
        // A step bought today has nothing left; otherwise its full limit is back, whatever was
        // bought on earlier days.
        return state.StepsBoughtToday.contains(std::string(entry.Guid)) ? 0 : *entry.MaxBuyCount;
    }
    const auto bought = state.BoughtByOffer.find(std::string(entry.Guid));
    // An offer the player never bought counts as 0 buys. The floor at 0 covers a count above the
    // limit, for instance after a limit was lowered: with a limit of 3 and 4 buys the result is 0,
    // not -1.
    return std::max(0, *entry.MaxBuyCount - (bought == state.BoughtByOffer.end() ? 0 : bought->second));
}

// Puts together the player's offers, the group payloads and the treasure chain. Nothing is stored
// here and the state is only read, so the same state gives the same content again. The caller has
// to supply a state whose day and list of steps bought today belong together, since both feed the
// result.
COffersDto OffersFor(const SShopState& state)
{
    std::vector<std::shared_ptr<IClientOfferDto>> offers;
    for (const auto& entry : ShopCatalogue())
    {
        // Sold-out and off-turn offers are included; their remaining buys and placement tell them
        // apart.
        offers.push_back(OfferOf(entry, state));
    }
    std::vector<CTreasureJourneyOfferDto> steps;
    for (const auto* step : TreasureChain())
    {
        // The steps are named by guid only. Their prices and rewards are in the offer list above,
        // where each step appears as an ordinary offer, so the two lists must use the same guids.
        steps.emplace_back(std::string(step->Guid), state.StepsBoughtToday.contains(std::string(step->Guid)));
    }
    std::vector<COfferGroupPayloadDto> payloads;
    for (const auto& group : CatalogueGroups())
    {
        auto visual = std::make_shared<CStandardOfferVisualDto>(
            std::make_shared<CStandardOfferTitleDto>(std::string(group.Title), ""), std::string(group.MenuColorHex),
            std::make_shared<CColoredOfferBackgroundDto>(std::string(group.MenuColorHex)), group.PopUpIntervalInMs, ERibbon::None);
        // A group that takes turns ends with its day, whenever the next day's offers come; off its turn it is over.
        std::optional<std::int64_t> expiration;
        if (group.Turn != EPopUpTurn::EveryDay)
        {
            // For the odd-day front line, day 101 gives the start of day 102. Day 100 gives the
            // start of day 100 itself, a moment that has already come, so the group counts as
            // ended for the whole day. A group for every day would get no expiration.
            expiration = (IsTurnOf(group.Turn, state.Day) ? state.Day + 1 : state.Day) * DayInMs;
        }
        payloads.emplace_back(ETrayIcon::None, std::string(group.GroupId), expiration, std::move(visual), group.OrderPriority);
    }
    return COffersDto(std::move(offers), std::move(payloads), CTreasureJourneyOffersDto(state.Day, state.IsNewDay, std::move(steps)));
}

} // namespace LocalServer
