/*
 * Turns a press on an offer's buy button into a claim, choosing the way to pay by the runtime type
 * of the offer's price. OnClick tests the connection first and then the price types in turn, and
 * real money and subscriptions go on to TryPurchaseForRealMoneyAsync. Paths that pay end in Claim,
 * which hands over the offer given to Init, so Init must run before a click. The store answers
 * through signals on the event bus, and a scope guard takes back the input lock, the overlay and
 * the subscriptions however the wait ends.
 */
#include "game/ui/buttons/BuyButtonOfferHandler.h"

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/text/Format.h"
#include "platform/core/text/Utf8.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/ui/text/RichText.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/input/InputLock.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/purchases/SubscriptionPrices.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using namespace ServerData;

namespace OfferHandlerDetail
{

// Result of one store purchase. It leaves Unknown at most once, because both signal handlers test
// for Unknown before they write: the first matching answer wins.
enum class EPurchaseOutcome
{
    Unknown,
    Success,
    Failure,
};

/// Waits, once a frame, for the store's answer.
CTask<> AwaitOutcome(const EPurchaseOutcome& outcome)
{
    // The reference is read again at each check, so the variable must live in the awaiting
    // coroutine until this ends.
    co_await Until([&outcome] { return outcome != EPurchaseOutcome::Unknown; });
}

} // namespace OfferHandlerDetail

