/*
 * Drives a panel's alpha and scale from a single progress value, 0 for closed and 1 for open.
 * Opening and closing both cancel the running animation, then tween from the progress reached so
 * far to their target. SetProgress is the one place that applies progress to the view.
 */
#include "game/ui/armory/widgets/ArmoryHudStatDescriptionTabAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryHudStatDescriptionTabAnimator);

void CArmoryHudStatDescriptionTabAnimator::Initialize()
{
    // A tab left at no size in the scene opens to its full size.
    if (glm::dot(_endScale, _endScale) < 1e-10f)
    {
        _endScale = Platform::vec2(1, 1);
    }
    SetProgress(0);
}

// Alpha runs from its start value to 1 and scale from start to end: with a start scale of 0.85 and
// an end of 1, progress 0.5 gives 0.925. Scale is capped at 1 per axis, even for a larger authored
// end scale.
void CArmoryHudStatDescriptionTabAnimator::SetProgress(float progress)
{
    _currentProgress = progress;
    const float q = std::clamp(progress, 0.0f, 1.0f);
    _tableContent.CanvasGroup().SetAlpha(_startAlpha + q * (1 - _startAlpha));
    const Platform::vec2 scale = _startScale + (_endScale - _startScale) * q;
    _tableContent.RectTransform().Transform().SetLocalScale(Platform::vec3(std::min(scale.x, 1.0f), std::min(scale.y, 1.0f), 1.0f));
}

Platform::CTask<> CArmoryHudStatDescriptionTabAnimator::PlayOpen()
{
    return PlayTo(true, 1);
}

Platform::CTask<> CArmoryHudStatDescriptionTabAnimator::PlayClose()
{
    return PlayTo(false, 0);
}

Platform::CTask<> CArmoryHudStatDescriptionTabAnimator::PlayTo(bool visible, float target)
{
    // Cancelling comes first: it drops the old token source, and doing it later would drop the new
    // one. The visible flag changes here, before the animation has played.
    CancelRunningAnimation();
    _isVisible = visible;
    _localCts = _ctsProvider->GetNewLinkedCts();
    const Platform::CCancellationToken token = _localCts->Token();
    co_await PlayToProgress(target, token).CancelledBy(token);
}

Platform::CTask<> CArmoryHudStatDescriptionTabAnimator::PlayToProgress(float target, Platform::CCancellationToken token)
{
    co_await Platform::NextFrame();
    token.ThrowIfCancellationRequested();
    // Read after the frame's wait, so the tween starts from the progress in force then. Duration
    // follows the distance left: from 0.4 back to 0 takes 0.4 of the full time, with a floor that
    // keeps it above zero.
    const float from = _currentProgress;
    const float duration = std::max(_scaleDuration * std::abs(target - from), 0.001f);
    _fadeTween = Platform::TweenFloat(*this, from, target, duration, [this](float progress) { SetProgress(progress); })
                     .SetEase(target > from ? Platform::EEase::OutCubic : Platform::EEase::InCubic)
                     .SetUnscaled();
    // The callback keeps its own handle, so a late cancel kills this tween and not a newer one
    // stored in the field.
    Platform::CTween tween = _fadeTween;
    auto kill = token.Register([tween]() mutable { tween.Kill(); });
    co_await tween;
}

void CArmoryHudStatDescriptionTabAnimator::CancelRunningAnimation()
{
    _fadeTween.Kill();
    _scaleTween.Kill();
    if (_localCts)
    {
        _localCts->Cancel();
        _localCts.reset();
    }
}

void CArmoryHudStatDescriptionTabAnimator::OnDestroy()
{
    // The tween's callback captures this, so it must stop before the component goes away.
    CancelRunningAnimation();
}

} // namespace Morvik
