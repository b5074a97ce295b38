/*
 * Fills a currency pack card from an offer. SetOffer stores the offer and ApplyOffer writes
 * amount, buy button and ribbon; Refresh repeats that and adds the pictures, which depend on the
 * view index, so that index should be set before Refresh. The derived cards run the base Refresh
 * first and then set their own pictures. Inject must come before Initialize and SetOffer, which
 * use the event bus and the inflation handler.
 */
#include "game/ui/store/GoldPackOffer.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiColorSwapper.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/offers/FreeOffer.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/store/UiRibbon.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CGoldPackOffer);
REGISTER_COMPONENT(CSkipItsPackOffer);
REGISTER_COMPONENT(CSoftCurrencyPackOffer);

void CGoldPackOffer::Inject(OrvaneEngine::IEventBus& eventBus, CSoftCurrencyInflationHandler& softCurrencyInflationHandler)
{
    _eventBus = &eventBus;
    _softCurrencyInflationHandler = &softCurrencyInflationHandler;
}

void CGoldPackOffer::Initialize()
{
    _eventBus->Subscribe<CAfterClaimOfferSignal>(*this,
                                                 [this](const CAfterClaimOfferSignal& signal)
                                                 {
                                                     // The signal carries the guid of one claimed offer,
                                                     // so cards holding another offer ignore it. Refresh
                                                     // is virtual, so a derived card redraws its own
                                                     // pictures here too.
                                                     if (_offer && signal.Guid == _offer->Guid())
                                                     {
                                                         Refresh();
                                                     }
                                                 });
}

OrvaneEngine::CUiComponentText& CGoldPackOffer::ValueText() const
{
    return *_valueText;
}

void CGoldPackOffer::SetOffer(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    if (_analyticsSender)
    {
        _analyticsSender->Setup(_offer);
    }
    ApplyOffer();
}

std::shared_ptr<ServerData::IValueEntity> CGoldPackOffer::ShownReward() const
{
    // A missing offer is turned into an empty list, so it leaves by the same null return as an
    // offer without rewards, and _offer can be used freely after it.
    const auto rewards = _offer ? _offer->Rewards() : IOffer::CRewards{};
    if (rewards.empty() || !rewards.front())
    {
        return nullptr;
    }
    if (_offer->HasTag(ServerData::EOfferTag::StaticOffer))
    {
        return rewards.front();
    }
    return _softCurrencyInflationHandler->GetModifiedReward(rewards.front());
}

void CGoldPackOffer::ApplyOffer()
{
    const auto reward = ShownReward();
    // A server row without a reward has nothing to show or to fly: the card stays out of the way.
    Object().SetActive(reward != nullptr);
    if (!reward)
    {
        return;
    }
    const auto* amount = dynamic_cast<const ServerData::CConsumableValueEntity*>(reward.get());
    // A reward that is not a consumable has no count; the empty text also wipes the amount of an
    // earlier offer.
    _valueText->SetValue(amount ? CValueFormatter::GetValueShort(amount->Count()) : std::string());
    // The button gets the same reward the text was written from, so the amount that flies agrees
    // with the amount shown.
    _buyButton->SetOffer(_offer, {CRewardWithVisualSource{reward, Platform::CRef<Platform::CObject>(_particleSource->Object())}},
                         ServerData::EEntityModificationSource::Shop, EGotoDataSource::Shop);
    _buyButton->SetSuccessAction(
        [this]
        {
            // Read when the purchase succeeds, not when the offer is set, so a callback given
            // after SetOffer still runs.
            if (_onPurchased)
            {
                _onPurchased();
            }
        });
    if (_ribbon)
    {
        const auto visual = std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(_offer->Visual());
        if (visual)
        {
            _ribbon->Repaint(visual->RibbonType());
        }
        else
        {
            // The card may have shown another offer before, whose ribbon must not stay.
            _ribbon->HideInternal();
        }
    }
}

void CGoldPackOffer::Refresh()
{
    // Undoes an earlier SetActive(false); ApplyOffer then hides the card again if there is no
    // reward to show.
    Object().SetActive(true);
    ApplyOffer();
    if (_pictureSwapper)
    {
        // There are three pictures, 0 to 2. Larger indices share the last one: a view index of 5
        // gives 2.
        _pictureSwapper->SetSprite(std::clamp(_viewIndex, 0, 2));
    }
}

void CGoldPackOffer::SetActive(bool active)
{
    Object().SetActive(active);
}

Platform::CTask<> CGoldPackOffer::PulseBuyButton(Platform::CCancellationToken token)
{
    // The pulse ends early when the token is cancelled; the guard in Punch puts the scale back in
    // that case too.
    co_await Punch().CancelledBy(token);
}

Platform::CTask<> CGoldPackOffer::Punch()
{
    Platform::CTransform& button = _buyButton->Object().Transform();
    // However the punch ends, the button is left at its own size.
    Platform::CScopeGuard reset([&button] { button.SetLocalScale(Platform::vec3(1)); });
    co_await Platform::TweenPunchScale(button, Platform::vec3(PulseScale), PulseDuration, {.Vibrato = 1, .Elasticity = 1});
}

void CSkipItsPackOffer::Refresh()
{
    CGoldPackOffer::Refresh();
    const int index = std::clamp(ViewIndex(), 0, 2);
    _spriteSwapper->SetSprite(index);
    if (_colorSwapper)
    {
        _colorSwapper->SetColor(index);
    }
}

void CSoftCurrencyPackOffer::Inject(OrvaneEngine::IEventBus& eventBus, CSoftCurrencyInflationHandler& softCurrencyInflationHandler,
                                    const CResourceConfigs& resourceConfigs)
{
    // This Inject hides the base one and does not override it, so the base services must be handed
    // on here, or Initialize would have no event bus.
    CGoldPackOffer::Inject(eventBus, softCurrencyInflationHandler);
    _resourceConfigs = &resourceConfigs;
}

void CSoftCurrencyPackOffer::Refresh()
{
    CGoldPackOffer::Refresh();
    // A null offer fails the cast as well and takes the paid branch, so Offer() is not null below.
    if (!std::dynamic_pointer_cast<CFreeOffer>(Offer()))
    {
        _spriteSwapper->SetSprite(std::clamp(ViewIndex(), 0, 2));
        return;
    }
    // The authored icon name comes first, then the medium icon configured for the first reward's
    // entity. If both are empty, the image keeps its present sprite.
    std::string icon = _overrideCashIcon;
    if (icon.empty())
    {
        const auto rewards = Offer()->Rewards();
        const auto* config = !rewards.empty() && rewards.front() ? _resourceConfigs->GetEntityConfig(rewards.front()->Id()) : nullptr;
        icon = config ? config->GetIconBySize(EValueEntityIconSize::Medium) : std::string();
    }
    if (!icon.empty())
    {
        _entityIcon->SetSprite(Platform::CUiSystem::Current().Sprites().Find(icon));
        // Must follow SetSprite, because the native size is taken from the sprite then in place.
        _entityIcon->Component().SetNativeSize();
    }
}

} // namespace Morvik
