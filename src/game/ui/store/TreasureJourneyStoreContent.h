#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace OrvaneEngine
{
class CSimpleEnginePool;
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Morvik
{

class CHitBuilder;
class IConnectionStatusProvider;
class COfferClaimHandler;
class CTreasureJourneyOffer;
class CTreasureJourneyOffers;
class CTreasureJourneyStoreOfferCard;
class CUserGlobalVariables;
class IServerTime;
struct CServerTimeInitializedSignal;
struct CServerTimeMidnightSignal;
struct CTreasureOffersRefreshedSignal;

/// The treasure strip at the top of the store: the day's chain of steps as numbered cards, of which the player buys
/// the lit one to light the next, with the time left until the server's midnight brings a new chain. A step's buy
/// asks the server first; only once it agrees does the card's buy button go on to pay or claim.
class CTreasureJourneyStoreContent final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// How long the strip waits for the server's answer before it takes silence as a refusal: longer than a
    /// healthy server takes, short enough that a dropped request does not hold the processing screen for long.
    static constexpr double AnswerTimeoutSeconds = 20;

    CTreasureJourneyStoreContent();
    ~CTreasureJourneyStoreContent() override;

    void Inject(CTreasureJourneyOffers& treasureJourney, CUserGlobalVariables& globalVariables,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::ITranslation& translation,
                IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder, COfferClaimHandler& offerClaimHandler,
                IConnectionStatusProvider& connectionStatus);
    void Initialize() override;

    /// Lays the cards out again, one a step in order.
    void RefreshOffers();
    /// Runs the countdown while the store shows it and the server's clock is known.
    void SetActiveCountdown(bool active);
    /// The buy buttons' condition: asks the server whether the open step may be bought. False for no open step, no
    /// connection (the request would not leave), a refusal, no answer in time or a cancelled wait.
    Platform::CTask<bool> RequestTreasureJourneyPurchaseAsync(Platform::CCancellationToken token);
    /// Says the step could not be bought, unless an earlier tap's request is still waiting for its answer.
    void ShowTooltipOnFailedPurchase();
    /// Repaints the bought card and the one it lit.
    void PlayClaimRewardAnimation(CTreasureJourneyStoreOfferCard& card);

    const CTreasureJourneyOffers& Journey() const { return *_treasureJourney; }
    /// The card showing that step, or none.
    CTreasureJourneyStoreOfferCard* CardOf(const CTreasureJourneyOffer& step) const;
    /// The text the countdown shows now.
    std::string CountdownText() const;
    /// How the store's payment sheet names the step at that place, counted from 0 as the cards stand.
    std::string StepName(int positionIndex) const;

private:
    void SetupTimeCounter();
    void OnTreasureOffersRefreshed(const CTreasureOffersRefreshedSignal& signal);
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);
    void OnServerTimeMidnight(const CServerTimeMidnightSignal& signal);
    void OnBlockSeen();
    /// A free step the server booked after its wait timed out: the server counts it bought, so the player gets it.
    void ClaimLateAcceptance(const std::shared_ptr<CTreasureJourneyOffer>& step);

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<CScrollAreaRectElement> _scrollAreaRectElement;
    Platform::CRef<CTreasureJourneyStoreOfferCard> _cardTemplate;
    Platform::CRef<Platform::CObject> _offersContainer;

    Platform::CServiceRef<CTreasureJourneyOffers> _treasureJourney;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CHitBuilder> _hitBuilder;
    Platform::CServiceRef<COfferClaimHandler> _offerClaimHandler;
    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatus;

    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _cardPool;
    std::unordered_map<const CTreasureJourneyOffer*, Platform::CRef<CTreasureJourneyStoreOfferCard>> _offersDataMap;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormat;
    bool _countdownWanted = false;
    bool _requestRunning = false;

    AUTHORED_FIELDS(CTreasureJourneyStoreContent, _countdown, _scrollAreaRectElement, _cardTemplate, _offersContainer)
};

} // namespace Morvik
