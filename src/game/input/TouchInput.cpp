/*
 * Turns pointer events into touch, drag, pinch and zoom signals on the event bus. The pointer
 * handlers record fingers in _touchesDb and the position to follow; Step, run by Update, smooths
 * towards that position and sends the movement. _isDragging marks an open touch and keeps its end
 * from being sent twice. Blocks and loading screens hold input back, and CheckRelease closes a
 * touch whose release was not handled. Inject comes first, then Construct, which makes the locks
 * that the handlers registered in Initialize dereference.
 */
#include "game/input/TouchInput.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/UiEventSystem.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/values/ETutorialType.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/UiSignals.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CTouchInput);

namespace
{

/// A critically damped step towards the target: the same smoothing a camera follow uses.
Platform::vec2 SmoothDamp(Platform::vec2 current, Platform::vec2 target, Platform::vec2& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x. From 0 towards 10 at rest, with a smooth time of 0.1 and a frame of 0.01,
    // x is 0.2 and this is about 0.819; the output is then about 0.17 and the velocity about 32.8,
    // which the caller keeps for the next step.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Platform::vec2 change = current - target;
    const Platform::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Platform::vec2 output = target + (change + temp) * exp;
    // No overshoot past the target.
    if (glm::dot(target - current, output - target) > 0.0f)
    {
        output = target;
        // The output equals the target here, so this sets the velocity to zero and the next step
        // starts from rest.
        velocity = (output - target) / std::max(deltaTime, 0.0001f);
    }
    return output;
}

} // namespace

CTouchInput::CTouchInput() = default;
CTouchInput::~CTouchInput() = default;

void CTouchInput::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus, Platform::CInputSystem* inputSystem,
                         ITutorialRectsProvider* rectsProvider)
{
    _rectsProvider = rectsProvider;
    _eventSystem = &eventSystem;
    _eventBus = &eventBus;
    _inputSystem = inputSystem;
}

void CTouchInput::Construct()
{
    const float screenWidth = _inputSystem ? _inputSystem->ScreenSize().x : 1080.0f;
    // Scales movement to a screen 1080 wide, so a swipe over the same share of the width counts
    // the same: at 2160 pixels the factor is 0.5 and 40 pixels count as 20. The lower bound of 1
    // avoids dividing by zero.
    _dpiCoef = 1080.0f / std::max(1.0f, screenWidth);
    _defaultPixelDragThreshold = OrvaneEngine::CEventSystem::DragThresholdFor(static_cast<int>(screenWidth));
    // The touch surface itself stays usable under the tutorial lock. The lock shares this list
    // rather than copying it, so buttons added later count as well.
    _overTutorialAllowedTransforms->emplace_back(&Object());
    _inputLock.emplace("AmoryInput", EInputLockLayer::Menu, Object(), false);
    _overTutorialInputLock.emplace("TouchOverTutorial", EInputLockLayer::Tutorial, _overTutorialAllowedTransforms, false);
}

void CTouchInput::Initialize()
{
    _eventBus->AddTaskHandler(this, &CTouchInput::OnBlockDragInput);
    _eventBus->Subscribe(this, &CTouchInput::OnTutorialStarted);
    _eventBus->Subscribe(this, &CTouchInput::OnTutorialCompleted);
    _eventBus->Subscribe(this, &CTouchInput::OnTutorialCanceled);
    _eventBus->Subscribe(this, &CTouchInput::OnArmoryContentVisibleChanged);
    _eventBus->Subscribe(this, &CTouchInput::OnGameModeLoadStarted);
    _eventBus->Subscribe(this, &CTouchInput::OnLoadingScreenHidden);
    _eventBus->Subscribe(this, &CTouchInput::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CTouchInput::OnUnzoomButtonHover);
    _eventBus->Subscribe(this, &CTouchInput::OnScopeZoomButtonHover);
    _eventBus->Subscribe(this, &CTouchInput::OnUnzoomRequest);
    AllowTutorialButtons().Forget();
}

Platform::CTask<> CTouchInput::AllowTutorialButtons()
{
    // The first mission lets the player reload and zoom while everything else of the HUD stays locked; the buttons
    // join the lock's list as soon as the HUD registers them.
    if (!_rectsProvider)
    {
        co_return;
    }
    for (ETutorialRect id : {ETutorialRect::GamePlayReloadButton, ETutorialRect::GamePlayScopeZoomButton})
    {
        // The buttons are awaited in turn, so the zoom button joins the list only after the reload
        // button has arrived.
        Platform::CRef<Platform::CRectTransform> rect = co_await _rectsProvider->GetRectAsync(id);
        _overTutorialAllowedTransforms->emplace_back(&rect->Object());
    }
}