// The input lock is created once with the handler, but blocks nothing until a purchase adds it to
// the event system.
CBuyButtonOfferHandler::CBuyButtonOfferHandler(CSubscriptionPrices& subscriptionPrices, COfferClaimHandler& offerClaimHandler,
                                               CConnectionStatus& connectionStatus, IGameModeManager& gameModeManager,
                                               OrvaneEngine::CEventSystem& eventSystem, const CBaseInAppPrices& inAppPrices,
                                               OrvaneEngine::ITranslation& translation, Tessaro::IPurchasing& purchasing,
                                               IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _subscriptionPrices(subscriptionPrices),
      _offerClaimHandler(offerClaimHandler),
      _connectionStatus(connectionStatus),
      _gameModeManager(gameModeManager),
      _eventSystem(eventSystem),
      _inAppPrices(inAppPrices),
      _translation(translation),
      _purchasing(purchasing),
      _serverTime(serverTime),
      _eventBus(eventBus),
      _user(user),
      _inputLock(std::make_unique<CInputLock>("ClaimOfferHandler", EInputLockLayer::FullscreenOverlay, true))
{
}

// Defined here because the header only forward-declares CInputLock, and unique_ptr needs the
// complete type to delete it.
CBuyButtonOfferHandler::~CBuyButtonOfferHandler() = default;

// OnClick reads the offer without a null check, so this must come first. A running purchase reads
// the offer again when it claims, so do not call this while one is under way.
CBuyButtonOfferHandler& CBuyButtonOfferHandler::Init(std::shared_ptr<IOffer> offer, std::vector<CRewardWithVisualSource> particleSources,
                                                     CUiChargeablePriceVisual& chargeablePriceVisual,
                                                     EEntityModificationSource modificationSource, EGotoDataSource goToSource,
                                                     std::function<std::string()> shownName)
{
    _shownName = std::move(shownName);
    _offer = std::move(offer);
    _particleSources = std::move(particleSources);
    _chargeablePriceVisual = &chargeablePriceVisual;
    _modificationSource = modificationSource;
    _goToSource = goToSource;
    return *this;
}

void CBuyButtonOfferHandler::ShowTooltip(const std::string& key)
{
    _eventBus.Send(OrvaneEngine::CSignalTooltip(key));
}

// The offer is handed over before the callback runs, so the button reports a purchase only after
// the claim call has returned. An empty callback is skipped.
void CBuyButtonOfferHandler::Claim(const std::function<void()>& success)
{
    _offerClaimHandler.Claim(_offer, _particleSources, _modificationSource);
    if (success)
    {
        success();
    }
}

// The fail callback is not used: a click that ends without a claim shows a tooltip, opens the
// shop, throws or simply returns.
CTask<> CBuyButtonOfferHandler::OnClick(std::function<void()> success, std::function<void()>, CCancellationToken token)
{
    // Tested before the price, so that no charge, advert or store purchase starts without the
    // server.
    if (_connectionStatus.Status() != EConnectionStatus::ServerConnected)
    {
        ShowTooltip(dynamic_cast<const CFreeOffer*>(_offer.get()) ? "Tooltip.ConnectToClaim" : "Tooltip.NotInternetConnection");
        co_return;
    }
    // This local keeps the price object alive for the raw pointers that the casts below take from
    // it, also across the waits.
    const auto price = _offer->Price();
    if (const auto* timed = dynamic_cast<const CTimedValueEntity*>(price.get()))
    {
        // The times are subtracted before the cast, since a float would lose milliseconds of large
        // timestamps.
        const float quotient = static_cast<float>(timed->ResetTimeInMs() - _serverTime.GetTimestampInMs()) / 1000.0f;
        // Rounded up, so that a started second counts in full: 61200 ms left give 61.2 and then 62
        // seconds, and 300 ms still give 1 instead of 0.
        const auto seconds = static_cast<std::int64_t>(std::ceil(quotient));
        const auto format = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(_translation);
        const std::vector<std::string> arguments{OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *format)};
        const auto text = _translation.GetText("Tooltip.AvailableAgainInTime", arguments);
        // Sends finished text where ShowTooltip sends a key, because the time has to be filled in
        // first. The bare key is shown if there is no translation.
        _eventBus.Send(OrvaneEngine::CSignalTooltip(text.value_or("Tooltip.AvailableAgainInTime"), false));
        co_return;
    }
    if (const auto* ad = dynamic_cast<const CAdvertisementValueEntity*>(price.get()))
    {
        auto response =
            co_await _eventBus.ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(ad->Placement(), EAdUnit::Rewarded), token);
        // A missing response counts as a failed advert. After a success the click goes on past the
        // tests below to the final Claim.
        if (!response || !response->IsSuccess)
        {
            co_return;
        }
    }
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(price.get()))
    {
        if (_user.OwnedValueEntities().HaveEntity(*consumable))
        {
            // The claim is passed as a callback, so the offer is handed over when the price visual
            // runs it.
            _chargeablePriceVisual->RunCharge([this, success] { Claim(success); });
        }
        else if (consumable->Id() == EValueEntity::HardCurrency)
        {
            // A player short of hard currency is sent to the Gold category of the shop, but only
            // from the main menu; in another mode the click has no effect.
            if (_gameModeManager.IsGameModeActive(EGameMode::MainMenu))
            {
                _eventBus.Send(CGoToShopSignal(_goToSource, EStoreCategory::Gold, EValueEntity::None));
            }
        }
        else
        {
            // No other currency has a shortage flow here, so the exception names the currency
            // rather than letting the press fail silently.
            throw std::logic_error(Format("An offer priced in {0} has no flow to buy it", EnumName(consumable->Id())));
        }
        co_return;
    }
    if (dynamic_cast<const CRealMoneyValueEntity*>(price.get()) || dynamic_cast<const CSubscriptionValueEntity*>(price.get()))
    {
        // Awaited, so that the button's flow keeps this handler alive until the store answers: a card given a new
        // offer meanwhile drops its old handler, whose purchase must still claim its own offer.
        co_await TryPurchaseForRealMoneyAsync(success, token);
        co_return;
    }
    // Reached after a successful advert, and for a price that no test above matched, such as a
    // null one, since dynamic_cast of null gives null.
    Claim(success);
}

// Finds the store's id for the offer's price, from the in-app prices for real money and from the
// subscription prices for a subscription. Another price type throws, so call it only on the store
// path.
std::string CBuyButtonOfferHandler::ProductId() const
{
    const auto price = _offer->Price();
    if (const auto* realMoney = dynamic_cast<const CRealMoneyValueEntity*>(price.get()))
    {
        return _inAppPrices.GetStoreId(realMoney->Price());
    }
    if (const auto* subscription = dynamic_cast<const CSubscriptionValueEntity*>(price.get()))
    {
        return _subscriptionPrices.GetSubscriptionStoreId(subscription->Subscription());
    }
    // Null is tested before typeid, which would throw std::bad_typeid for it; for an object typeid
    // gives the runtime type, so the message names the concrete price.
    const IValueEntity* raw = price.get();
    throw std::logic_error(Format("Price type {0} is not supported", raw ? TypeName(typeid(*raw)) : std::string("none")));
}

std::string CBuyButtonOfferHandler::ShownName() const
{
    if (!_shownName)
    {
        return {};
    }
    // The words the card shows, without its colours and inline icons.
    std::u32string shown = ParseRichText(_shownName()).Text;
    // Icons go before the trim, so that the space beside one at either end goes too: an icon, a
    // space and "Gems" become "Gems".
    std::erase(shown, InlineSpriteCharacter);
    return Trim(EncodeUtf8(shown));
}

