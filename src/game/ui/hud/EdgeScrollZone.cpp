/*
 * Scrolls the view sideways while a finger rests near the left or right edge of the screen. The
 * touch signals only record whether a finger is down and where; Tick turns that into time spent in
 * each zone, a rising speed and a scroll signal for each active tick. Lifting the finger or
 * disabling the component resets all of it. SetActive keeps the edge images and the debug overlays
 * in step with the zones.
 */
#include "game/ui/hud/EdgeScrollZone.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/InputSignals.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CEdgeScrollZone);

void CEdgeScrollZone::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CEdgeScrollZone::Initialize()
{
    _isEnabled = _remoteConfig->GetValue(ERemoteConfigKey::EdgeScrollEnabled).BoolValue;
    // Both images are cleared before the early return, so they stay invisible when the feature is
    // off too.
    _leftZoneImage->SetAlpha(0);
    _rightZoneImage->SetAlpha(0);
    if (!_isEnabled)
    {
        SetEnabled(false);
        return;
    }
    _eventBus->Subscribe(this, &CEdgeScrollZone::OnDragUpdate);
    _eventBus->Subscribe(this, &CEdgeScrollZone::OnTouchStart);
    _eventBus->Subscribe(this, &CEdgeScrollZone::OnTouchEnd);
    if (_showDebugInGame)
    {
        CreateDebugOverlays();
    }
}

void CEdgeScrollZone::OnTouchStart(const CTouchInputStartSignal& signal)
{
    _isTouchDown = true;
    // Taken at the touch itself, as Tick may run before a drag signal and would otherwise use the
    // previous touch's place.
    _touchPosition = signal.TouchPosition;
}

void CEdgeScrollZone::OnDragUpdate(const CDragUpdateSignal& signal)
{
    _touchPosition = signal.LastPosition;
}

void CEdgeScrollZone::OnTouchEnd(const CTouchInputEndSignal&)
{
    _isTouchDown = false;
}

void CEdgeScrollZone::ResetScroll()
{
    _currentScrollSpeed = 0;
    _leftZoneTimer = 0;
    _rightZoneTimer = 0;
    SetActive(false, false);
}

void CEdgeScrollZone::Tick()
{
    if (!_isEnabled || !Object().ActiveInHierarchy())
    {
        return;
    }
    if (!_isTouchDown)
    {
        ResetScroll();
        return;
    }
    const float width = CCanvas::ScreenSize().x;
    // Without a scheduler no time passes, so the timers do not advance.
    const float deltaTime = CScheduler::HasCurrent() ? CScheduler::Current().DeltaTime() : 0.0f;
    const float x = _touchPosition.x;
    // At a width of 1000 and a share of 0.1, x up to 100 counts as left and x from 900 as right.
    // One tick outside sets a zone's timer back to 0, so the threshold asks for an unbroken stay.
    _leftZoneTimer = x <= _zoneWidthPercent * width ? _leftZoneTimer + deltaTime : 0.0f;
    _rightZoneTimer = x >= (1 - _zoneWidthPercent) * width ? _rightZoneTimer + deltaTime : 0.0f;
    bool left = _leftZoneTimer >= _edgeZoneActivationTimeThreshold;
    bool right = _rightZoneTimer >= _edgeZoneActivationTimeThreshold;
    SetActive(left, right);
    if (!left && !right)
    {
        _currentScrollSpeed = 0;
        return;
    }
    // The speed rises evenly: with a top speed of 20, a smooth time of 0.5 and ticks of 0.1
    // seconds, each step adds 4 and the fifth reaches 20. A smooth time of 0 gives full speed at
    // once and avoids the division.
    const float step = _scrollSmoothTime > 0 ? _scrollSpeedX / _scrollSmoothTime * deltaTime : _scrollSpeedX;
    _currentScrollSpeed = std::min(_scrollSpeedX, _currentScrollSpeed + step);
    // Zones wider than half the screen overlap; the left one wins.
    float delta = (left ? -_currentScrollSpeed : _currentScrollSpeed) * deltaTime;
    // The signal carries the distance for this tick, negative to the left, not a speed.
    _eventBus->Send(CEdgeScrollSignal(vec2(delta, 0)));
}

void CEdgeScrollZone::OnDisable()
{
    ResetScroll();
}

void CEdgeScrollZone::SetActive(bool left, bool right)
{
    _isActiveLeft = left;
    _isActiveRight = right;
    // Tick calls this every time, so a fade starts only when a side changes; otherwise it would
    // restart on each tick.
    if (left != _isUiActiveLeft)
    {
        _isUiActiveLeft = left;
        Fade(true, left);
    }
    if (right != _isUiActiveRight)
    {
        _isUiActiveRight = right;
        Fade(false, right);
    }
    if (_leftDebugImage && _rightDebugImage)
    {
        _leftDebugImage->SetColor(left ? _debugColorActive : _debugColorIdle);
        _rightDebugImage->SetColor(right ? _debugColorActive : _debugColorIdle);
    }
}

void CEdgeScrollZone::Fade(bool left, bool fadeIn)
{
    CTask<>& running = left ? _leftFade : _rightFade;
    // The earlier fade is stopped first, or two would set the same image's alpha when a zone is
    // left and entered quickly.
    running.Cancel();
    running = FadeImage(left ? *_leftZoneImage : *_rightZoneImage, fadeIn ? 1.0f : 0.0f, fadeIn ? EEase::InQuad : EEase::OutQuad);
}

CTask<> CEdgeScrollZone::FadeImage(OrvaneEngine::CUiComponentImage& image, float target, EEase ease)
{
    auto* graphic = &image;
    co_await TweenFade(*graphic, target, _fadeDuration).SetEase(ease).SetUnscaled();
}

void CEdgeScrollZone::CreateDebugOverlays()
{
    auto* canvas = CRectTransform::Of(Object()).Canvas();
    // Both overlay pointers then stay null, and SetActive skips the colouring.
    if (!canvas)
    {
        return;
    }
    auto make = [&](const char* name, vec2 anchorMin, vec2 anchorMax) -> CUiImage*
    {
        CObject& overlay = Object().Scene().CreateObject(name);
        overlay.SetParent(&canvas->Object(), false);
        auto& rect = CRectTransform::Of(overlay);
        rect.SetAnchors(anchorMin, anchorMax);
        // With no extra size the overlay fills its anchors exactly, and those use the same width
        // share as the zones in Tick.
        rect.SetSizeDelta(vec2(0));
        rect.SetAnchoredPosition(vec2(0));
        auto& image = overlay.AddComponent<CUiImage>();
        // The overlay must not catch the touches meant for what lies under it.
        image.SetRaycastTarget(false);
        image.SetColor(_debugColorIdle);
        return &image;
    };
    _leftDebugImage = make("EdgeScrollDebug_Left", vec2(0, 0), vec2(_zoneWidthPercent, 1));
    _rightDebugImage = make("EdgeScrollDebug_Right", vec2(1 - _zoneWidthPercent, 0), vec2(1, 1));
}

} // namespace Morvik
