/*
 * Lays out one pooled card for each step of the treasure chain, runs the countdown to the next
 * midnight and puts the server's word between a tap and the purchase. Event signals drive the
 * layout and the clock, while the cards call back into the purchase request, the failure tooltip
 * and the repaint. A map from step to card, rebuilt with every layout, lets a step find the card
 * that shows it. One flag keeps requests from overlapping, and an answer that comes after the wait
 * has ended takes a path of its own.
 */
#include "game/ui/store/TreasureJourneyStoreContent.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/math/Math.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/ITranslation.h"
#include "data/net/hits/ShopHits.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/IOffer.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/ui/purchasing/UiPurchasingTooltips.h"
#include "game/ui/store/TreasureJourneyStoreOfferCard.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CTreasureJourneyStoreContent);

namespace TreasureJourneyStoreDetail
{

constexpr const char* EndsInKey = "Generic.EndsIn";
constexpr const char* StepNameKey = "Store.Treasure.Step";

/// Waits until the server's answer is in.
CTask<> AwaitAnswer(CCompletionSource<bool> answer)
{
    // The source comes by value, so the coroutine keeps its own copy for as long as it waits. The
    // result is dropped here; the caller reads it from the source afterwards.
    co_await answer.Wait();
}

/// A step paid with money is booked by the server only when its payment is accepted; any other is booked on asking.
bool IsPaidWithMoney(const IOffer& offer)
{
    // The price is held in a local so that the object outlives both casts. A null price fails both
    // and counts as not paid with money.
    const auto price = offer.Price();
    return dynamic_cast<const ServerData::CRealMoneyValueEntity*>(price.get()) ||
           dynamic_cast<const ServerData::CSubscriptionValueEntity*>(price.get());
}

} // namespace TreasureJourneyStoreDetail

using namespace TreasureJourneyStoreDetail;

CTreasureJourneyStoreContent::CTreasureJourneyStoreContent() = default;
CTreasureJourneyStoreContent::~CTreasureJourneyStoreContent() = default;

void CTreasureJourneyStoreContent::Inject(CTreasureJourneyOffers& treasureJourney, CUserGlobalVariables& globalVariables,
                                          OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                          OrvaneEngine::ITranslation& translation, IServerTime& serverTime,
                                          OrvaneEngine::IEventBus& eventBus, CHitBuilder& hitBuilder, COfferClaimHandler& offerClaimHandler,
                                          IConnectionStatusProvider& connectionStatus)
{
    _connectionStatus = &connectionStatus;
    _treasureJourney = &treasureJourney;
    _globalVariables = &globalVariables;
    _instantiator = &instantiator;
    _translation = &translation;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
    _hitBuilder = &hitBuilder;
    _offerClaimHandler = &offerClaimHandler;
    // Built once from the translation and shared by the countdown and its text, so both format
    // time the same way.
    _timeFormat = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation);
}

void CTreasureJourneyStoreContent::Initialize()
{
    _scrollAreaRectElement->SetSeenAction([this] { OnBlockSeen(); });
    // The pool comes before the subscriptions, because RefreshOffers returns early while there is
    // none.
    _cardPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _cardTemplate.Get(), _offersContainer);
    _eventBus->Subscribe(this, &CTreasureJourneyStoreContent::OnTreasureOffersRefreshed);
    _eventBus->Subscribe(this, &CTreasureJourneyStoreContent::OnServerTimeInitialized);
    _eventBus->Subscribe(this, &CTreasureJourneyStoreContent::OnServerTimeMidnight);
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->SetTimeTextFunc([this] { return CountdownText(); });
    _countdown->SetActive(false);
    // The clock may have been set before this strip subscribed, so the first setup is done here
    // instead of waiting for a signal.
    if (_serverTime->IsInitialized())
    {
        SetupTimeCounter();
        RefreshOffers();
    }
}

void CTreasureJourneyStoreContent::OnBlockSeen()
{
    _globalVariables->SetVariable(ServerData::EGlobalVariable::SeenTreasureJourneyMarker, true);
}

void CTreasureJourneyStoreContent::OnTreasureOffersRefreshed(const CTreasureOffersRefreshedSignal&)
{
    RefreshOffers();
}

void CTreasureJourneyStoreContent::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    SetupTimeCounter();
}

void CTreasureJourneyStoreContent::OnServerTimeMidnight(const CServerTimeMidnightSignal&)
{
    SetupTimeCounter();
}

