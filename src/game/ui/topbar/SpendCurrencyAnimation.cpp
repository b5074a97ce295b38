/*
 * Animates one label in unscaled time: it fades and pops in, holds, then fades and shrinks out
 * while drifting. Setup must come before Play, because the drift starts from the position that
 * Setup leaves. A finished run ends by passing the label to the callback, after which it may be
 * set up again.
 */
#include "game/ui/topbar/SpendCurrencyAnimation.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

void CSpendCurrencyAnimation::Setup(int amount, const CRectTransform& target)
{
    auto& rect = _content.RectTransform();
    // Takes the target's world position first, then overwrites the anchored y with 0, so only the
    // horizontal place comes from the target. Swapped, the y of 0 would be lost.
    rect.Transform().SetPosition(target.Transform().Position());
    rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, 0));
    // A used label ends at alpha 0 and scale 0.5, so the start values are set anew for each run.
    _content.CanvasGroup().SetAlpha(0);
    rect.Transform().SetLocalScale(vec3(0.4f, 0.4f, 1));
    _text->SetValue("-" + CValueFormatter::GetValueShort(amount));
}

void CSpendCurrencyAnimation::Play(std::function<void(CSpendCurrencyAnimation&)> onDone)
{
    PlayAsync(std::move(onDone)).OwnedBy(*this).Forget();
}

CTask<> CSpendCurrencyAnimation::PlayAsync(std::function<void(CSpendCurrencyAnimation&)> onDone)
{
    CCancellationToken token = _ctsProvider->Token();
    co_await EndOfFrame();
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    auto& rect = _content.RectTransform();
    auto& group = _content.CanvasGroup();
    CTransform& transform = rect.Transform();
    float startY = rect.AnchoredPosition().y;
    TweenFloat(*this, startY, startY - 80, 0.8f, [&rect](float y) { rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y)); })
        .SetDelay(0.1f)
        .SetEase(EEase::OutSine)
        .SetUnscaled();
    float startX = rect.AnchoredPosition().x;
    // Goes 30 units aside and back, 2 x 0.46 = 0.92 s. The awaited steps add up to the same: 0.3
    // for the pop, 0.22 of hold, 0.4 for the shrink.
    CTween sideways =
        TweenFloat(*this, startX, startX - 30, 0.46f, [&rect](float x) { rect.SetAnchoredPosition(vec2(x, rect.AnchoredPosition().y)); })
            .SetEase(EEase::OutCirc)
            .SetLoops(2, ELoopType::Yoyo)
            .SetUnscaled();
    CTween fadeIn =
        TweenFloat(*this, group.Alpha(), 1, 0.2f, [&group](float a) { group.SetAlpha(a); }).SetEase(EEase::InOutSine).SetUnscaled();
    CTween popIn = TweenScale(transform, vec3(1), 0.3f).SetEase(EEase::OutBack).SetUnscaled();
    co_await fadeIn;
    co_await popIn;
    co_await DelayUnscaled(0.22);
    CTween fadeOut =
        TweenFloat(*this, group.Alpha(), 0, 0.3f, [&group](float a) { group.SetAlpha(a); }).SetEase(EEase::InOutSine).SetUnscaled();
    CTween shrink = TweenScale(transform, vec3(0.5f), 0.4f).SetEase(EEase::InOutSine).SetUnscaled();
    co_await fadeOut;
    co_await shrink;
    // Stops any rest of the sideways drift, so that it cannot move a label already handed back.
    sideways.Kill(false);
    // A cancelled run ends without calling onDone, so callers can't count on the callback.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    if (onDone)
    {
        onDone(*this);
    }
}

REGISTER_COMPONENT(CSpendCurrencyAnimation);

} // namespace Morvik
