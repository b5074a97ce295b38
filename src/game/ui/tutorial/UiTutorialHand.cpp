/*
 * Shows a pointing hand at a target in answer to event bus signals. Each show runs as a coroutine
 * that waits out its delay, fades out a hand that is still visible, moves it and fades it in,
 * while LateUpdate keeps it on the target. One cancellation source stands for the current show: a
 * newer show or a hide cancels it, so two shows never compete for the hand.
 */
#include "game/ui/tutorial/UiTutorialHand.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScopedInputLock.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiTutorialHand);

void CUiTutorialHand::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider,
                             OrvaneEngine::IEventBus& eventBus)
{
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CUiTutorialHand::Construct()
{
    SetActive(false);
}

void CUiTutorialHand::Initialize()
{
    _eventBus->Subscribe(this, &CUiTutorialHand::ShowTutorialHand);
    _eventBus->Subscribe(this, &CUiTutorialHand::HideTutorialHand);
    _eventBus->Subscribe(this, &CUiTutorialHand::OnGameModeLoadStarted);
}

void CUiTutorialHand::SetActive(bool active)
{
    SetEnabled(active);
    if (_arrowParent)
    {
        _arrowParent->Object().SetActive(active);
    }
    if (_arrowAnim)
    {
        if (active)
        {
            _arrowAnim->Restart();
        }
        else
        {
            _arrowAnim->Disable();
        }
    }
    if (!active && _canvasGroup)
    {
        // Zero alpha lets the next show skip the fade-out.
        _canvasGroup->SetAlpha(0.0f);
    }
}

void CUiTutorialHand::ShowTutorialHand(const CShowTutorialHandSignal& signal)
{
    if (_cts)
    {
        // The earlier show may still be in its delay or a fade; it has to end before the new one
        // starts.
        _cts->Cancel();
    }
    _cts = _ctsProvider->GetNewLinkedCts();
    auto token = _cts->Token();
    ShowAt(signal.Target, signal.ClockwiseHandRotation, signal.AnchoredOffset, signal.FlipX, signal.DelayInSecsBeforeShow, token)
        .CancelledBy(token)
        .Forget();
}

Platform::CTask<> CUiTutorialHand::ShowAt(std::shared_ptr<ITutorialGraphicsTarget> target, float clockwiseRotation,
                                          Platform::vec2 anchoredOffset, bool flip, float delay, Platform::CCancellationToken token)
{
    _fade.Kill();
    // A hidden hand takes its new place before the delay. One already shown keeps its old target
    // until it has faded out.
    if (!IsEnabled())
    {
        ApplyValues(target, clockwiseRotation, anchoredOffset, flip);
    }
    if (delay > 0.0f)
    {
        // The lock lives only in this block, so touches return before the fade begins, and a show
        // without delay never blocks them.
        CInputLock lock("TutorialArrow", EInputLockLayer::TutorialArrow, true);
        OrvaneEngine::CScopedInputLock hold(*_eventSystem, lock);
        // A cancelled show unwinds here, and the hold lets the touches through again.
        co_await Platform::Delay(delay);
    }
    // Without this check a show cancelled during its delay could bring back a hand that Hide has
    // just put away.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    SetActive(true);
    const float current = _canvasGroup ? _canvasGroup->Alpha() : 0.0f;
    if (current > 0.0f)
    {
        // The time shrinks with the alpha to keep the speed even: from 0.5 the fade-out takes 0.5
        // * 0.2 = 0.1 s.
        _fade = FadeTo(0.0f, current * BlendTime);
        co_await _fade;
    }
    // The hand is transparent here, so its jump to the new target is not seen.
    ApplyValues(target, clockwiseRotation, anchoredOffset, flip);
    _fade = FadeTo(1.0f, BlendTime);
    co_await _fade;
}

void CUiTutorialHand::ApplyValues(std::shared_ptr<ITutorialGraphicsTarget> target, float clockwiseRotation, Platform::vec2 anchoredOffset,
                                  bool flip)
{
    _anchoredOffset = anchoredOffset;
    _target = std::move(target);
    if (_arrowParent)
    {
        // Negated because the value counts clockwise: 90 becomes -90 about z.
        _arrowParent->Transform().SetLocalEulerAngles({0.0f, 0.0f, -clockwiseRotation});
        _arrowParent->Transform().SetLocalScale(flip ? Platform::vec3(-1, 1, 1) : Platform::vec3(1, 1, 1));
    }
    Place();
    SetEnabled(true);
}

void CUiTutorialHand::LateUpdate()
{
    Place();
}

void CUiTutorialHand::Place()
{
    if (!_target || !_arrowParent)
    {
        return;
    }
    const Platform::vec3 screen = _target->GetScreenPosition();
    _arrowParent->Transform().SetPosition({screen.x, screen.y, 0.0f});
    // The offset is added to the position just reset from the target. Without that reset it would
    // add up every frame and the hand would drift away.
    _arrowParent->SetAnchoredPosition(_arrowParent->AnchoredPosition() + _anchoredOffset);
}

Platform::CTween CUiTutorialHand::FadeTo(float alpha, float duration)
{
    Platform::CCanvasGroup* group = _canvasGroup.Get();
    if (!group)
    {
        return {};
    }
    // Unscaled, so the fade also runs while game time is stopped.
    return Platform::TweenFloat(*this, group->Alpha(), alpha, duration, [group](float value) { group->SetAlpha(value); }).SetUnscaled();
}

void CUiTutorialHand::Hide()
{
    if (_cts)
    {
        // Cancelled before the fade completes, because ShowAt may be waiting on that fade and
        // would otherwise go on to show the hand.
        _cts->Cancel();
    }
    _fade.Complete();
    // Hides at once, with no fade-out.
    SetActive(false);
}

} // namespace Morvik