void CTreasureJourneyStoreContent::SetupTimeCounter()
{
    // Reckoned from the server's time and not the device's, so changing the phone's clock does not
    // move the target.
    const std::int64_t midnight = OrvaneEngine::CUnixTime::GetNextMidnightInMs(_serverTime->GetTimestampInMs(), 0);
    _countdown->SetTargetTime(midnight, _timeFormat);
    // Applies the last wish again, as a countdown asked for before the clock was known could not
    // start then.
    SetActiveCountdown(_countdownWanted);
}

std::string CTreasureJourneyStoreContent::CountdownText() const
{
    // Rounded up and held at zero: 59.2 seconds left shows as 60, and a target already 3 seconds
    // past shows 0 and not a negative time.
    const std::int64_t seconds = std::max<std::int64_t>(0, OrvaneEngine::CMath::CeilToLong(_countdown->SecondsLeft()));
    const std::vector<std::string> arguments{"<color=#FFA900>" + OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormat) +
                                             "</color>"};
    // A missing translation shows the key itself in place of the sentence.
    return std::string(InlineTimeIcon) + " " + _translation->GetText(EndsInKey, arguments).value_or(EndsInKey);
}

std::string CTreasureJourneyStoreContent::StepName(int positionIndex) const
{
    using TreasureJourneyStoreDetail::StepNameKey;
    // Players count from one, so index 0 is named as step 1.
    const std::vector<std::string> arguments{std::to_string(positionIndex + 1)};
    return _translation->GetText(StepNameKey, arguments).value_or(StepNameKey);
}

void CTreasureJourneyStoreContent::SetActiveCountdown(bool active)
{
    // The wish is kept even when the clock is unknown, so that SetupTimeCounter can honour it
    // later.
    _countdownWanted = active;
    const bool running = active && _serverTime->IsInitialized();
    _countdown->SetActive(running);
    _countdown->Object().SetActive(running);
    if (running)
    {
        // Writes the text at once, so the countdown does not reappear with what it showed before
        // it was switched off.
        _countdown->ForceUpdate();
    }
}

void CTreasureJourneyStoreContent::RefreshOffers()
{
    if (!_cardPool)
    {
        return;
    }
    // The map goes together with the cards: its keys are plain step pointers that do not keep a
    // step alive, and its cards are about to return to the pool for other steps.
    _offersDataMap.clear();
    _cardPool->ReturnAll();
    // A local copy of the list, so the loop does not depend on the journey's own list staying
    // unchanged while cards are set up.
    const auto steps = _treasureJourney->Offers();
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        auto& card = _cardPool->Get<CTreasureJourneyStoreOfferCard>();
        _offersDataMap[steps[i].get()] = CRef<CTreasureJourneyStoreOfferCard>(&card);
        // The three calls build on each other: placing the card needs the parent that Setup
        // stores, for the sheet name, and painting needs both the step and the position.
        card.Setup(*this, steps[i]);
        card.SetPositionIndex(static_cast<int>(i));
        card.RepaintVisual();
    }
}

CTreasureJourneyStoreOfferCard* CTreasureJourneyStoreContent::CardOf(const CTreasureJourneyOffer& step) const
{
    // A step that is not in the current layout, such as one from an earlier chain, gives null,
    // which callers must test.
    const auto found = _offersDataMap.find(&step);
    return found == _offersDataMap.end() ? nullptr : found->second.Get();
}

