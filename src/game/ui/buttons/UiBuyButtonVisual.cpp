/*
 * Turns a price into what the button shows by testing its concrete type. A caller hands over
 * either the price itself or an offer's guid, and the guid is looked up among the player's offers
 * at each redraw. The purchase, claim and crate signals redraw through the remembered guid, while
 * a price given directly is repainted when the skip-its change. Inject must run before Initialize,
 * which uses the translation and the event bus at once.
 */
#include "game/ui/buttons/UiBuyButtonVisual.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/User.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/widgets/EventBusSubscriptionsContainer.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using namespace ServerData;

REGISTER_COMPONENT(CUiBuyButtonVisual);

namespace BuyButtonVisualDetail
{

constexpr const char* FreeKey = "Generic.Free";
constexpr const char* StartKey = "General.Start";
constexpr const char* OfflineKey = "General.Offline";
// The inline icons an advert price shows: skip-its when the player has some, else the advert's.
constexpr const char* AdIcon = "<sprite name=\"icons/ad\">";
constexpr const char* SkipAdIcon = "<sprite name=\"icons/skip_it\">";

} // namespace BuyButtonVisualDetail

CUiBuyButtonVisual::CUiBuyButtonVisual() = default;
CUiBuyButtonVisual::~CUiBuyButtonVisual() = default;

void CUiBuyButtonVisual::Inject(const CResourceConfigs* resourceConfigs, CSkipItsManager* skipItsManager,
                                const CBaseInAppPrices* inAppPrices, OrvaneEngine::ITranslation& translation, IServerTime* serverTime,
                                Tessaro::IPurchasing* purchasing, OrvaneEngine::IEventBus& eventBus, CUser* user)
{
    _resourceConfigs = resourceConfigs;
    _skipItsManager = skipItsManager;
    _inAppPrices = inAppPrices;
    _translation = &translation;
    _serverTime = serverTime;
    _purchasing = purchasing;
    _eventBus = &eventBus;
    _user = user;
}

void CUiBuyButtonVisual::Initialize()
{
    // Format and clock are set together or not at all, since a countdown to a server time means
    // nothing without the server's clock.
    if (auto* countdown = _countdown.Get(); countdown && _serverTime)
    {
        countdown->SetTimeFormatProvider(CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation));
        countdown->SetTimeProvider(*_serverTime);
    }
    _subscriptionsContainer = std::make_unique<CEventBusSubscriptionsContainer>(*_eventBus, 6);
    // A real-money price stays blank until the store is initialized and while a purchase runs, so
    // the end of either state has to trigger a redraw.
    _subscriptionsContainer->SubscribeAndRegister<Tessaro::CPurchasingInitializedSignal>([this](const auto&) { RefreshOffer(); });
    _subscriptionsContainer->SubscribeAndRegister<Tessaro::CPurchaseFailedSignal>([this](const auto&) { RefreshOffer(); });
    _subscriptionsContainer->SubscribeAndRegister<Tessaro::CPurchaseValidatedSignal>([this](const auto&) { RefreshOffer(); });
    _subscriptionsContainer->SubscribeAndRegister<CAfterClaimOfferSignal>([this](const auto&) { RefreshOffer(); });
    _subscriptionsContainer->SubscribeAndRegister<CCrateOpeningFinishedSignal>(
        [this](const auto&)
        {
            if (_offerId)
            {
                // The redraw waits a frame, so it reads the offer as it stands after this signal
                // has been handled. RefreshOffer tests the id again by then.
                RefreshOfferNextFrame().Forget();
            }
        });
    _subscriptionsContainer->SubscribeAndRegister<CEntityChangedSignal>(
        [this](const CEntityChangedSignal& signal)
        {
            // The skip-its decide which icon an advert price shows; a change of another entity
            // returns before any redraw.
            if (!signal.NewValue || signal.NewValue->Id() != EValueEntity::SkipIts)
            {
                return;
            }
            RefreshOffer();
            // A price given directly has no offer id for RefreshOffer to work with, so it is
            // repainted from the stored entity.
            if (_offerPrice)
            {
                TrySetPriceText(_offerPrice);
            }
        });
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { OnLanguageChanged(); });
}

