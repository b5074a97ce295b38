#pragma once

#include "data/values/offers/EOfferTag.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// An offer of the store; shared as std::shared_ptr by the offers collection and whoever shows or claims it.
// PENDING: the offer's prices, rewards, timing and claim operations are to come with the offers.
class IOffer
{
public:
    virtual ~IOffer() = default;

    /// The offer's identity, the key of the offers collection.
    virtual std::string Guid() const = 0;
    virtual std::string AnalyticsId() const = 0;
    virtual std::vector<ServerData::EOfferTag> Tags() const = 0;
    /// How many more times it can be bought; none for no limit.
    virtual std::optional<int> RemainingBuyCount() const = 0;
    /// What the offer costs: a currency amount, an ad, a store product, a subscription, a timed or a free price.
    virtual std::shared_ptr<const ServerData::IValueEntity> Price() const = 0;
};

} // namespace Morvik