// Sends one request for the open step and suspends until it is answered, refused, timed out or
// cancelled. The result only says whether the card may go on; paying or claiming happens after it,
// except for an acceptance that arrives late.
CTask<bool> CTreasureJourneyStoreContent::RequestTreasureJourneyPurchaseAsync(CCancellationToken token)
{
    if (_requestRunning)
    {
        // A second tap that slipped past the processing screen: the first request goes on, this one asks nothing.
        co_return false;
    }
    _requestRunning = true;
    _eventBus->ProcessTask(CSetProcessingVisibleTask(true));
    // Runs on every way out from here on, exceptions included, so no exit can leave the processing
    // screen up or block later taps.
    CScopeGuard hideProcessing(
        [this]
        {
            _requestRunning = false;
            _eventBus->ProcessTask(CSetProcessingVisibleTask(false));
        });
    const auto& steps = _treasureJourney->Offers();
    // The first active step in chain order is the one asked for, whichever card was tapped.
    const auto open = std::ranges::find_if(steps, [](const auto& step) { return step->IsActive(); });
    // Offline, the request would be dropped unsent: refuse now rather than after the wait.
    if (open == steps.end() || _connectionStatus->Status() != EConnectionStatus::ServerConnected)
    {
        co_return false;
    }
    // A shared pointer of its own keeps the step alive through the wait, even if a refresh
    // replaces the chain meanwhile.
    const std::shared_ptr<CTreasureJourneyOffer> step = *open;
    CCompletionSource<bool> answer;
    // Set once the wait has given up: a late acceptance then comes too late for the buy button.
    auto gaveUp = std::make_shared<bool>(false);
    CRef<CTreasureJourneyStoreContent> self(this);
    // An unreachable server fails the request with ServerUnreachable all the same; the tooltip tells the player, so
    // the automatic error report of an unreachable server is not asked for.
    _hitBuilder->GetBuilder(std::make_shared<ServerData::CBuyTreasureJourneyItemRequest>(step->Offer()->Guid()))
        .SetSendAsSingleHit()
        .SetOnSuccess<ServerData::CBuyTreasureJourneyItemResponse>(
            [answer, gaveUp, self, step](const std::shared_ptr<ServerData::CBuyTreasureJourneyItemResponse>& response) mutable
            {
                // Both a timeout and a cancelled wait set this flag. Nobody is waiting any more
                // then, so the callback itself must see to the step, provided the strip still
                // exists.
                if (*gaveUp && response && self)
                {
                    self->ClaimLateAcceptance(step);
                }
                // A success without a readable response counts as a refusal.
                answer.SetResult(response != nullptr);
            })
        .SetOnFail([answer](EErrorCode) mutable { answer.SetResult(false); })
        .BoundTo(*this)
        .BuildAndSend();
    bool accepted = false;
    try
    {
        // The first wait is the bounded one and throws on timeout or cancellation. The second
        // finds the answer already in and only takes its value.
        co_await WithTimeout(AwaitAnswer(answer).CancelledBy(token), AnswerTimeoutSeconds, true);
        accepted = co_await answer.Wait();
    }
    catch (const CTimeoutError&)
    {
        *gaveUp = true;
        LogWarning("The server did not answer the treasure step {} within {} s; taken as a refusal", step->Offer()->Guid(),
                   AnswerTimeoutSeconds);
    }
    catch (const CTaskCancelled&)
    {
        *gaveUp = true;
    }
    // The step is tested again because it may have closed during the wait; an accepted request for
    // a step no longer active gives false.
    co_return accepted && step->IsActive();
}

void CTreasureJourneyStoreContent::ClaimLateAcceptance(const std::shared_ptr<CTreasureJourneyOffer>& step)
{
    // A step no longer active may already be claimed, and claiming it again would pay out twice. A
    // step paid with money is left out because this acceptance is no proof of payment.
    if (!step->IsActive() || IsPaidWithMoney(*step->Offer()))
    {
        return;
    }
    std::vector<CRewardWithVisualSource> particles;
    // The card serves only as the place the reward flies from. Without one the particles stay
    // empty and the claim goes ahead all the same.
    if (const auto* card = CardOf(*step))
    {
        if (step->Reward())
        {
            particles.push_back(CRewardWithVisualSource{step->Reward(), CRef<CObject>(card->Object())});
        }
    }
    LogInfo("The server booked the treasure step {} after the wait gave up; it is claimed now", step->Offer()->Guid());
    _offerClaimHandler->Claim(step->Offer(), particles, ServerData::EEntityModificationSource::TreasureJourney);
    // Looked up again and not kept from above, since a refresh during the claim would have handed
    // the cards out anew.
    if (auto* card = CardOf(*step))
    {
        PlayClaimRewardAnimation(*card);
    }
}

void CTreasureJourneyStoreContent::ShowTooltipOnFailedPurchase()
{
    // The tap turned away by the running request also lands here and must stay silent. When the
    // first request itself fails, its guard has already cleared the flag, so the tooltip is shown.
    if (_requestRunning)
    {
        return;
    }
    _eventBus->Send(OrvaneEngine::CSignalTooltip(std::string(CUiPurchasingTooltips::FailedKey), true));
}

void CTreasureJourneyStoreContent::PlayClaimRewardAnimation(CTreasureJourneyStoreOfferCard& card)
{
    // The last step of the chain has no next one, and then only the card itself is repainted. The
    // purchase must be booked before this call, as both cards read their state anew.
    if (const auto& step = card.Data(); step && step->NextOffer())
    {
        if (auto* next = CardOf(*step->NextOffer()))
        {
            next->RepaintVisual();
        }
    }
    card.RepaintVisual();
}

} // namespace Morvik
