/*
 * Animates an armory panel in and out by tweening its canvas group's alpha together with its
 * height. ShowAsync and HideAsync follow the same path: take a new cancellation source, which
 * cancels the running operation, then await Animate and drop the source. The generation number
 * ties a source to the operation that took it.
 */
#include "game/ui/armory/BaseArmoryPanel.h"

#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

// The height is left alone here, since PrepareStatsForShowAnimation sets it before every show.
void CBaseArmoryPanel::Initialize()
{
    SetInteractable(false);
    SetVisible(false);
}

// A hidden panel is merely transparent, so it must also stop blocking raycasts or it would catch
// touches meant for what lies behind it.
void CBaseArmoryPanel::SetInteractable(bool interactable) const
{
    _panelCanvasGroup->SetInteractable(interactable);
    _panelCanvasGroup->SetBlocksRaycasts(interactable);
}

void CBaseArmoryPanel::SetVisible(bool visible) const
{
    _panelCanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void CBaseArmoryPanel::PrepareStatsForShowAnimation() const
{
    SetPositionY(_hideAnimationPositionY);
    SetVisible(false);
}

void CBaseArmoryPanel::RefreshAnimationToken()
{
    if (_animationTokenSource)
    {
        _animationTokenSource->Cancel();
    }
    _animationTokenSource = _ctsProvider->GetNewLinkedCts();
    ++_animationGeneration;
}

CTask<> CBaseArmoryPanel::ShowAsync(float delay)
{
    SetInteractable(true);
    RefreshAnimationToken();
    // Has to follow the refresh: a cancelled operation puts the panel at the shown height, and a
    // show must start from the hidden one.
    PrepareStatsForShowAnimation();
    const int generation = _animationGeneration;
    const CCancellationToken token = _animationTokenSource->Token();
    // Runs however the coroutine ends, cancellation included, so an override cannot take it that
    // the panel is fully shown.
    CScopeGuard completed([this] { OnShowAsyncCompleted(); });
    try
    {
        if (delay > 0)
        {
            co_await WaitUnscaled(delay).CancelledBy(token);
        }
        co_await Animate(1, EEase::InSine, StartPositionY, _showMoveAnimateEase, token);
        // Animate is awaited without CancelledBy, so this check leads a cancelled show into the
        // catch even if the killed tweens simply end their awaits.
        token.ThrowIfCancellationRequested();
    }
    catch (const CTaskCancelled&)
    {
        // Taken over by a newer show or hide, or the game ended: stand at the shown height and leave.
        if (_panelTransform)
        {
            SetPositionY(StartPositionY);
        }
    }
    DropAnimationSource(generation);
}

CTask<> CBaseArmoryPanel::HideAsync()
{
    // Touches stop before the fade begins, so a panel on its way out cannot be pressed.
    SetInteractable(false);
    RefreshAnimationToken();
    const int generation = _animationGeneration;
    const CCancellationToken token = _animationTokenSource->Token();
    CScopeGuard completed([this] { OnHideAsyncCompleted(); });
    try
    {
        co_await Animate(0, EEase::OutSine, _hideAnimationPositionY, _hideMoveAnimateEase, token);
        token.ThrowIfCancellationRequested();
    }
    catch (const CTaskCancelled&)
    {
        if (_panelTransform)
        {
            SetPositionY(StartPositionY);
        }
    }
    DropAnimationSource(generation);
}

void CBaseArmoryPanel::DropAnimationSource(int generation)
{
    // A newer show or hide owns the current source; only this operation's own goes.
    if (_animationGeneration == generation)
    {
        _animationTokenSource.reset();
    }
}

CTask<> CBaseArmoryPanel::Animate(float alpha, EEase fadeEase, float positionY, EEase moveEase, CCancellationToken token)
{
    CCanvasGroup* group = &*_panelCanvasGroup;
    // The delay is taken out of the fade so that both tweens end together: 0.3 less 0.05 leaves
    // 0.25 seconds of fading. A delay longer than the whole gives 0, not a negative duration.
    const float fadeDuration = std::max(0.0f, _fadeAnimateDuration - _fadeAnimateDelay);
    CTween fade = TweenFloat(*this, Alpha(), alpha, fadeDuration, [group](float value) { group->SetAlpha(value); })
                      .SetDelay(_fadeAnimateDelay)
                      .SetEase(fadeEase)
                      .SetUnscaled();
    CTween move = TweenFloat(*this, PositionY(), positionY, _fadeAnimateDuration, [this](float y) { SetPositionY(y); })
                      .SetEase(moveEase)
                      .SetUnscaled();
    auto kill = KillTweensOnCancel(token, {fade, move});
    // Both tweens are already running, so awaiting them in turn ends with the slower one.
    co_await fade;
    co_await move;
}

CTask<> CBaseArmoryPanel::WaitUnscaled(float seconds)
{
    co_await DelayUnscaled(seconds);
}

void CBaseArmoryPanel::SetPositionY(float y) const
{
    _panelTransform->SetAnchoredPosition({_panelTransform->AnchoredPosition().x, y});
}

float CBaseArmoryPanel::PositionY() const
{
    return _panelTransform->AnchoredPosition().y;
}

float CBaseArmoryPanel::Alpha() const
{
    return _panelCanvasGroup->Alpha();
}

} // namespace Morvik
