/*
 * Keeps an ordered chain of offers in which a claim closes its step and opens the next.
 * ServerSetup builds the chain from the server's steps or falls back to InitializeNewOffersData,
 * which asks for the offers over the event bus; the server time signals rebuild it the same way
 * once a later day is reached. Inject must come before Initialize, and both Inject and SetParent
 * before ServerSetup. The marker queries combine the chain's state with the remote configuration,
 * the free offer's unlock and a seen flag.
 */
#include "game/player/offers/TreasureJourneyOffers.h"

#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "data/records/offers/OffersDto.h"
#include "data/values/EGlobalVariable.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/IOffer.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/UserOffers.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using ServerData::EGlobalVariable;

CTreasureJourneyOffer::CTreasureJourneyOffer(std::shared_ptr<IOffer> offer, bool isPurchased)
    : _offer(std::move(offer)), _isPurchased(isPurchased)
{
    // An offer without rewards leaves the step's reward null.
    const auto rewards = _offer->Rewards();
    if (!rewards.empty())
    {
        _reward = rewards.front();
    }
}

void CTreasureJourneyOffers::Inject(CUserGlobalVariables& globalVariables, IRemoteConfig& remoteConfig, IServerTime& serverTime,
                                    CFreeOffer& freeOffer, OrvaneEngine::IEventBus& eventBus)
{
    _globalVariables = &globalVariables;
    _remoteConfig = &remoteConfig;
    _serverTime = &serverTime;
    _freeOffer = &freeOffer;
    _eventBus = &eventBus;
}

void CTreasureJourneyOffers::Initialize()
{
    _eventBus->Subscribe(this, &CTreasureJourneyOffers::OnOfferClaimed);
    _eventBus->Subscribe(this, &CTreasureJourneyOffers::OnMissionStartSignal);
    _eventBus->Subscribe(this, &CTreasureJourneyOffers::OnServerTimeMidnight);
    _eventBus->Subscribe(this, &CTreasureJourneyOffers::OnServerTimeInitialized);
}

void CTreasureJourneyOffers::Clear()
{
    _offers.clear();
    _byOffer.clear();
}

void CTreasureJourneyOffers::Append(std::shared_ptr<CTreasureJourneyOffer> step)
{
    if (!_offers.empty())
    {
        _offers.back()->SetNextOffer(step);
    }
    // The raw pointer stays valid as a key because the mapped step holds the offer. This has to
    // run before the step is moved into the list below.
    _byOffer[step->Offer().get()] = step;
    _offers.push_back(std::move(step));
}

void CTreasureJourneyOffers::ServerSetup(const ServerData::CTreasureJourneyOffersDto* journey)
{
    Clear();
    if (!journey || !journey->Offers() || journey->Offers()->empty())
    {
        InitializeNewOffersData();
        return;
    }
    if (journey->IsNewGenerated())
    {
        _globalVariables->SetVariable(EGlobalVariable::SeenTreasureJourneyMarker, false);
    }
    // Taking the server's day keeps TryRefreshProgress from replacing this chain until a later day
    // comes.
    _currentDay = journey->LastGenerationDayUnixTime();
    for (const auto& entry : *journey->Offers())
    {
        // The cast turns an offer of another kind, or a null one, into null, and the setup then
        // ends with an exception.
        auto offer = std::dynamic_pointer_cast<CDynamicOffer>(_parent->GetOffer(entry.OfferGuid()));
        if (!offer)
        {
            throw std::invalid_argument("the treasure journey's offer " + entry.OfferGuid() + " is not a dynamic offer");
        }
        Append(std::make_shared<CTreasureJourneyOffer>(std::move(offer), entry.IsPurchased()));
    }
    // With the steps bought, bought, open, open, the third is made active; when all are bought,
    // none is.
    const auto firstOpen = std::ranges::find_if(_offers, [](const auto& step) { return !step->IsPurchased(); });
    if (firstOpen != _offers.end())
    {
        (*firstOpen)->SetActive(true);
    }
    _eventBus->Send(CTreasureOffersRefreshedSignal());
}

