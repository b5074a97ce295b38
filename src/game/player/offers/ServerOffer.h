#pragma once

#include "game/player/IOffer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morvik
{

/// What every offer of the server's carries, whatever its kind.
struct SServerOfferTerms
{
    std::string Guid;
    std::shared_ptr<ServerData::IValueEntity> Price;
    std::shared_ptr<ServerData::IValueEntity> FakePrice;
    IOffer::CRewards Rewards;
    std::optional<int> RemainingBuyCount;
    std::optional<int> MaxBuyCount;
    bool ShowBuyCount = false;
    std::string AnalyticsId;
    std::string CountdownTitle;
    std::shared_ptr<const ServerData::IOfferVisual> Visual;
    std::vector<ServerData::EOfferTag> Tags;
};

/// Books one purchase against a buy count: nothing for an unlimited offer, an error for a used-up one.
void BookOfferPurchase(std::optional<int>& remainingBuyCount, const std::string& analyticsId);

/// The half of an offer of the server's that its kinds share: the terms, read through the offer interface, and the
/// buy count that each purchase lowers.
template <class TOffer>
class CServerOffer : public TOffer
{
public:
    std::string Guid() const override { return _terms.Guid; }
    std::string AnalyticsId() const override { return _terms.AnalyticsId; }
    std::shared_ptr<const ServerData::IValueEntity> Price() const override { return _terms.Price; }
    std::shared_ptr<const ServerData::IValueEntity> FakePrice() const override { return _terms.FakePrice; }
    IOffer::CRewards Rewards() const override { return _terms.Rewards; }
    std::optional<int> RemainingBuyCount() const override { return _terms.RemainingBuyCount; }
    std::optional<int> MaxBuyCount() const override { return _terms.MaxBuyCount; }
    bool ShowBuyCount() const override { return _terms.ShowBuyCount; }
    std::shared_ptr<const ServerData::IOfferVisual> Visual() const override { return _terms.Visual; }
    std::string CountdownTitle() const override { return _terms.CountdownTitle; }
    std::vector<ServerData::EOfferTag> Tags() const override { return _terms.Tags; }
    void OnBuy() override { BookOfferPurchase(_terms.RemainingBuyCount, _terms.AnalyticsId); }
    void AfterBuy() override {}

protected:
    explicit CServerOffer(SServerOfferTerms terms) : _terms(std::move(terms)) {}

    SServerOfferTerms& Terms() { return _terms; }

private:
    SServerOfferTerms _terms;
};

} // namespace Morvik
