/*
 * Paints one contract into a reusable card and carries out its claim. Repaint stores the contract
 * and both callbacks, then shows the one button or label that fits the contract's state.
 * Initialize wires the buttons to closures that look at the stored contract when they run, so a
 * card can be given another contract without being wired again. A claim marks the contract first,
 * then sends the reward and the claim over the event bus and calls the owner back. Inject has to
 * come before Initialize, which already reads the translation.
 */
#include "game/ui/contracts/list/ContractMenuListCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Slider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiColorSwapper.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <memory>
#include <string>
#include <utility>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractId;
using ServerData::EContractType;

REGISTER_COMPONENT(CContractMenuListCard);

namespace ContractMenuListCardDetail
{
constexpr const char* NoConnectionKey = "Dialog.NoInternetConnection";
constexpr float GotoPulseScale = 1.16f;
constexpr float GotoPulseDuration = 0.2f;

// The price is built on the first call and shared from then on, so every card hands its video
// button the same object.
const std::shared_ptr<const ServerData::IValueEntity>& BonusPrice()
{
    static const std::shared_ptr<const ServerData::IValueEntity> price = ServerData::CAdvertisementValueEntity::CreateNew(
        ServerData::EAdPlacement::ContractsBonusReward, ServerData::CAdvertisementValueEntity::RewardedAdType);
    return price;
}
} // namespace ContractMenuListCardDetail

void CContractMenuListCard::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation,
                                   CConnectionStatusProvider& connectionStatus, CSoftCurrencyInflationHandler& inflationHandler,
                                   CUserContracts& contracts)
{
    _eventBus = &eventBus;
    _translation = &translation;
    _connectionStatus = &connectionStatus;
    _inflationHandler = &inflationHandler;
    _contracts = &contracts;
}

void CContractMenuListCard::Initialize()
{
    _claimButton->SetAction([this] { TryClaimRewards(); });
    _gotoButton->SetAction(
        [this]
        {
            // Looked up at the moment of the tap, because Repaint replaces the callback; before
            // the first Repaint it is empty and a tap does nothing.
            if (_processGotoAction)
            {
                _processGotoAction(*this);
            }
        });
    _videoButton->SetPrice(ContractMenuListCardDetail::BonusPrice());
    _videoButton->SetAdText(_translation->GetText("Button.Claim").value_or(""));
    // The advert may outlast a rebuild that gives this card another contract: the bonus goes to the one tapped.
    auto tapped = std::make_shared<std::shared_ptr<CContract>>();
    // The click and success closures hold the same slot: the tap puts the contract in, the
    // finished advert takes it out, and neither depends on what _data has become in between.
    _videoButton->SetClickAction([this, tapped] { *tapped = _data; });
    _videoButton->SetCondition(
        [this]
        {
            if (!IsOnline())
            {
                return false;
            }
            return _data && _data->CanBeBonusClaimed() && _data->Type() != EContractType::Weekly;
        },
        [this]
        {
            // Only a missing connection is explained to the player; while online this closure
            // stays silent.
            if (!IsOnline())
            {
                _eventBus->Send(OrvaneEngine::CSignalTooltip(ContractMenuListCardDetail::NoConnectionKey));
            }
        });
    _videoButton->SetSuccessAction(
        [this, tapped]
        {
            // Emptying the slot while reading it means a second success without a new tap finds
            // null and pays nothing.
            const auto contract = std::exchange(*tapped, nullptr);
            // Tested again because the contract's state may have changed while the advert was
            // running.
            if (!contract || !contract->CanBeBonusClaimed() || contract->Type() == EContractType::Weekly)
            {
                return;
            }
            // Set before ClaimReward, whose callback may repaint the cards: by then the contract
            // must already count as bonus-claimed, or the video button would be offered again.
            contract->SetAsBonusClaimed();
            ClaimReward(contract, true);
        });
}

bool CContractMenuListCard::IsOnline() const
{
    return _connectionStatus->IsOnline();
}

bool CContractMenuListCard::IsMain() const
{
    return _data && _data->IsMain();
}

OrvaneEngine::CUiButton& CContractMenuListCard::ClaimButton() const
{
    return *_claimButton;
}

OrvaneEngine::CUiButton& CContractMenuListCard::GotoButton() const
{
    return *_gotoButton;
}

CUiBuyButton& CContractMenuListCard::VideoButton() const
{
    return *_videoButton;
}