void CUiBuyButtonVisual::OnObjectDestroy()
{
    // The container exists only once Initialize has run. Its handlers capture this, so they must
    // be gone before the object is.
    if (_subscriptionsContainer)
    {
        _subscriptionsContainer->UnsubscribeAll();
    }
}

const std::string& CUiBuyButtonVisual::CenteredText() const
{
    return _centeredText->Text();
}

std::string CUiBuyButtonVisual::Translate(const std::string& key) const
{
    // A key without a translation is shown as it is, for example "General.Start", instead of
    // leaving the label empty.
    return _translation->GetText(key).value_or(key);
}

// Stores the key beside the text so that OnLanguageChanged can translate it again. SetOfferPrice
// and SetAdText clear the key, or a stale word would replace their text at the next language
// change.
void CUiBuyButtonVisual::ShowKey(const std::string& key)
{
    _centeredTextKey = key;
    _centeredText->SetValue(Translate(key));
}

// Undoes the previous price's look, because the branches of TrySetPriceText mostly switch things
// on: an amount drawn after a timed price would otherwise stay greyed with the countdown still
// showing.
void CUiBuyButtonVisual::ResetLook()
{
    SetButtonGreyed(false);
    SetMarkerActive(false);
    if (auto* countdown = _countdown.Get())
    {
        countdown->SetActive(false);
        countdown->Object().SetActive(false);
    }
    if (auto* parent = _valueEntityVisualParent.Get())
    {
        parent->SetActive(false);
    }
    _centeredText->SetValue(std::string());
}

// Returns at the first type that matches. False means a null price or a kind not handled here,
// with the look already reset; the guid overload of SetOfferPrice takes it as the cue to try a
// real-money price.
bool CUiBuyButtonVisual::TrySetPriceText(const std::shared_ptr<const IValueEntity>& price)
{
    using namespace BuyButtonVisualDetail;
    ResetLook();
    if (!price)
    {
        return false;
    }
    if (dynamic_cast<const CFreeValueEntity*>(price.get()))
    {
        ShowKey(FreeKey);
        // Replaces the price the charging component held, so a later RunCharge no longer spends an
        // earlier amount.
        _chargeablePriceVisual->Set(price);
        SetMarkerActive(true);
        return true;
    }
    if (dynamic_cast<const CAdvertisementValueEntity*>(price.get()))
    {
        SetAdText(Translate(FreeKey));
        // Two switches must agree for an advert's marker: this one, and _canUseMarker inside
        // SetMarkerActive.
        SetMarkerActive(_useMarkerForRewardedVideo);
        return true;
    }
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(price.get()))
    {
        // The entity drawn here is also the one RunCharge spends, which keeps the label and the
        // cost the same.
        _chargeablePriceVisual->Set(price);
        if (auto* parent = _valueEntityVisualParent.Get())
        {
            parent->SetActive(true);
        }
        const auto* config = _resourceConfigs ? _resourceConfigs->GetEntityConfig(consumable->Id()) : nullptr;
        const std::string icon = config ? config->GetTextIcon() : std::string();
        // Without a config the icon is empty but the space stays: prefix "x" and a count formatted
        // as "50" give " x50".
        const std::string text = icon + " " + _prefixPrice + CValueFormatter::GetValueShort(consumable->Count());
        // A layout with a bottom label shows the amount there, and the centre stays empty from
        // ResetLook.
        if (auto* bottom = _bottomConsumableText.Get())
        {
            bottom->SetValue(text);
        }
        else
        {
            _centeredText->SetValue(text);
        }
        return true;
    }
    if (dynamic_cast<const CSubscriptionValueEntity*>(price.get()))
    {
        ShowKey(StartKey);
        return true;
    }
    if (const auto* timed = dynamic_cast<const CTimedValueEntity*>(price.get()))
    {
        // A timed price that is not set has no moment to count down to, so a word takes the
        // countdown's place.
        if (!timed->IsSet())
        {
            ShowKey(OfflineKey);
            SetButtonGreyed(true);
            return true;
        }
        auto* countdown = _countdown.Get();
        if (!countdown)
        {
            LogError("Countdown is null. Cannot set timed price.");
            // Still true, since the kind was recognised; false would make the guid overload log a
            // second, misleading error about real money.
            return true;
        }
        countdown->Object().SetActive(true);
        countdown->SetActive(true);
        SetButtonGreyed(true);
        countdown->SetTargetTime(timed->ResetTimeInMs());
        countdown->ForceUpdate();
        return true;
    }
    return false;
}

