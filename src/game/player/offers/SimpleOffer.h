#pragma once

#include "game/player/offers/ServerOffer.h"

namespace Morvik
{

/// A plain offer of the server's: a price, rewards and a buy count, listed in the store while purchases are left.
class CSimpleOffer final : public CServerOffer<IOffer>
{
public:
    CSimpleOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price, std::shared_ptr<ServerData::IValueEntity> fakePrice,
                 CRewards rewards, std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                 std::string analyticsId, std::string countdownTitle, std::shared_ptr<const ServerData::IOfferVisual> visual,
                 std::vector<ServerData::EOfferTag> tags);

    bool IsValidForShop(const CUserOfferInfo& info) const override;

    void SetPrice(std::shared_ptr<ServerData::IValueEntity> price) { Terms().Price = std::move(price); }
    void SetRewards(CRewards rewards) { Terms().Rewards = std::move(rewards); }
    void SetTags(std::vector<ServerData::EOfferTag> tags) { Terms().Tags = std::move(tags); }
};

} // namespace Morvik