void CTreasureJourneyOffers::InitializeNewOffersData()
{
    Clear();
    const auto response = _eventBus->ProcessTask<CGetTreasureOffersRequest, CGetTreasureOffersResponse>(CGetTreasureOffersRequest());
    // A null response counts as an empty list, which leaves the chain empty and IsActive false.
    for (const auto& offer : response ? response->Offers : std::vector<std::shared_ptr<IOffer>>{})
    {
        Append(std::make_shared<CTreasureJourneyOffer>(offer, false));
    }
    if (!_offers.empty())
    {
        _offers.front()->SetActive(true);
    }
    _eventBus->Send(CTreasureOffersRefreshedSignal());
}

void CTreasureJourneyOffers::TryRefreshProgress()
{
    const std::int64_t day = OrvaneEngine::CUnixTime::GetDay(_serverTime->GetTimestampInMs(), 0);
    // With 100 stored, a result of 100 changes nothing, so repeated signals within a day are
    // harmless to progress; 101 rebuilds the chain with every step unpurchased.
    if (_currentDay < day)
    {
        _currentDay = day;
        InitializeNewOffersData();
    }
}

void CTreasureJourneyOffers::OnOfferClaimed(const CClaimOfferSignal& signal)
{
    const auto found = _byOffer.find(signal.Offer.get());
    // A claimed offer that is no step of the chain is ignored.
    if (found == _byOffer.end())
    {
        return;
    }
    const auto step = found->second;
    step->SetAsPurchased();
    step->SetActive(false);
    if (step->NextOffer())
    {
        step->NextOffer()->SetActive(true);
    }
    _eventBus->Send(CTreasureOfferClaimedSignal());
}

void CTreasureJourneyOffers::OnMissionStartSignal(const CMissionStartSignal&)
{
    // Under variant 3 the marker is re-armed at each mission start; a newly generated journey
    // re-arms it under any variant.
    if (MarkerVariant() == 3)
    {
        _globalVariables->SetVariable(EGlobalVariable::SeenTreasureJourneyMarker, false);
    }
}

void CTreasureJourneyOffers::OnServerTimeMidnight(const CServerTimeMidnightSignal&)
{
    TryRefreshProgress();
}

void CTreasureJourneyOffers::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    TryRefreshProgress();
}

int CTreasureJourneyOffers::MarkerVariant() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::TreasureJourneyMarkerVariant).IntValue;
}

bool CTreasureJourneyOffers::IsFirstStepActive() const
{
    return !_offers.empty() && _offers.front()->IsActive();
}

bool CTreasureJourneyOffers::IsAnyStepActive() const
{
    return std::ranges::any_of(_offers, [](const auto& step) { return step->IsActive(); });
}

bool CTreasureJourneyOffers::IsActive() const
{
    return !_offers.empty() && _remoteConfig->GetValue(ERemoteConfigKey::TreasureJourneyVariant).IntValue > 0;
}

bool CTreasureJourneyOffers::SeenTreasureOfferMarker() const
{
    return _globalVariables->GetOrCreate(EGlobalVariable::SeenTreasureJourneyMarker).BoolValue();
}

bool CTreasureJourneyOffers::CanShowStandardMarker() const
{
    // Turns false once the first step is claimed, since a claim closes its step; the seen flag
    // plays no part here.
    return IsActive() && MarkerVariant() == 1 && _freeOffer->IsUnlock() && IsFirstStepActive();
}

bool CTreasureJourneyOffers::CanShowMarkerVariant2() const
{
    // The marker variant is not tested here, so a true result does not mean variant 2 is
    // configured; callers choose by MarkerVariant.
    return IsActive() && _freeOffer->IsUnlock() && IsFirstStepActive() && !SeenTreasureOfferMarker();
}

bool CTreasureJourneyOffers::CanShowMarkerVariant3() const
{
    // Any open step counts, so unlike variant 2 this can still hold after the first step is
    // claimed.
    return IsActive() && _freeOffer->IsUnlock() && IsAnyStepActive() && !SeenTreasureOfferMarker();
}

} // namespace Morvik