void CTouchInput::OnDestroy()
{
    if (_eventSystem)
    {
        // Both locks are members and end with this component, so they are withdrawn from the event
        // system first.
        _eventSystem->RemoveInputLocker(*_inputLock);
        _eventSystem->RemoveInputLocker(*_overTutorialInputLock);
    }
    _touchesDb.Destroy();
}

void CTouchInput::OnInitializePotentialDrag(Platform::SPointerEventData& data)
{
    // Lets a drag begin with the first movement, since aiming should not wait for the finger to
    // travel a set distance.
    data.UseDragThreshold = false;
}

void CTouchInput::OnPointerDown(Platform::SPointerEventData& data)
{
    if (_inputBlocked || _eventSystem->IsBackButtonBlocked() || _loadingScreen)
    {
        return;
    }
    // The smoothing restarts at the new finger. Keeping the old position or velocity would send a
    // jump from the previous touch as movement.
    _tempVelocity = Platform::vec2(0.0f);
    _newPosition = data.Position;
    _lastPosition = data.Position;
    const std::size_t before = _touchesDb.Count();
    _touchesDb.Add(data);
    const std::size_t after = _touchesDb.Count();
    // Signals follow the change of the count, not the event: 0 to 1 opens the touch and 1 to 2
    // starts a pinch, while a third finger sends nothing.
    if (before == 0 && after == 1)
    {
        _isDragging = true;
        _eventBus->Send(CTouchInputStartSignal(data.Position));
    }
    else if (before == 1 && after == 2)
    {
        _eventBus->Send(CPinchStartSignal());
    }
}

void CTouchInput::OnDrag(Platform::SPointerEventData& data)
{
    _touchesDb.Update(data);
    if (_touchesDb.Count() > 1)
    {
        _eventBus->Send(CPinchUpdateSignal(_pinchHandler.RefreshAndGetPinch()));
    }
    // With several fingers down, only the one from GetLastTouch steers the drag; otherwise the
    // target would leap between fingers.
    if (_touchesDb.Count() >= 1 && _touchesDb.GetLastTouch().PointerId == data.PointerId)
    {
        _newPosition = data.Position;
    }
}

void CTouchInput::OnPointerUp(Platform::SPointerEventData& data)
{
    // A release ignored here because of a block or loading screen leaves _isDragging set, and
    // CheckRelease ends the touch once nothing is held.
    if (_inputBlocked || !_isDragging || _loadingScreen)
    {
        return;
    }
    const std::size_t before = _touchesDb.Count();
    _touchesDb.Remove(data);
    const std::size_t after = _touchesDb.Count();
    if (before == 1 && after == 0)
    {
        // Cleared before the signals go out: this class also handles CUnzoomRequestSignal, and
        // OnUnzoomRequest would send a second touch end if the drag still looked open.
        _isDragging = false;
        SendTouchEnd(IsShootSuppressedByHover());
        if (_isUnzoomButtonHovered)
        {
            _eventBus->Send(CUnzoomRequestSignal());
        }
    }
    else if (before == 2 && after == 1)
    {
        _eventBus->Send(CPinchEndSignal());
    }
}

void CTouchInput::OnScroll(Platform::SPointerEventData& data)
{
    OnWheel(data.Scroll);
}

void CTouchInput::OnWheel(float notches)
{
    if (IsIgnoringTouches() || notches == 0.0f)
    {
        return;
    }
    if (_isGamePlay)
    {
        // Counted as a pinch, every turn of the wheel would tell a mouse to play with one finger, and freeze the mission
        // to say so; nothing in a mission zooms with a pinch.
        _eventBus->Send(CScopeZoomWheelSignal(notches));
        return;
    }
    // A wheel turn has no fingers to open or close a pinch, so each one is sent as a complete
    // pinch, with the notches converted to pixels.
    _eventBus->Send(CPinchStartSignal());
    _eventBus->Send(CPinchUpdateSignal(notches * WheelPinchPixels));
    _eventBus->Send(CPinchEndSignal());
}

void CTouchInput::Update()
{
    const bool held = _inputSystem && _inputSystem->IsPointerDown();
    Step(Platform::CScheduler::Current().DeltaTime(), held);
}

void CTouchInput::Step(float deltaTime, bool anyPointerHeld)
{
    // The movement goes first, so the last frame's drag is sent before CheckRelease can end the
    // touch.
    UpdateDrag(deltaTime);
    CheckRelease(anyPointerHeld);
}

