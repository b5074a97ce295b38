#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/offers/DailyOfferDay.h"
#include "game/player/offers/IDynamicOffer.h"

#include <cstdint>
#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EAdPlacement : int;
}

namespace Morvik
{

class IServerTime;

/// What the two client offers share: a plain look in the currency shop's group, one reward with no buy count, and a
/// price that shows the claim that comes next in the server's day (EDailyOfferPrice) and moves on after each claim
/// and at the server's midnight.
class CDailyClientOffer : public IDynamicOffer,
                          public Platform::CLifetimeOwner,
                          public OrvaneEngine::OrvaneFramework::IInitializable,
                          public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    void Tick() final;

    std::shared_ptr<const ServerData::IValueEntity> Price() const final { return _price; }
    std::shared_ptr<const ServerData::IValueEntity> FakePrice() const final { return nullptr; }
    CRewards Rewards() const final { return {_reward}; }
    std::optional<int> RemainingBuyCount() const final { return std::nullopt; }
    std::optional<int> MaxBuyCount() const final { return std::nullopt; }
    bool ShowBuyCount() const final { return false; }
    std::shared_ptr<const ServerData::IOfferVisual> Visual() const final;
    std::string CountdownTitle() const final { return {}; }
    std::shared_ptr<const COfferGroup> Group() const final;
    void AfterBuy() final { Refresh(); }

    void Setup();
    /// Moves the price on to the claim that comes next; a change of price recomputes the reward.
    void Refresh();
    /// Recomputes the reward's amount.
    virtual void RefreshReward() = 0;

protected:
    CDailyClientOffer(IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, ServerData::EAdPlacement adPlacement,
                      EDailyOfferPrice firstPrice, std::shared_ptr<ServerData::IValueEntity> reward);

    IServerTime& ServerTime() const { return _serverTime; }
    OrvaneEngine::IEventBus& EventBus() const { return _eventBus; }
    bool HasPrice(EDailyOfferPrice kind) const { return IsDailyOfferPrice(_price.get(), kind); }
    void SetReward(std::shared_ptr<ServerData::IValueEntity> reward) { _reward = std::move(reward); }
    const std::shared_ptr<ServerData::IValueEntity>& Reward() const { return _reward; }
    /// Whether a claim at that time belongs to an earlier server day than today's; false while the server clock
    /// does not run yet.
    bool IsBeforeToday(std::int64_t claimTimeInMs);

    virtual EDailyOfferPrice ChoosePrice() const = 0;
    /// Clears the claims of an earlier server day.
    virtual void CheckDay() = 0;
    virtual void OnPriceChanged() {}

private:
    std::shared_ptr<ServerData::IValueEntity> MakePrice(EDailyOfferPrice kind) const;

    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    ServerData::EAdPlacement _adPlacement;
    CDailyOfferDay _day;
    std::shared_ptr<ServerData::IValueEntity> _price;
    std::shared_ptr<ServerData::IValueEntity> _reward;
};

} // namespace Morvik
