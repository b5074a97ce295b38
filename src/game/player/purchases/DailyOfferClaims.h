#pragma once

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IServerTime;

/// The stored claim state of a daily offer.
struct SDailyOfferClaimRecord
{
    std::int64_t LastClaimTime = 0;
    bool ClaimedFree = false;
    bool ClaimedVideo = false;
};

/// The claim state of the store's daily free offer: once for free and once for an ad each server day.
class CFreePurchaseData final
{
public:
    CFreePurchaseData(IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus) : _serverTime(serverTime), _eventBus(eventBus) {}

    std::int64_t LastClaimTime() const { return _lastClaimTime; }
    bool ClaimedFree() const { return _claimedFree; }
    bool ClaimedVideo() const { return _claimedVideo; }

    void Setup(const SDailyOfferClaimRecord& data);
    /// Both flags off; the claim time is kept.
    void Reset();
    void ClaimFree();
    void ClaimVideo();

private:
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    std::int64_t _lastClaimTime = 0;
    bool _claimedFree = false;
    bool _claimedVideo = false;
};

/// The claim state of the ad-tray offer: once for an ad each server day.
class CAdTrayPurchaseData final
{
public:
    CAdTrayPurchaseData(IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus) : _serverTime(serverTime), _eventBus(eventBus) {}

    std::int64_t LastClaimTime() const { return _lastClaimTime; }
    bool ClaimedVideo() const { return _claimedVideo; }

    void Setup(const SDailyOfferClaimRecord& data);
    void Reset() { _claimedVideo = false; }
    void ClaimVideo();

private:
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    std::int64_t _lastClaimTime = 0;
    bool _claimedVideo = false;
};

} // namespace Morvik