void CTouchInput::UpdateDrag(float deltaTime)
{
    if (!_isDragging || IsIgnoringTouches())
    {
        return;
    }
    const Platform::vec2 previous = _lastPosition;
    _lastPosition = SmoothDamp(_lastPosition, _newPosition, _tempVelocity, SmoothTime, deltaTime);
    // Only the movement is scaled to the 1080 width; _lastPosition stays in screen pixels, and the
    // signal carries both.
    const Platform::vec2 movement = (_lastPosition - previous) * _dpiCoef;
    // The smoothed position trails the finger, so updates can go on for some frames after the
    // finger stops, until it has caught up.
    if (glm::length(movement) > 0.0f)
    {
        _eventBus->Send(CDragUpdateSignal(movement, _lastPosition));
    }
}

void CTouchInput::CheckRelease(bool anyPointerHeld)
{
    if (anyPointerHeld || !_isDragging)
    {
        return;
    }
    // A release that never reached the surface (it landed on a menu, or came while touches were ignored) still ends
    // the drag; but one behind a block or a loading screen must not fire the shot.
    _touchesDb.Clear();
    _isDragging = false;
    SendTouchEnd(IsShootSuppressedByHover() || IsIgnoringTouches());
    if (_isUnzoomButtonHovered)
    {
        _eventBus->Send(CUnzoomRequestSignal());
    }
}

void CTouchInput::SendTouchEnd(bool suppressShot)
{
    _eventBus->Send(CTouchInputEndSignal(suppressShot));
}

void CTouchInput::OnBlockDragInput(const CBlockDragInputRequest& request)
{
    // A drag already open is not ended here; it stays open until its release is noticed or an
    // unzoom request closes it.
    _inputBlocked = request.IsBlockInput;
}

void CTouchInput::OnTutorialStarted(const CTutorialStartedSignal& signal)
{
    if (signal.Type == ServerData::ETutorialType::TutorialMission)
    {
        _eventSystem->AddInputLocker(*_overTutorialInputLock);
    }
}

void CTouchInput::OnTutorialCompleted(const CTutorialCompletedSignal& signal)
{
    if (signal.TutorialType == ServerData::ETutorialType::TutorialMission)
    {
        _eventSystem->RemoveInputLocker(*_overTutorialInputLock);
    }
}

void CTouchInput::OnTutorialCanceled(const CTutorialCanceledSignal&)
{
    // The signal's type is not looked at, so any cancelled tutorial withdraws the lock.
    _eventSystem->RemoveInputLocker(*_overTutorialInputLock);
}

void CTouchInput::OnArmoryContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal)
{
    if (signal.IsVisible)
    {
        _eventSystem->AddInputLocker(*_inputLock);
    }
    else
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
}

void CTouchInput::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    _loadingScreen = true;
    // A mode left with the armory on screen (a go-to into a mission) never hides the armory first; its lock must
    // not follow the player into the mission.
    _eventSystem->RemoveInputLocker(*_inputLock);
}

void CTouchInput::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    _loadingScreen = false;
}

void CTouchInput::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    // A signal without a game mode counts as not being in play.
    const bool gamePlay = signal.GameMode && signal.GameMode->Id() == EGameMode::GamePlay;
    _isGamePlay = gamePlay;
    if (auto* ui = Platform::CUiSystem::TryCurrent())
    {
        // In a mission one pixel is enough to start a drag, for fine aiming; elsewhere the
        // threshold from Construct applies, so a slightly unsteady tap is not taken for a drag.
        ui->Events().SetPixelDragThreshold(gamePlay ? 1.0f : static_cast<float>(_defaultPixelDragThreshold));
    }
}

void CTouchInput::OnUnzoomButtonHover(const CUnzoomButtonHoverSignal& signal)
{
    // Read when the touch ends: letting go while this is set also sends an unzoom request.
    _isUnzoomButtonHovered = signal.IsHovered;
}

void CTouchInput::OnScopeZoomButtonHover(const CScopeZoomButtonHoverSignal& signal)
{
    _isScopeZoomButtonHovered = signal.IsHovered;
}

void CTouchInput::OnUnzoomRequest(const CUnzoomRequestSignal&)
{
    // Requests sent by this class arrive after its drag has closed and stop here; one that comes
    // during a drag ends it below.
    if (!_isDragging)
    {
        return;
    }
    // The fingers are forgotten although they may still be down. Their later release finds no open
    // drag and sends nothing, so the touch ends once, with its shot suppressed.
    _touchesDb.Clear();
    _isDragging = false;
    SendTouchEnd(true);
}

} // namespace Morvik
