/*
 * Fills, shows and hides the toast that reports a contract's progress. Repaint sets the counter
 * and the bar to the previous progress; PlayShowAnimation slides the card in and runs both to the
 * current one, and PlayHideAnimation fades it out. Repaint has to come before PlayShowAnimation,
 * which reads the data without a check. HideNow is the common way back to the hidden state, from
 * Construct, a pressed button, a finished fade or an animation cut short.
 */
#include "game/ui/contracts/ContractNotifyCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Slider.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/hud/TweenExtensions.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

namespace ContractNotifyCardDetail
{
// The card rests at an offset of 0 and slides in from this one.
constexpr float HiddenOffsetY = 100;
constexpr float SlideDuration = 0.2f;
constexpr float CountDelay = 0.2f;
constexpr float CountDuration = 0.5f;
// Measured from the start of the count, not its end: the claim button starts to grow 0.2 s into
// the 0.5 s count and, as 0.2 + 0.3 = 0.5, reaches full size as the count ends.
constexpr float ClaimPopDelay = 0.2f;
constexpr float ClaimPopDuration = 0.3f;
// Indices into the frame swapper's sprites, so they have to match the order in which those are
// authored.
constexpr int DailyFrame = 0;
constexpr int WeeklyFrame = 1;
} // namespace ContractNotifyCardDetail

// A negative previous progress counts as 0, so the counter and the bar do not start below empty.
CContractNotifyData::CContractNotifyData(std::shared_ptr<CContract> data, int prevProgress)
    : _data(std::move(data)), _prevProgress(std::max(prevProgress, 0))
{
}

bool CContractNotifyData::CanClaim() const
{
    return _data->CanBeClaimed();
}

int CContractNotifyData::MaxProgress() const
{
    return _data->MaxProgress();
}

int CContractNotifyData::CurrentProgress() const
{
    return _data->Progress();
}

std::string CContractNotifyData::GetGuid() const
{
    return _data->GetGuid();
}

float CContractNotifyData::GetProgressPercent() const
{
    // A share rather than a percentage: 3 of 4 gives 0.75. Without the casts, integer division
    // would give 0 until the contract is complete.
    return static_cast<float>(CurrentProgress()) / static_cast<float>(MaxProgress());
}

void CContractNotifyCard::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, CUser& user,
                                 OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::CEventSystem& eventSystem)
{
    _eventSystem = &eventSystem;
    _audioManager = &audioManager;
    _eventBus = &eventBus;
    _translation = &translation;
    _user = &user;
}

void CContractNotifyCard::Construct()
{
    _gotoButtonRectTransform = _claimGotoButton->Object().RequireComponent<CRectTransform>();
    _claimGotoButton->SetAction([this] { ProcessGotoAction(); });
    _cardGotoButton->SetAction([this] { ProcessGotoAction(); });
    // Attached before HideNow, which already releases the lock.
    _touchLock.Attach(*_eventSystem, Object(), "ContractToast");
    HideNow();
}

void CContractNotifyCard::HideNow()
{
    // A fade or bar still running from a show cut short would bring the card back.
    auto& tweens = CTweenRunner::Current();
    // The fade is keyed by the canvas group and the bar's tween by the card itself, so one call
    // would not stop both.
    tweens.KillTweensOf(OrvaneEngine::CUiComponentTweenExtensions::TargetKey(&CanvasGroup()));
    tweens.KillTweensOf(this);
    _countUp.Cancel();
    SetVisible(false);
    SetInteractable(false);
    _touchLock.SetHeld(false);
}

void CContractNotifyCard::Repaint(const CContractNotifyData& data)
{
    using namespace ContractNotifyCardDetail;
    // The card keeps its own copy, so the caller's data may go after this call. The contract
    // inside is still shared, so its current progress is read live.
    _data = std::make_shared<CContractNotifyData>(data);
    const auto& contract = *data.Contract();
    // Only an amount of something has a card to show; any other reward leaves the widget as it was.
    if (auto amount = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(contract.Reward()))
    {
        _reward->Setup(std::move(amount), true, false, false);
    }
    _buttonContainer->SetActive(data.CanClaim());
    UpdateProgress(data.PrevProgress());
    // Set without notifying, so that the slider's listeners do not take this for a change made by
    // the player.
    _progressSlider->SetValueWithoutNotify(static_cast<float>(data.PrevProgress()) / static_cast<float>(data.MaxProgress()));
    // A live event's main contract keeps the look the card had.
    if (contract.Type() == ServerData::EContractType::Weekly)
    {
        _rewardFrameImage->SetColor(_weeklyRewardColor, true);
        _cardImage->SetColor(_weeklyCardBgColor, true);
        _frameSwapper->SetSprite(WeeklyFrame);
    }
    else if (contract.Type() == ServerData::EContractType::Daily)
    {
        _rewardFrameImage->SetColor(_dailyRewardColor, true);
        _cardImage->SetColor(_dailyCardBgColor, true);
        _frameSwapper->SetSprite(DailyFrame);
    }
    // A contract with id 7 looks up "Contract.Description.7"; where there is no translation, the
    // key itself is shown.
    const std::string key = Format("{0}.{1}", "Contract.Description", static_cast<int>(data.Contract()->Id()));
    _descriptionText->SetValue(_translation->GetText(key).value_or(key));
    SetInteractable(true);
    _touchLock.SetHeld(true);
}

