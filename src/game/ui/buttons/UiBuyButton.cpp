/*
 * Runs a buy button from its price or offer through to the purchase sound. SetPrice, SetOffer and
 * SetAdButton each install a new handler that knows how to pay, and a press starts RunClickFlow,
 * which checks the condition, plays a sound and awaits that handler. On success the handler calls
 * back into OnPurchased. Inject must come before the setters, which use the factory, and Construct
 * before Initialize, which hooks up the button that Construct found. Tick separately reports a
 * rewarded advert while the button is on show.
 */
#include "game/ui/buttons/UiBuyButton.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/IValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/player/IOffer.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "game/ui/buttons/BuyButtonEntityHandler.h"
#include "game/ui/buttons/BuyButtonHandlerFactory.h"
#include "game/ui/buttons/UiBuyButtonVisual.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/widgets/UiVisibilityProbe.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CUiBuyButton);

CUiBuyButton::CUiBuyButton() = default;
CUiBuyButton::~CUiBuyButton() = default;

// The aggregator and the translation may be null, and their users test for it; the other services
// are required.
void CUiBuyButton::Inject(CRewardedAdOpportunityAggregator* opportunityAggregator, CBuyButtonHandlerFactory& buyButtonHandlerFactory,
                          OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider,
                          OrvaneEngine::ITranslation* translation)
{
    _translation = translation;
    _opportunityAggregator = opportunityAggregator;
    _buyButtonHandlerFactory = &buyButtonHandlerFactory;
    _audioManager = &audioManager;
    _ctsProvider = &ctsProvider;
}

void CUiBuyButton::Construct()
{
    // A reference that is set wins over the component found on this object. Both lookups may come
    // back empty, so later uses test the result.
    _buyButtonVisual = _visual ? _visual.Get() : Object().GetComponent<CUiBuyButtonVisual>();
    _buyButton = _button ? _button.Get() : Object().GetComponent<OrvaneEngine::CUiButton>();
    _visibilityProbe = std::make_unique<CUiVisibilityProbe>(Object());
}

void CUiBuyButton::Initialize()
{
    if (auto* button = _buyButton.Get())
    {
        button->SetAction([this] { OnClick(); });
    }
}

std::vector<OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent*> CUiBuyButton::GetChildFrameworkComponents()
{
    if (auto* label = _actionText.Get())
    {
        return OrvaneEngine::OrvaneFramework::FrameworkChildren(*label);
    }
    return {};
}

// Gives nothing for a null price, a price that is no advert, or an advert of another unit, so that
// Tick reports rewarded adverts only.
std::optional<ServerData::EAdPlacement> CUiBuyButton::GetRewardedAdPlacementOrDefault(const ServerData::IValueEntity* price)
{
    const auto* ad = dynamic_cast<const ServerData::CAdvertisementValueEntity*>(price);
    if (ad && ad->AdType() == static_cast<int>(EAdUnit::Rewarded))
    {
        return ad->Placement();
    }
    return std::nullopt;
}

void CUiBuyButton::SetPrice(std::shared_ptr<const ServerData::IValueEntity> price)
{
    if (const auto* ad = dynamic_cast<const ServerData::CAdvertisementValueEntity*>(price.get()))
    {
        SetAdButton(ad->Placement(), static_cast<EAdUnit>(ad->AdType()));
    }
    else
    {
        // The new handler starts without a buy-currency action, so one given to the previous
        // handler is lost.
        _buyButtonHandler = _buyButtonHandlerFactory->CreateEntityHandler(*_chargeablePriceVisual);
    }
    if (auto* visual = _buyButtonVisual.Get())
    {
        visual->SetOfferPrice(price);
    }
    else
    {
        // A button without a price label still charges its price.
        _chargeablePriceVisual->Set(price);
    }
    // Written for each new price, so that a price without a rewarded advert clears the placement
    // of the one before.
    _rewardedAdPlacement = GetRewardedAdPlacementOrDefault(price.get());
}

