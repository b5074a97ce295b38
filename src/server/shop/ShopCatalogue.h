#pragma once

#include "data/records/offers/ClientOfferDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/values/EValueEntity.h"
#include "data/values/offers/EOfferRibbonType.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/EInAppPrice.h"
#include "data/values/store/ESubscription.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer
{

/// What an entry of the shop costs.
enum class ECataloguePrice
{
    /// A store product: the entry's price point.
    RealMoney,
    Free,
    /// The entry's subscription, bought as the product of whichever price variant the player is shown.
    Subscription,
};

/// The server days on which a special pop-up offer is sold. The front-line chain and the day's supply take turns, so
/// that a return to the map meets one of them at most: each keeps its own cooldown, and nothing else spaces two of them.
enum class EPopUpTurn
{
    EveryDay,
    OddDays,
    EvenDays,
};

/// Whether the day (days since 1970, UTC) is the turn's.
bool IsTurnOf(EPopUpTurn turn, std::int64_t day);

/// One reward of an entry; a count of 0 is a tag entity (a weapon, the no-ads pack).
struct SCatalogueReward
{
    ServerData::EValueEntity Entity{};
    int Count = 0;
};

/// One offer the server sells. Its GUID never changes, so a purchase made long ago still finds its offer.
struct SCatalogueEntry
{
    std::string_view Guid;
    std::string_view AnalyticsId;
    std::string_view Title;
    ECataloguePrice PriceKind = ECataloguePrice::RealMoney;
    ServerData::EInAppPrice Price = ServerData::EInAppPrice::None;
    ServerData::ESubscription Subscription = ServerData::ESubscription::None;
    /// The struck-through price beside the real one.
    ServerData::EInAppPrice FakePrice = ServerData::EInAppPrice::None;
    std::vector<SCatalogueReward> Rewards;
    std::vector<ServerData::EOfferTag> Tags;
    ServerData::EOfferPlacement Placement = ServerData::EOfferPlacement::Shop;
    ServerData::ETrayIcon TrayIcon = ServerData::ETrayIcon::None;
    /// Purchases allowed over the account's life; none is unlimited. A treasure step's count is per day.
    std::optional<int> MaxBuyCount;
    /// A step of the day's treasure chain, bought once a day.
    bool TreasureStep = false;
    /// The group the store's pack sections sort by; empty for none.
    std::string_view GroupId;
    int OrderPriority = 0;
    ServerData::EOfferRibbonType Ribbon = ServerData::EOfferRibbonType::None;
    std::string_view BackgroundHex;
    /// The pop-up's own colour behind its table; empty takes the card's background colour.
    std::string_view MenuColorHex;
    /// The title's translation key, shown in place of the title text when set.
    std::string_view TitleKey;
    /// The band behind the title; empty draws the title on no band.
    std::string_view TitleColorHex;
    std::optional<std::int64_t> PopUpIntervalInMs;
    /// Sold only until the end of the server's day, and served again with the next day's end.
    bool EndsWithTheDay = false;
    std::optional<std::int64_t> FakeDurationInMs;
    /// The client shows it but nothing can buy it.
    bool DisplayOnly = false;
    /// Off its turn the entry is placed nowhere: it neither pops up nor stands in the map's tray.
    EPopUpTurn Turn = EPopUpTurn::EveryDay;
};

/// What a group of pop-up offers shares: one look and one cooldown, so that the group pops up as one offer (its first
/// offer with buys left).
struct SCatalogueGroup
{
    std::string_view GroupId;
    std::string_view Title;
    std::string_view MenuColorHex;
    std::int64_t PopUpIntervalInMs = 0;
    int OrderPriority = 0;
    /// The group's payload ends with the day of its turn, and off its turn has ended with the day's start, so that none
    /// of its offers pops up then.
    EPopUpTurn Turn = EPopUpTurn::EveryDay;
};

/// What the server knows of one account's shopping: accepted purchases by offer, and the treasure steps bought on the
/// day its chain is for.
struct SShopState
{
    std::map<std::string, int> BoughtByOffer;
    std::int64_t Day = 0;
    std::set<std::string> StepsBoughtToday;
    /// The day's chain goes out for the first time.
    bool IsNewDay = false;
};

/// The shop's whole stock, in the order the client shows it.
const std::vector<SCatalogueEntry>& ShopCatalogue();
/// The entry with that GUID, or none.
const SCatalogueEntry* FindCatalogueEntry(std::string_view guid);
/// The steps of the treasure chain, in the order they are bought. Every day has the same steps, each bought afresh.
std::vector<const SCatalogueEntry*> TreasureChain();
/// Purchases the account still has of an entry; none is unlimited.
std::optional<int> RemainingBuysOf(const SCatalogueEntry& entry, const SShopState& state);
/// The groups whose offers pop up under one cooldown.
const std::vector<SCatalogueGroup>& CatalogueGroups();
/// The offers as the client receives them at connect and at the daily reset.
ServerData::COffersDto OffersFor(const SShopState& state);

} // namespace LocalServer