CObject& CContractMenuListCard::ClaimedLabel() const
{
    return *_claimedText;
}

// The contract must not be null, since it is read without a test from here on. Buttons are
// repainted before the alpha is applied, because RepaintButtons decides whether the card is faded.
void CContractMenuListCard::Repaint(std::shared_ptr<CContract> contract, int viewOrder, CClaimCallback onClaimed, CGotoCallback onGoto)
{
    _data = std::move(contract);
    _onRewardClaimed = std::move(onClaimed);
    _processGotoAction = std::move(onGoto);
    Object().SetSiblingIndex(static_cast<std::size_t>(viewOrder));

    // The key ends in the numeric id, so id 12 looks up "Contract.Description.12"; if there is no
    // such text, the key itself is shown.
    const std::string key = Format("{0}.{1}", "Contract.Description", static_cast<int>(_data->Id()));
    _descriptionText->SetValue(_translation->GetText(key).value_or(key));
    _cardSpriteSwapper->SetSprite(_data->IsMain() ? 1 : 0);
    _progressText->SetValue(Format("{0}/{1}", _data->Progress(), _data->MaxProgress()));
    // Progress 3 of 4 fills the bar to 0.75. A maximum of zero or less counts as full, which also
    // avoids dividing by zero.
    const float fraction =
        _data->MaxProgress() > 0 ? static_cast<float>(_data->Progress()) / static_cast<float>(_data->MaxProgress()) : 1.0f;
    _progressSlider->SetValueWithoutNotify(fraction);
    RepaintButtons();
    RepaintReward();

    // A reused card may have been taken in the middle of its entrance, so it goes back to x 0 and
    // its settled alpha; y is left as it was.
    const vec2 at = _content.RectTransform().AnchoredPosition();
    _content.RectTransform().SetAnchoredPosition({0, at.y});
    _content.CanvasGroup().SetAlpha(_currentCardAlpha);
}

// Hides everything, then tests the states in the order a contract passes through them, so exactly
// one button or the label ends up visible. A claimed daily contract without its bonus shows the
// video button; a claimed weekly one goes straight to the label and an alpha of 0.5.
void CContractMenuListCard::RepaintButtons()
{
    _currentCardAlpha = 1;
    InterruptActions();
    _claimButton->Object().SetActive(false);
    _gotoButton->Object().SetActive(false);
    _videoButton->Object().SetActive(false);
    _claimButtonTweener->Disable();
    _claimedText->SetActive(false);

    if (!_data->IsCompleted())
    {
        _gotoButton->Object().SetActive(true);
    }
    else if (!_data->IsClaimed())
    {
        _claimButton->Object().SetActive(true);
        _claimButtonTweener->Enable();
    }
    else if (!_data->IsBonusClaimed() && _data->Type() == EContractType::Daily)
    {
        _videoButton->Object().SetActive(true);
    }
    else
    {
        _claimedText->SetActive(true);
        _currentCardAlpha = FinishedAlpha;
    }
}

void CContractMenuListCard::RepaintReward()
{
    const auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_data->Reward());
    if (!consumable)
    {
        return;
    }
    _rewardFrameColor->SetColor(_data->IsMain() ? 1 : 0);
    _reward->Setup(consumable, true, true, false);
}