void CUiBuyButton::SetOffer(std::shared_ptr<IOffer> offer, std::vector<CRewardWithVisualSource> particleSources,
                            ServerData::EEntityModificationSource modificationSource, EGotoDataSource goToSource)
{
    const auto price = offer->Price();
    // The name is read when the purchase asks for it, not now, so it matches what the card shows
    // at that moment. The reference makes it empty if the button is gone by then.
    _buyButtonHandler = _buyButtonHandlerFactory->CreateOfferHandler(
        offer, std::move(particleSources), *_chargeablePriceVisual, modificationSource, goToSource,
        [button = Platform::CRef<CUiBuyButton>(*this)] { return button ? button->ShownProductName() : std::string(); });
    if (auto* visual = _buyButtonVisual.Get())
    {
        visual->SetOffer(*offer);
    }
    _rewardedAdPlacement = GetRewardedAdPlacementOrDefault(price.get());
}

// Replaces the handler only; the shown price and the placement that Tick reports stay as they
// were.
void CUiBuyButton::SetAdButton(ServerData::EAdPlacement placement, EAdUnit adUnit)
{
    _buyButtonHandler = _buyButtonHandlerFactory->CreateAdHandler(placement, adUnit);
}

std::string CUiBuyButton::ShownProductName() const
{
    const auto* name = _productName.Get();
    if (!name)
    {
        return {};
    }
    if (_productKindKey.empty() || !_translation)
    {
        return name->Text();
    }
    // The name "Dragon" with a kind translated as "Bundle" gives "Dragon Bundle"; without a
    // translation the key itself follows the name.
    return Platform::Format("{0} {1}", name->Text(), _translation->GetText(_productKindKey).value_or(_productKindKey));
}

void CUiBuyButton::SetActionText(const std::string& text)
{
    if (auto* label = _actionText.Get())
    {
        label->SetValue(text);
    }
}

void CUiBuyButton::SetAdText(const std::string& text)
{
    if (auto* visual = _buyButtonVisual.Get())
    {
        visual->SetAdText(text);
    }
}

void CUiBuyButton::SetFreeText(const std::string& text)
{
    if (auto* visual = _buyButtonVisual.Get())
    {
        visual->SetFreeText(text);
    }
}

void CUiBuyButton::ToggleTween(bool enabled)
{
    if (auto* tweener = _tweener.Get())
    {
        enabled ? tweener->Enable() : tweener->Disable();
    }
}

// The awaited and the immediate condition exclude each other: setting one clears the other, and
// both share the one fail action.
void CUiBuyButton::SetCondition(CCondition condition, std::function<void()> onFail)
{
    _condition = std::move(condition);
    _syncCondition = nullptr;
    _failConditionAction = std::move(onFail);
}

// An empty function amounts to no condition, and the click then goes through.
void CUiBuyButton::SetCondition(std::function<bool()> condition, std::function<void()> onFail)
{
    _syncCondition = std::move(condition);
    _condition = nullptr;
    _failConditionAction = std::move(onFail);
}

void CUiBuyButton::SetSourceDetail(const std::string& sourceDetail)
{
    _chargeablePriceVisual->SetSourceDetail(sourceDetail);
}

// Works only while an entity handler is installed, so call it after each SetPrice; with an offer,
// an advert or no handler the action is dropped.
void CUiBuyButton::SetBuyCurrencyAction(std::function<void()> action)
{
    if (auto* entityHandler = dynamic_cast<CBuyButtonEntityHandler*>(_buyButtonHandler.get()))
    {
        entityHandler->SetBuyCurrencyAction(std::move(action));
    }
}

void CUiBuyButton::OnClick()
{
    InvokeClickAction(false);
}

// Starts the flow and returns without waiting for it. Skipping the condition does not skip the
// test for a flow already running.
void CUiBuyButton::InvokeClickAction(bool skipCondition)
{
    RunClickFlow(skipCondition).Forget();
}