void CContractNotifyCard::UpdateProgress(int progress)
{
    _progressText->SetValue(Format("{0}/{1}", progress, _data ? _data->MaxProgress() : 0));
}

CTask<> CContractNotifyCard::PlayShowAnimation()
{
    using namespace ContractNotifyCardDetail;
    auto& rect = RectTransform();
    const float x = rect.AnchoredPosition().x;
    // Cut short, the card is put away where the next show starts from.
    bool finished = false;
    CScopeGuard putAway(
        [this, &rect, x, &finished]
        {
            // A card that is gone has nothing left to put away.
            if (!finished && IsAlive())
            {
                HideNow();
                rect.SetAnchoredPosition({x, HiddenOffsetY});
            }
        });
    const float target = _data->GetProgressPercent();
    CanvasGroup().SetAlpha(0);
    rect.SetAnchoredPosition({x, HiddenOffsetY});
    // Shrunk to nothing here and grown again only if the contract can be claimed.
    _gotoButtonRectTransform->Object().Transform().SetLocalScale(vec3(0));
    if (_showSound)
    {
        _audioManager->PlaySound2D(*_showSound, false);
    }
    // The fade and the slide run together and take as long.
    OrvaneEngine::CUiComponentTweenExtensions::DOFade(CanvasGroup(), 1, SlideDuration).SetEase(EEase::InOutSine).SetUnscaled();
    co_await TweenFloat(*this, HiddenOffsetY, 0, SlideDuration, [&rect, x](float y) { rect.SetAnchoredPosition({x, y}); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
    co_await DelayUnscaled(CountDelay);
    // Held locally, so the steps after the next delay use the same data even if a Repaint replaces
    // the card's.
    const auto data = _data;
    auto* slider = _progressSlider.Get();
    // Neither this tween nor the count below is awaited. For a contract that cannot be claimed the
    // task ends 0.2 s into their 0.5 s, and they run on by themselves.
    TweenFloat(*this, slider->Value(), target, CountDuration, [slider](float value) { slider->SetValueWithoutNotify(value); })
        .SetUnscaled()
        .SetTarget(this);
    // Held, so that a toast cut short stops counting on the card the next one repaints.
    _countUp = CTweenExtensions::TweenValue(this, data->PrevProgress(), data->CurrentProgress(), CountDuration,
                                            [this](int shown) { UpdateProgress(shown); }, 0, {});
    _countUp.Forget();
    co_await DelayUnscaled(ClaimPopDelay);
    if (data->CanClaim())
    {
        co_await TweenScale(_gotoButtonRectTransform->Object().Transform(), 1.0f, ClaimPopDuration).SetEase(EEase::InOutSine).SetUnscaled();
    }
    // Set as the last step, so that the guard leaves a fully shown card alone but puts away one
    // cut short at any wait above.
    finished = true;
}

CTask<> CContractNotifyCard::PlayHideAnimation()
{
    // The guard runs on every way out, so a fade cut short also ends with the card hidden and the
    // touch lock released.
    CScopeGuard hidden(
        [this]
        {
            if (IsAlive())
            {
                HideNow();
            }
        });
    co_await OrvaneEngine::CUiComponentTweenExtensions::DOFade(CanvasGroup(), 0, ContractNotifyCardDetail::SlideDuration)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

void CContractNotifyCard::ProcessGotoAction()
{
    // Done first, so a press puts the card away even with no data. HideNow leaves the data in
    // place, which lets the lines below still read it.
    HideNow();
    if (!_data)
    {
        return;
    }
    const auto& contract = *_data->Contract();
    const auto& event = _user->LiveEvents().ActiveEvent();
    // Both the contract's type and the active event have to match; a live-event contract with no
    // such event running goes to the contracts menu instead.
    if (contract.Type() == ServerData::EContractType::LiveEvent && event && event->EventId() == ServerData::ELiveEvent::BlacklistEvent)
    {
        _eventBus->Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, true));
        return;
    }
    _eventBus->Send(CGotoOpenContractsMenuSignal(contract.Type(), EGotoDataSource::ContractsNotification));
}

REGISTER_COMPONENT(CContractNotifyCard);

} // namespace Morvik
