/*
 * Shows one reward card and plays its pop-in and its count-up as separate tasks, which the caller
 * puts in order. SetReward stores the final amount, while SetAmountText changes only the shown
 * text, so preparing and counting can display other numbers without losing the target.
 */
#include "game/ui/missionresult/reveal/ResultReworkMainRewardCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

void CResultReworkMainRewardCard::SetActive(bool active)
{
    Object().SetActive(active);
}

void CResultReworkMainRewardCard::SetReward(int amount)
{
    _targetAmount = amount;
    SetAmountText(amount);
}

void CResultReworkMainRewardCard::SetAmountText(int amount)
{
    _amountText->SetValue(CValueFormatter::GetValueShort(amount));
}

void CResultReworkMainRewardCard::SetOfflineVisual(bool isOffline)
{
    _isOfflineVisual = isOffline;
    // The box is optional, unlike the amount text, which is used unchecked. The two swap places:
    // offline shows the box and hides the amount.
    if (_noInternetBox)
    {
        _noInternetBox->SetActive(isOffline);
    }
    _amountText->Object().SetActive(!isOffline);
}

// Leaves the card's active state alone; the manager switches that around this call.
void CResultReworkMainRewardCard::PrepareForAnimation(const CResultReworkAnimationConfig& config)
{
    Object().Transform().SetLocalScale(vec3(config.MainRewards().CardStartScale));
    _canvasGroup->SetAlpha(0);
    SetAmountText(0);
}

CTask<> CResultReworkMainRewardCard::PlayRevealAsync(const CResultReworkAnimationConfig& config, CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    const auto& main = config.MainRewards();
    auto& group = *_canvasGroup;
    // Both tweens last equally long, but only the scale gets the configured ease. The default
    // OutBack shrinks the card from 1.5 to slightly below 1 before it settles.
    auto scale = TweenScale(Object().Transform(), 1.0f, main.CardRevealDuration).SetEase(main.CardRevealEase).SetUnscaled();
    auto fade = TweenFade(group, group.Alpha(), 1.0f, main.CardRevealDuration).SetUnscaled();
    std::vector<CTask<>> both;
    both.push_back([](CTween tween) -> CTask<> { co_await tween; }(scale));
    both.push_back([](CTween tween) -> CTask<> { co_await tween; }(fade));
    co_await WhenAll(std::move(both)).CancelledBy(token);
}

CTask<> CResultReworkMainRewardCard::PlayAmountCountUpAsync(const CResultReworkAnimationConfig& config, CCancellationToken token)
{
    // The amount is hidden while offline, so the task ends at once and the caller can await it as
    // usual.
    if (_isOfflineVisual)
    {
        co_return;
    }
    token.ThrowIfCancellationRequested();
    const auto& main = config.MainRewards();
    co_await TweenInt(*this, 0, _targetAmount, main.AmountCountDuration, [this](int shown) { SetAmountText(shown); })
        .SetEase(main.AmountCountEase)
        .SetUnscaled();
}

void CResultReworkMainRewardCard::ShowImmediately()
{
    Object().Transform().SetLocalScale(vec3(1));
    _canvasGroup->SetAlpha(1);
    // Restores the stored target, since preparing or an unfinished count may have left another
    // number showing.
    SetAmountText(_targetAmount);
}

REGISTER_COMPONENT(CResultReworkMainRewardCard);

} // namespace Morvik