// Places the card at its starting point at once, not after the delay, so it stays invisible while
// it waits for its turn. The fade ends at the alpha RepaintButtons chose, so a finished card stops
// at 0.5 instead of becoming fully opaque.
void CContractMenuListCard::ShowAnimation(float delay)
{
    // An entrance still running would move the same position and alpha as the new one.
    StopAnimation();
    auto& rect = _content.RectTransform();
    auto& group = _content.CanvasGroup();
    group.SetAlpha(0);
    rect.SetAnchoredPosition({EntranceOffsetX, rect.AnchoredPosition().y});
    OrvaneEngine::CUiComponentTweenExtensions::DOFade(group, _currentCardAlpha, EntranceDuration)
        .SetDelay(delay)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
    const float y = rect.AnchoredPosition().y;
    // Only x is animated, with y held at the value read above. The closure keeps a reference to
    // the rect, so the tween must not outlive the content.
    TweenFloat(rect, EntranceOffsetX, 0, EntranceDuration, [&rect, y](float x) { rect.SetAnchoredPosition({x, y}); })
        .SetTarget(&rect)
        .SetDelay(delay)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

void CContractMenuListCard::StopAnimation()
{
    _content.KillTweens(false);
}

// Swells the button to 1.16 and back twice: four yoyo loops of 0.2 seconds, 0.8 in all. The
// earlier pulse is ended and the scale reset first, so repeated taps start from 1 instead of from
// a half-swollen button.
void CContractMenuListCard::PulseGoToButton()
{
    InterruptActions();
    auto& transform = _gotoButton->Object().Transform();
    transform.SetLocalScale({1, 1, 1});
    // The kill handler holds this reference and not the card, and tests it, because the tween may
    // end after the button's object is gone.
    CRef<CObject> target(_gotoButton->Object());
    _gotoPulse = TweenScale(transform, ContractMenuListCardDetail::GotoPulseScale, ContractMenuListCardDetail::GotoPulseDuration)
                     .SetEase(EEase::InOutSine)
                     .SetLoops(4, ELoopType::Yoyo)
                     .SetUnscaled()
                     .OnKill(
                         [target]
                         {
                             if (target)
                             {
                                 target->Transform().SetLocalScale({1, 1, 1});
                             }
                         });
}

// Resets the scale even when no pulse is active, so a reused card starts with its Go button at
// normal size.
void CContractMenuListCard::InterruptActions()
{
    if (_gotoPulse.IsActive())
    {
        _gotoPulse.Kill();
    }
    _gotoButton->Object().Transform().SetLocalScale({1, 1, 1});
}

void CContractMenuListCard::TryClaimRewards()
{
    if (!_data || !_data->CanBeClaimed())
    {
        return;
    }
    // Being offline is checked before the contract is marked, so the reward stays claimable once
    // the connection is back.
    if (!IsOnline())
    {
        _eventBus->Send(OrvaneEngine::CSignalTooltip(ContractMenuListCardDetail::NoConnectionKey));
        return;
    }
    // Marked before anything is booked, so a second tap in the same frame finds nothing to claim.
    const auto contract = _data;
    contract->SetAsClaimed();
    ClaimReward(contract, false);

    // The type is read from the local pointer, as the owner's callback has already run and may
    // have given this card another contract.
    switch (contract->Type())
    {
    case EContractType::LiveEvent:
        AddProgress(static_cast<int>(EContractId::CompleteAllEventContracts));
        break;
    case EContractType::Weekly:
        AddProgress(static_cast<int>(EContractId::CompleteAllWeeklyContracts));
        break;
    case EContractType::Daily:
        AddProgress(static_cast<int>(EContractId::CompleteAllDailyContractsXTimes));
        AddProgress(static_cast<int>(EContractId::CompleteDailyContractXTimes));
        if (_contracts->IsAllContractComplete(EContractType::Daily, EContractId::None))
        {
            AddProgress(static_cast<int>(EContractId::CompleteAllDailyContractsXTimes));
        }
        break;
    default:
        break;
    }
    // Asked after a claim of any type, not just a weekly one; the refresh is requested when the
    // weekly contracts are reported as all claimed.
    if (_contracts->IsAllContractClaimed(EContractType::Weekly, EContractId::None))
    {
        _eventBus->ProcessTask<CRefreshWeeklyContractsRequest>(CRefreshWeeklyContractsRequest());
    }
}

// The id arrives as an int and is cast back here; each call requests one step of progress.
void CContractMenuListCard::AddProgress(int id)
{
    _eventBus->ProcessTask<CAddContractProgressRequest>(CAddContractProgressRequest(static_cast<EContractId>(id), 1));
}

// Serves both the normal claim and the advert's bonus; the video flag changes nothing but the
// claimed signal. Callers must mark the contract beforehand, because nothing here checks whether
// it was already paid.
void CContractMenuListCard::ClaimReward(const std::shared_ptr<CContract>& contract, bool video)
{
    const auto reward = _inflationHandler->GetModifiedReward(contract->Reward());
    // Without a reward the gained signal is left out, but the claim is still reported and the
    // owner still called.
    if (reward)
    {
        CRewardWithVisualSource particle;
        particle.Entity = reward;
        // The reward's own object on the card is named as the visual source of the gain.
        particle.Source = CRef<CObject>(_reward->Object());
        _eventBus->Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::Contracts, std::string(), particle, reward));
    }
    _eventBus->Send(CContractRewardClaimedSignal(contract->Type(), contract->Id(), contract->Slot(), video));
    if (_onRewardClaimed)
    {
        _onRewardClaimed();
    }
}

} // namespace Morvik
