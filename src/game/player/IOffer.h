#pragma once

#include "data/values/offers/EOfferTag.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData
{
class IOfferVisual;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CUserOfferInfo;

/// An offer of the store; shared as std::shared_ptr by the offers collection and whoever shows or claims it.
class IOffer
{
public:
    using CRewards = std::vector<std::shared_ptr<ServerData::IValueEntity>>;

    virtual ~IOffer() = default;

    /// The offer's identity, the key of the offers collection.
    virtual std::string Guid() const = 0;
    virtual std::string AnalyticsId() const = 0;
    /// What the offer costs: a currency amount, an ad, a store product, a subscription, a timed or a free price.
    virtual std::shared_ptr<const ServerData::IValueEntity> Price() const = 0;
    /// A higher "was" price to show beside the price, or none.
    virtual std::shared_ptr<const ServerData::IValueEntity> FakePrice() const = 0;
    virtual CRewards Rewards() const = 0;
    /// How many more times it can be bought; none for no limit.
    virtual std::optional<int> RemainingBuyCount() const = 0;
    virtual std::optional<int> MaxBuyCount() const = 0;
    virtual bool ShowBuyCount() const = 0;
    virtual std::shared_ptr<const ServerData::IOfferVisual> Visual() const = 0;
    virtual std::string CountdownTitle() const = 0;
    virtual std::vector<ServerData::EOfferTag> Tags() const = 0;
    /// Books one purchase in the offer's own state, before its rewards are granted.
    virtual void OnBuy() = 0;
    /// Refreshes the offer once a claim has been completed.
    virtual void AfterBuy() = 0;
    /// The store may list the offer now.
    virtual bool IsValidForShop(const CUserOfferInfo& info) const = 0;
    /// Whether the offer suits a player who has spent that much.
    virtual bool IsValidForSpender(float /*amountSpent*/) const { return true; }

    bool HasTag(ServerData::EOfferTag tag) const
    {
        const auto tags = Tags();
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
};

} // namespace Morvik