CTask<> CUiBuyButton::RunClickFlow(bool skipCondition)
{
    // A press during a running flow is dropped, not queued; the flag stays set through the
    // condition, the advert and the wait for the store.
    if (_flowRunning)
    {
        co_return;
    }
    _flowRunning = true;
    // The purchase may end after the button is gone (an advert, a store purchase): it rings only for a live one.
    CRef<CUiBuyButton> self(this);
    // Frees the button on each way out, be it a refusal, an exception or a finished purchase;
    // otherwise it would ignore later presses.
    CScopeGuard release(
        [self]
        {
            if (self)
            {
                self->_flowRunning = false;
            }
        });
    // Runs before the condition, so a press that is then refused triggers it too.
    if (_clickAction)
    {
        _clickAction();
    }
    const CCancellationToken token = _ctsProvider->Token();
    bool result = true;
    if (!skipCondition)
    {
        if (_condition)
        {
            result = co_await _condition(token);
        }
        else if (_syncCondition)
        {
            result = _syncCondition();
        }
    }
    // The sound follows the condition's answer, not the purchase's; with no condition set, or with
    // it skipped, the result is still true.
    PlaySound(result ? Click : Refused);
    if (!result)
    {
        if (_failConditionAction)
        {
            _failConditionAction();
        }
        co_return;
    }
    auto onSuccess = [self]
    {
        if (self)
        {
            self->OnPurchased();
        }
    };
    co_await RunHandler(_buyButtonHandler, onSuccess, _failAction, token);
}

CTask<> CUiBuyButton::RunHandler(std::shared_ptr<IBuyButtonHandler> handler, std::function<void()> success, std::function<void()> fail,
                                 CCancellationToken token)
{
    if (!handler)
    {
        throw std::logic_error("A buy button was pressed before it was given a price or an offer");
    }
    // The handler travels with the flow, so a new price set meanwhile does not end a purchase under way.
    co_await handler->OnClick(std::move(success), std::move(fail), token);
}

// Called through the success callback, after the handler has made its claim or charge.
void CUiBuyButton::OnPurchased()
{
    if (_successAction)
    {
        _successAction();
    }
    const auto& price = _chargeablePriceVisual->Price();
    const EValueEntity id = price ? price->Id() : EValueEntity::None;
    // Decides whether the purchase sound plays. Free and advert prices stay silent, and the casts
    // also catch advert and tag prices by type, whatever their id. No price at all counts as
    // chargeable, so it rings.
    const bool chargeable = !price || (id != EValueEntity::Free && id != EValueEntity::Advertisement &&
                                       !dynamic_cast<const ServerData::CAdvertisementValueEntity*>(price.get()) &&
                                       !dynamic_cast<const ServerData::CTagValueEntity*>(price.get()));
    if (chargeable)
    {
        PlaySound(Purchased);
    }
}

void CUiBuyButton::PlaySound(ESound sound)
{
    // The enum value is the index into the authored sounds; a list that is too short or an empty
    // slot means silence, not an error.
    const auto index = static_cast<std::size_t>(sound);
    if (_enableAudio && index < _buttonSounds.size() && _buttonSounds[index])
    {
        _audioManager->PlaySound2D(*_buttonSounds[index], false);
    }
}

bool CUiBuyButton::IsInteractable() const
{
    auto* button = _buyButton.Get();
    return button && button->IsInteractable();
}

// The probe exists only after Construct, so the answer before that is false. A visible button that
// cannot be pressed does not count as shown either.
bool CUiBuyButton::IsShownToPlayer() const
{
    return _visibilityProbe && _visibilityProbe->IsVisible() && IsInteractable();
}

void CUiBuyButton::Tick()
{
    // Reports again on each tick while the advert is on offer; nothing here remembers an earlier
    // report.
    if (_opportunityAggregator && _rewardedAdPlacement && IsShownToPlayer())
    {
        _opportunityAggregator->ReportOffered();
    }
}

} // namespace Morvik
