#pragma once

#include "data/values/FreeValueEntity.h"
#include "game/player/IOffer.h"

#include <string>
#include <utility>

namespace Morvik
{

/// The store's daily free offer: claimed without paying, once a day.
// PENDING: its daily rewards and its refresh are to come with the offers.
class CFreeOffer final : public IOffer
{
public:
    explicit CFreeOffer(std::string guid) : _guid(std::move(guid)) {}

    std::string Guid() const override { return _guid; }
    std::string AnalyticsId() const override { return "FreeOffer"; }
    std::vector<ServerData::EOfferTag> Tags() const override { return {}; }
    std::optional<int> RemainingBuyCount() const override { return 1; }
    std::shared_ptr<const ServerData::IValueEntity> Price() const override { return ServerData::CFreeValueEntity::CreateNew(); }

private:
    std::string _guid;
};

} // namespace Morvik