void CUiBuyButtonVisual::SetOfferPrice(std::shared_ptr<const IValueEntity> price)
{
    // Kept before drawing so the skip-its handler can repaint it. The result of the drawing is
    // dropped: a kind that is not handled leaves the centre blank.
    _offerPrice = std::move(price);
    _adsText.clear();
    _centeredTextKey.clear();
    TrySetPriceText(_offerPrice);
}

void CUiBuyButtonVisual::SetOffer(const IOffer& offer)
{
    // Passes on the guid alone, so later redraws look the offer up afresh instead of holding this
    // object.
    SetOfferPrice(offer.Guid());
}

void CUiBuyButtonVisual::SetOfferPrice(const std::string& offerGuid)
{
    _centeredTextKey.clear();
    if (!_user)
    {
        throw std::logic_error("The offer " + offerGuid + " cannot be shown without the player's offers");
    }
    const auto offer = _user->Offers().GetOffer(offerGuid);
    // From here on RefreshOffer has something to redraw, even if the price below cannot be shown
    // yet.
    _offerId = offerGuid;
    const auto price = offer->Price();
    if (TrySetPriceText(price))
    {
        return;
    }
    if (const auto* realMoney = dynamic_cast<const CRealMoneyValueEntity*>(price.get()))
    {
        // The centre stays blank, as ResetLook left it, until one of the signals subscribed in
        // Initialize brings the next attempt.
        if (!_inAppPrices || !_purchasing || !_purchasing->IsInitialized() || _purchasing->PurchaseIsRunning())
        {
            return;
        }
        const std::string& productId = _inAppPrices->GetStoreId(realMoney->Price());
        const auto metadata = _purchasing->GetProductMetadata(productId);
        // The store's own text already names the currency as the player's region writes it ("$1.99", "1,99 €").
        _centeredText->SetValue(metadata.LocalizedPriceString);
        return;
    }
    LogError("Price for offer {} is not {}", offerGuid, TypeName<CRealMoneyValueEntity>());
}

void CUiBuyButtonVisual::RefreshOffer()
{
    if (_offerId)
    {
        SetOfferPrice(*_offerId);
    }
}

CTask<> CUiBuyButtonVisual::RefreshOfferNextFrame()
{
    co_await NextFrame();
    RefreshOffer();
}

void CUiBuyButtonVisual::SetAdText(const std::string& text)
{
    using namespace BuyButtonVisualDetail;
    _adsText = text;
    _centeredTextKey.clear();
    // Asked when the text is set, so the icon is a snapshot; a later change of the skip-its
    // reaches it through the price redraw.
    const bool canSkip = _skipItsManager && _skipItsManager->CanBeSkipped();
    _centeredText->SetValue(std::string(canSkip ? SkipAdIcon : AdIcon) + " " + text);
}

void CUiBuyButtonVisual::SetFreeText(const std::string& text)
{
    _centeredTextKey = BuyButtonVisualDetail::FreeKey;
    // An empty text stands for the translated word for free.
    _centeredText->SetValue(text.empty() ? Translate(_centeredTextKey) : text);
}

void CUiBuyButtonVisual::OnLanguageChanged()
{
    // An empty key means the centre holds an amount, an advert text or a store price, which are
    // left as they are.
    if (!_centeredTextKey.empty())
    {
        _centeredText->SetValue(Translate(_centeredTextKey));
    }
}

void CUiBuyButtonVisual::SetButtonGreyed(bool greyed)
{
    if (auto* image = _buttonImage.Get())
    {
        image->Component().SetGreyscale(greyed);
    }
}

void CUiBuyButtonVisual::SetMarkerActive(bool active)
{
    // Guards both directions: where the marker may not be used, its object is neither shown nor
    // hidden from here.
    if (!_canUseMarker)
    {
        return;
    }
    if (auto* marker = _markerTweener.Get())
    {
        marker->Object().SetActive(active);
        active ? marker->Enable() : marker->Disable();
    }
}

} // namespace Morvik
