#pragma once

#include "game/player/IOffer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morvik
{

/// Books one purchase against a buy count: nothing for an unlimited offer, an error for a used-up one.
void BookOfferPurchase(std::optional<int>& remainingBuyCount, const std::string& analyticsId);

/// A plain offer of the server's: a price, rewards and a buy count, listed in the store while purchases are left.
class CSimpleOffer final : public IOffer
{
public:
    CSimpleOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price, std::shared_ptr<ServerData::IValueEntity> fakePrice,
                 CRewards rewards, std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount, bool showBuyCount,
                 std::string analyticsId, std::string countdownTitle, std::shared_ptr<const ServerData::IOfferVisual> visual,
                 std::vector<ServerData::EOfferTag> tags);

    std::string Guid() const override { return _guid; }
    std::string AnalyticsId() const override { return _analyticsId; }
    std::shared_ptr<const ServerData::IValueEntity> Price() const override { return _price; }
    std::shared_ptr<const ServerData::IValueEntity> FakePrice() const override { return _fakePrice; }
    CRewards Rewards() const override { return _rewards; }
    std::optional<int> RemainingBuyCount() const override { return _remainingBuyCount; }
    std::optional<int> MaxBuyCount() const override { return _maxBuyCount; }
    bool ShowBuyCount() const override { return _showBuyCount; }
    std::shared_ptr<const ServerData::IOfferVisual> Visual() const override { return _visual; }
    std::string CountdownTitle() const override { return _countdownTitle; }
    std::vector<ServerData::EOfferTag> Tags() const override { return _tags; }
    void OnBuy() override { BookOfferPurchase(_remainingBuyCount, _analyticsId); }
    void AfterBuy() override {}
    bool IsValidForShop(const CUserOfferInfo& info) const override;

    void SetPrice(std::shared_ptr<ServerData::IValueEntity> price) { _price = std::move(price); }
    void SetRewards(CRewards rewards) { _rewards = std::move(rewards); }
    void SetRemainingBuyCount(std::optional<int> count) { _remainingBuyCount = count; }
    void SetTags(std::vector<ServerData::EOfferTag> tags) { _tags = std::move(tags); }

private:
    std::string _guid;
    std::shared_ptr<ServerData::IValueEntity> _price;
    std::shared_ptr<ServerData::IValueEntity> _fakePrice;
    CRewards _rewards;
    std::optional<int> _remainingBuyCount;
    std::optional<int> _maxBuyCount;
    bool _showBuyCount;
    std::string _analyticsId;
    std::string _countdownTitle;
    std::shared_ptr<const ServerData::IOfferVisual> _visual;
    std::vector<ServerData::EOfferTag> _tags;
};

} // namespace Morvik