CTask<> CBuyButtonOfferHandler::TryPurchaseForRealMoneyAsync(std::function<void()> success, CCancellationToken token)
{
    using OfferHandlerDetail::EPurchaseOutcome;
    // Only one purchase may run at a time; a press while the store is not ready or is busy ends
    // here without a message.
    if (!_purchasing.IsInitialized() || _purchasing.PurchaseIsRunning())
    {
        co_return;
    }
    // Worked out before the input is locked, because ProductId can throw and the guard that
    // unlocks does not exist yet.
    const std::string productId = ProductId();
    _eventSystem.AddInputLocker(*_inputLock);
    const std::string offerId = _offer->Guid();
    // A new id for each attempt, sent along in the metadata, tells this purchase from an earlier
    // one of the same product.
    const std::string purchaseId = Platform::NewRandomGuid();
    auto outcome = EPurchaseOutcome::Unknown;
    std::vector<OrvaneEngine::SSubscriptionId> subscriptions;
    // Declared after the outcome and the subscriptions, and so destroyed before them: the handlers
    // that write to the outcome are gone from the bus while it still exists. It also runs on an
    // exception or a cancelled wait.
    CScopeGuard release(
        [&]
        {
            for (const auto& id : subscriptions)
            {
                _eventBus.Unsubscribe(id);
            }
            _eventSystem.RemoveInputLocker(*_inputLock);
            // The purchase ends with its button, and the game may be ending with it: the processing overlay may be
            // gone already, and then there is nothing to hide.
            try
            {
                _eventBus.ProcessTask(CSetProcessingVisibleTask(false));
            }
            catch (const std::exception& error)
            {
                // Caught here because the guard runs during destruction, where an escaping
                // exception would end the program.
                LogInfo("The processing overlay was gone when a purchase ended: {0}", error.what());
            }
        });
    // Comes after the guard, so that the input is unlocked again even if this throws.
    _eventBus.ProcessTask(CSetProcessingVisibleTask(true));
    // Only the delivery of this product, and of this very purchase, pays for the offer: the store also hands over
    // purchases made earlier, and one of those arriving meanwhile must not grant this offer.
    subscriptions.push_back(_eventBus.Subscribe<Tessaro::CPurchaseCompletedSignal>(
        [&outcome, productId, purchaseId](const Tessaro::CPurchaseCompletedSignal& signal)
        {
            // Without metadata the product id alone decides. With it both must match: the same
            // product under another purchase id leaves the outcome Unknown and the wait goes on.
            const bool ours = signal.ProductId == productId && (!signal.MetaData || signal.MetaData->PurchaseId == purchaseId);
            if (outcome == EPurchaseOutcome::Unknown && ours)
            {
                outcome = EPurchaseOutcome::Success;
            }
        }));
    subscriptions.push_back(_eventBus.Subscribe<Tessaro::CPurchaseFailedSignal>(
        [&outcome, productId](const Tessaro::CPurchaseFailedSignal& signal)
        {
            // Failures are matched by product id alone.
            if (outcome == EPurchaseOutcome::Unknown && signal.ProductId == productId)
            {
                outcome = EPurchaseOutcome::Failure;
            }
        }));
    // The payment sheet names the purchase as the card did.
    _eventBus.Send(CPurchaseShownNameSignal(productId, ShownName()));
    // Called only once both subscriptions stand, so that an answer sent during this very call is
    // not missed.
    _purchasing.PurchaseProduct(productId, Tessaro::CPurchaseMetadata(offerId, purchaseId));
    // Cut off at once by the game's end, which runs no frame after it: the clean-up above must run while the bus and
    // the input it releases still stand.
    co_await OfferHandlerDetail::AwaitOutcome(outcome).CancelledBy(token);
    if (outcome == EPurchaseOutcome::Success)
    {
        Claim(success);
        // The store forgets the purchase only once the save holding this grant is on disk.
        const bool subscription = dynamic_cast<const CSubscriptionValueEntity*>(_offer->Price().get()) != nullptr;
        // A subscription is reported by its product id alone, other purchases with their purchase
        // id as well.
        _eventBus.Send(CPurchaseGrantedSignal(productId, subscription ? std::nullopt : std::optional(purchaseId)));
    }
    // The guard is still in scope, so the input lock and the overlay last until the next frame,
    // after a success and a failure alike.
    co_await NextFrame();
}

} // namespace Morvik
