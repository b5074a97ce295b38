/*
 * Helpers for tweens, sequences and canvas groups. The awaitable number tween runs on unscaled
 * time and ties its wait to a cancellation token.
 */
#include "game/ui/hud/TweenExtensions.h"

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

namespace Detail
{

// Wraps the tween in a task, because the token is attached to a task through CancelledBy.
CTask<> AwaitTween(CTween tween)
{
    co_await tween;
}

} // namespace Detail

CTask<> CTweenExtensions::TweenValue(const CLifetimeOwner* owner, int start, int end, float duration, std::function<void(int)> onUpdate,
                                     float delay, CCancellationToken token)
{
    co_await TweenValue(owner, start, end, duration, std::move(onUpdate), EEase::OutQuad, delay, token);
}

CTask<> CTweenExtensions::TweenValue(const CLifetimeOwner* owner, int start, int end, float duration, std::function<void(int)> onUpdate,
                                     EEase ease, float delay, CCancellationToken token)
{
    // The owner is dereferenced here, so it must not be null even though it is passed as a
    // pointer.
    CTween tween = TweenInt(*owner, start, end, duration, std::move(onUpdate)).SetEase(ease).SetDelay(delay).SetUnscaled();
    CTask<> wait = Detail::AwaitTween(tween);
    wait.CancelledBy(token);
    try
    {
        co_await wait;
    }
    catch (const CTaskCancelled&)
    {
        // The caller's token, not an error: the count stops where it is and the caller goes on.
        tween.Kill();
        // A cancellation that arrives while the token is not cancelled came from elsewhere, so it
        // goes on to the caller.
        if (!token.IsCancellationRequested())
        {
            throw;
        }
    }
}

void CSequenceExtensions::TryKillAndClear(std::optional<CSequence>& sequence, bool complete)
{
    if (!sequence)
    {
        return;
    }
    sequence->Kill(complete);
    // Emptying the optional makes a second call do nothing.
    sequence.reset();
}

void CCanvasGroupExtensions::SetEnableCanvasGroup(CCanvasGroup& canvasGroup, bool enable)
{
    canvasGroup.SetAlpha(enable ? 1.0f : 0.0f);
    canvasGroup.SetBlocksRaycasts(enable);
    canvasGroup.SetInteractable(enable);
}

} // namespace Morvik
