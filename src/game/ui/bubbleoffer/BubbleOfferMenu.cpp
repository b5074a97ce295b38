/*
 * Offers one reward for a watched advert and gives out the very entity the card shows.
 * RepaintReward passes the configured reward through the inflation handler to the card, and
 * OnRewardWatched reads it back from there. Initialize wires the claim button once, while each
 * opening repaints the card and brings back the controls that a claim hid. A claim announces the
 * gain on the bus, hides those controls and closes the menu after a short delay. The services from
 * Inject must be in place before Initialize, which uses them at once.
 */
#include "game/ui/bubbleoffer/BubbleOfferMenu.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiColorSwapper.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/bubbleoffer/BubbleOfferMenuAnimation.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CBubbleOfferMenu);

namespace BubbleOfferMenuDetail
{
// The price is built on the first call and shared from then on; being static, it outlives the
// reference handed out.
const std::shared_ptr<const ServerData::IValueEntity>& ClaimPrice()
{
    static const std::shared_ptr<const ServerData::IValueEntity> price = ServerData::CAdvertisementValueEntity::CreateNew(
        ServerData::EAdPlacement::SupplyDropOffer, ServerData::CAdvertisementValueEntity::RewardedAdType);
    return price;
}
} // namespace BubbleOfferMenuDetail

void CBubbleOfferMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              const ServerData::CBubbleOfferConfig& offerConfig,
                              CSoftCurrencyInflationHandler& softCurrencyInflationHandler, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _audio = &audioManager;
    _offerConfig = &offerConfig;
    _softCurrencyInflationHandler = &softCurrencyInflationHandler;
    _translation = &translation;
}

EInputLockLayer CBubbleOfferMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

IMenuAnimation& CBubbleOfferMenu::Animation()
{
    return *_animation;
}

// RepaintReward hands the result to the table's colour swapper, so these numbers must agree with
// the order of its colours. Energy gives 2, and a kind without a case gives 0.
int CBubbleOfferMenu::TableColorIndex(EValueEntity id)
{
    switch (id)
    {
    case EValueEntity::SoftCurrency:
        return 1;
    case EValueEntity::Energy:
        return 2;
    case EValueEntity::SkipIts:
        return 3;
    default:
        return 0;
    }
}

void CBubbleOfferMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    RepaintReward();
    _buyButton->SetPrice(BubbleOfferMenuDetail::ClaimPrice());
    // A missing translation leaves the label empty. The button is given finished text, not a key,
    // so the subscription below has to set it again when the language changes.
    _buyButton->SetAdText(_translation->GetText("Button.Claim").value_or(""));
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&)
                                                { _buyButton->SetAdText(_translation->GetText("Button.Claim").value_or("")); });
    _buyButton->SetSuccessAction([this] { OnRewardWatched(); });
}

void CBubbleOfferMenu::OnMenuOpenStart()
{
    // Cash grows with the chapter, which may have moved on since the last opening; the card is set before the
    // entrance counts it up.
    RepaintReward();
    CMorvikMenuCore::OnMenuOpenStart();
    // The last claim may have hidden both of these, and the same menu can open again.
    _buyButton->Object().SetActive(true);
    _missOutButtonHolder->SetActive(true);
}

void CBubbleOfferMenu::RepaintReward()
{
    const auto& reward = _offerConfig->Reward();
    const auto shown = std::dynamic_pointer_cast<const CConsumableValueEntity>(_softCurrencyInflationHandler->GetModifiedReward(reward));
    // The cast gives null if the handler returns null or another kind of entity; the card then
    // shows the configured reward unchanged.
    _currencyReward->Setup(shown ? shown : reward, true, false, true);
    // The colour follows the configured reward's kind, whatever amount the handler worked out.
    _tableColorSwapper->SetColor(TableColorIndex(reward->Id()));
}

CUiBuyButton& CBubbleOfferMenu::ClaimButton() const
{
    return *_buyButton;
}

CBubbleOfferMenuAnimation& CBubbleOfferMenu::MenuAnimation() const
{
    return *_animation;
}

const std::shared_ptr<const CConsumableValueEntity>& CBubbleOfferMenu::ShownReward() const
{
    return _currencyReward->Entity();
}

void CBubbleOfferMenu::OnRewardWatched()
{
    // The card's amount is what the player was promised, so that is what is given, inflated cash included.
    auto reward = std::const_pointer_cast<CConsumableValueEntity>(ShownReward());
    CRewardWithVisualSource particle;
    particle.Entity = reward;
    // Naming the card as the source lets the flying reward start from where the player saw it.
    particle.Source = CRef<CObject>(_currencyReward->Object());
    Bus().Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::SupplyDropOffer, std::string(), particle, reward));
    if (_claimAudioClip)
    {
        _audio->PlaySound2D(*_claimAudioClip, false);
    }
    // Both controls go at once, before the delay, so the offer can't be claimed again while the
    // menu waits to close.
    _buyButton->Object().SetActive(false);
    _missOutButtonHolder->SetActive(false);
    // The close runs on its own as a task owned by this menu; the button's callback returns
    // without waiting for it.
    CloseAfterClaim().OwnedBy(*this).Forget();
}

CTask<> CBubbleOfferMenu::CloseAfterClaim()
{
    // Unscaled time lets the menu close even when the game's time scale is zero.
    co_await DelayUnscaled(CloseDelayAfterClaim);
    // The menu may have left the opened state during the wait, for instance by being closed
    // another way, and must not be closed a second time.
    if (State() == OrvaneEngine::EMenuState::Opened)
    {
        CloseThisMenu();
    }
}

} // namespace Morvik
