#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CTreasureJourneyOffersDto;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CFreeOffer;
class CUserGlobalVariables;
class CUserOffers;
class IOffer;
class IRemoteConfig;
class IServerTime;
struct CClaimOfferSignal;
struct CMissionStartSignal;
struct CServerTimeInitializedSignal;
struct CServerTimeMidnightSignal;

/// One step of the treasure journey: an offer, bought or not, and the step after it.
class CTreasureJourneyOffer final
{
public:
    CTreasureJourneyOffer(std::shared_ptr<IOffer> offer, bool isPurchased);

    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    /// The first of the offer's rewards, or none.
    const std::shared_ptr<ServerData::IValueEntity>& Reward() const { return _reward; }
    bool IsPurchased() const { return _isPurchased; }
    /// The step the player can buy now.
    bool IsActive() const { return _isActive; }
    const std::shared_ptr<CTreasureJourneyOffer>& NextOffer() const { return _nextOffer; }

    void SetNextOffer(std::shared_ptr<CTreasureJourneyOffer> next) { _nextOffer = std::move(next); }
    void SetAsPurchased() { _isPurchased = true; }
    void SetActive(bool active) { _isActive = active; }

private:
    std::shared_ptr<IOffer> _offer;
    std::shared_ptr<ServerData::IValueEntity> _reward;
    bool _isPurchased;
    bool _isActive = false;
    std::shared_ptr<CTreasureJourneyOffer> _nextOffer;
};

/// The treasure journey: a chain of offers tagged for it that the player buys in order, one step open at a time,
/// renewed once a server day. The server sends the day's chain; without one the chain is made from the offers.
class CTreasureJourneyOffers final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserGlobalVariables& globalVariables, IRemoteConfig& remoteConfig, IServerTime& serverTime, CFreeOffer& freeOffer,
                OrvaneEngine::IEventBus& eventBus);
    void SetParent(CUserOffers& offers) { _parent = &offers; }
    void Initialize() override;

    /// Builds the chain from the server's journey, or from the offers when it brings no steps. Every step must name
    /// a dynamic offer of the collection.
    void ServerSetup(const ServerData::CTreasureJourneyOffersDto* journey);

    const std::vector<std::shared_ptr<CTreasureJourneyOffer>>& Offers() const { return _offers; }
    bool IsActive() const;
    /// Counted by the store tab's badge under marker variant 1, while the first step is open.
    bool CanShowStandardMarker() const;
    bool CanShowMarkerVariant2() const;
    bool CanShowMarkerVariant3() const;
    /// The player has seen the journey in the store since the marker was last re-armed.
    bool SeenTreasureOfferMarker() const;
    /// Which badges the journey wears (the remote configuration's marker variant): 1 the store tab's standard
    /// badge, 2 and 3 the store's notice badge and the cards' own.
    int MarkerVariant() const;

private:
    void Clear();
    void Append(std::shared_ptr<CTreasureJourneyOffer> step);
    void InitializeNewOffersData();
    void TryRefreshProgress();
    void OnOfferClaimed(const CClaimOfferSignal& signal);
    void OnMissionStartSignal(const CMissionStartSignal& signal);
    void OnServerTimeMidnight(const CServerTimeMidnightSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    bool IsFirstStepActive() const;
    bool IsAnyStepActive() const;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<CFreeOffer> _freeOffer;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUserOffers> _parent;
    std::vector<std::shared_ptr<CTreasureJourneyOffer>> _offers;
    std::unordered_map<const IOffer*, std::shared_ptr<CTreasureJourneyOffer>> _byOffer;
    std::int64_t _currentDay = 0;
};

} // namespace Morvik
