/*
 * Turns touches, unzoom requests, reloads and scope level picks into zoom requests on the event
 * bus, and moves both cameras' fields of view when the gun animator reports its Zoom or Unzoom
 * state. _wantToZoom follows the player's finger, _isZoomed the scope that was asked for, and
 * _isPreview a scope shown without a touch. Two cancellation sources keep the work apart:
 * _timerCts for the delayed unzoom and _zoomCts for the running transition. Starting a new one of
 * either kind cancels the previous one.
 */
#include "game/shooting/Zoom.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/values/EGlobalVariable.h"
#include "game/bullettime/IGameClock.h"
#include "game/camera/GameCameraController.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/GunAnimator.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <algorithm>

namespace Morvik
{

CZoom::CZoom(CGameCameraController& cameraController, CGunAnimator& gunAnimator, OrvaneEngine::IEventBus& eventBus,
             IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, IGameClock& gameClock, CUser& user,
             const ServerData::CScopeZoomConfig& scopeZoomConfig, const CWeaponResourceConfig& weaponConfig)
    : _cameraController(cameraController),
      _gunAnimator(gunAnimator),
      _eventBus(eventBus),
      _ctsProvider(ctsProvider),
      _gameClock(gameClock),
      _scopeZoomConfig(scopeZoomConfig),
      _zoomIn(weaponConfig.ZoomIn),
      _zoomOut(weaponConfig.ZoomOut),
      _zoomInWeapon(weaponConfig.ZoomInWeapon),
      _zoomOutWeapon(weaponConfig.ZoomOutWeapon)
{
    const int weaponZoomVariant = remoteConfig.GetValue(ERemoteConfigKey::WeaponZoomVariant).IntValue;
    const auto& abTest = weaponConfig.ZoomInWeaponAbTest;
    const auto abEntry = std::find_if(abTest.begin(), abTest.end(),
                                      [weaponZoomVariant](const SWeaponZoomABTest& entry) { return entry.Variant == weaponZoomVariant; });
    // A variant without an entry in the test table keeps the ZoomInWeapon taken from the weapon
    // config.
    if (abEntry != abTest.end())
    {
        _zoomInWeapon = abEntry->Value;
    }

    _scopeZoomVariant = remoteConfig.GetValue(ERemoteConfigKey::ScopeZoomVariant).IntValue;
    auto& zoomLevel = user.GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::ScopeZoomLevel);
    // Variant 1 writes level 1 into the player's stored variable at every construction, so an
    // earlier stored level does not carry over.
    if (_scopeZoomVariant == 1)
    {
        zoomLevel.SetValue(1);
    }
    // The stored level goes through the same ClampLevel as a picked one, because ZoomedPlayerFov
    // looks up the zoom option with _zoomLevel and makes no check of its own.
    _zoomLevel = _scopeZoomConfig.ClampLevel(zoomLevel.IntValue());

    _timeToZoom = 0.5f;
    SetUnzoomedViews();

    _eventBus.Subscribe(this, &CZoom::CameraZoom);
    _eventBus.Subscribe(this, &CZoom::TimerToUnzoom);
    _eventBus.Subscribe(this, &CZoom::OnUnzoomRequest);
    _eventBus.Subscribe(this, &CZoom::OnScopeZoomLevelSelected);
    _eventBus.Subscribe(this, &CZoom::OnReload);
    _gunAnimator.OnStateEnter.Subscribe(this, &CZoom::OnAnimatorStateEnter);
    _gunAnimator.OnStateExit.Subscribe(this, &CZoom::OnAnimatorStateExit);
}

CZoom::~CZoom()
{
    Dispose();
}

// The transition is cancelled before the views are set; a loop still running would write its own
// field of view over them on the next frame.
void CZoom::Reset()
{
    CancelTimer();
    if (_zoomCts)
    {
        _zoomCts->Cancel();
        _zoomCts.reset();
    }
    _isPreview = false;
    SetUnzoomedViews();
}

void CZoom::Dispose()
{
    // The destructor calls Dispose as well, so an owner may dispose early and the second call does
    // nothing.
    if (_disposed)
    {
        return;
    }
    _disposed = true;
    _eventBus.Unsubscribe(this, &CZoom::CameraZoom);
    _eventBus.Unsubscribe(this, &CZoom::TimerToUnzoom);
    _eventBus.Unsubscribe(this, &CZoom::OnUnzoomRequest);
    _eventBus.Unsubscribe(this, &CZoom::OnScopeZoomLevelSelected);
    _eventBus.Unsubscribe(this, &CZoom::OnReload);
    Reset();
}

void CZoom::SetUnzoomedViews()
{
    _cameraController.SetFieldOfView(_zoomOut, _zoomOutWeapon);
}

// The multiplier narrows the configured zoomed view: a _zoomIn of 30 with a RealMultiplier of 2
// gives 15. The rifle camera's view does not depend on the level.
float CZoom::ZoomedPlayerFov() const
{
    return _zoomIn / _scopeZoomConfig.GetZoomOption(_zoomLevel).RealMultiplier;
}

void CZoom::SendZoomSignal(bool isZoomed)
{
    _eventBus.Send(CZoomSwitchSignal(isZoomed));
}

// Cancelling the timer lets a new touch within the 0.6 seconds after a lift keep the scope up.
// Clearing _isPreview turns a running preview into a normal zoom, which no preview timer will
// close.
void CZoom::CameraZoom(const CTouchInputStartSignal& /*signal*/)
{
    CancelTimer();
    _wantToZoom = true;
    _isPreview = false;
    StartCameraZoom();
}

void CZoom::StartCameraZoom()
{
    // During a reload nothing is sent, but _wantToZoom is already set, and the exit from the
    // Reload state raises the scope from it.
    if (!_gunAnimator.IsReloading())
    {
        RaiseScope();
    }
}

void CZoom::RaiseScope()
{
    if (_isZoomed)
    {
        return;
    }
    ZoomCamera();
    _isZoomed = true;
}

// The wish to zoom ends at once, so the animator entering Idle does not raise the scope again,
// while _isZoomed stays true until the unzoom animation begins.
void CZoom::TimerToUnzoom(const CTouchInputEndSignal& /*signal*/)
{
    _wantToZoom = false;
    if (_isZoomed)
    {
        StartTimer(TimeToUnzoom, false);
    }
}

// Unlike a lifted finger, this closes the scope without delay. With _wantToZoom cleared, a finger
// still down does not raise it again until the next touch.
void CZoom::OnUnzoomRequest(const CUnzoomRequestSignal& /*signal*/)
{
    CancelTimer();
    _wantToZoom = false;
    _isPreview = false;
    if (_isZoomed)
    {
        UnzoomCamera();
    }
}

// _wantToZoom is left alone, so a finger held through the reload gets its scope back afterwards. A
// preview is ended for good, together with its timer.
void CZoom::OnReload(const CReloadSignal& /*signal*/)
{
    if (_isPreview)
    {
        CancelTimer();
        _isPreview = false;
    }
    if (_isZoomed)
    {
        UnzoomCamera();
    }
}

void CZoom::OnScopeZoomLevelSelected(const CScopeZoomLevelSelectedSignal& signal)
{
    // Variant 0 ignores level picks. Otherwise the level is stored even during a reload, where no
    // preview starts, and the next zoom uses it.
    if (_scopeZoomVariant == 0)
    {
        return;
    }
    _zoomLevel = _scopeZoomConfig.ClampLevel(signal.Level);
    if (_isZoomed)
    {
        RelerpZoomAsync().Forget();
    }
    else if (!_gunAnimator.IsReloading())
    {
        StartPreview();
    }
}

// The scope is already up, so the transition runs directly instead of waiting for the animator's
// Zoom state. Without a finger on the screen it becomes a preview and closes by itself; with one
// it stays until the finger lifts.
Platform::CTask<> CZoom::RelerpZoomAsync()
{
    CancelTimer();
    if (!_wantToZoom)
    {
        _isPreview = true;
    }
    co_await ZoomInTransition();
}

void CZoom::StartPreview()
{
    _isPreview = true;
    _gunAnimator.HidePhone();
    ZoomCamera();
    _isZoomed = true;
}

void CZoom::StartPreviewTimer()
{
    StartTimer(PreviewTime, true);
}

void CZoom::CancelTimer()
{
    if (_timerCts)
    {
        _timerCts->Cancel();
        _timerCts.reset();
    }
}

// Cancelling first leaves at most one pending unzoom, whether it came from a lifted finger or a
// preview.
void CZoom::StartTimer(float seconds, bool endsPreview)
{
    CancelTimer();
    _timerCts = _ctsProvider.GetNewLinkedCts();
    Timer(seconds, endsPreview).CancelledBy(_timerCts->Token()).Forget();
}

Platform::CTask<> CZoom::Timer(float seconds, bool endsPreview)
{
    co_await Platform::Delay(seconds);
    if (endsPreview)
    {
        _isPreview = false;
    }
    // _isZoomed is not cleared here; that happens when the animator enters Unzoom and its
    // transition starts.
    UnzoomCamera();
}

void CZoom::OnAnimatorStateEnter(EGunAnimatorState state)
{
    // After Dispose a state change must neither start a transition nor send a signal, so both
    // animator handlers stop at this flag.
    if (_disposed)
    {
        return;
    }
    switch (state)
    {
    case EGunAnimatorState::Idle:
        if (_wantToZoom)
        {
            CameraZoom(CTouchInputStartSignal());
        }
        break;
    case EGunAnimatorState::Zoom:
        ZoomInTransition().Forget();
        break;
    case EGunAnimatorState::Unzoom:
        // The rifle comes back into sight as the scope leaves the eye, so its own camera opens at once: eased like the
        // world's view, the narrow lens drew the rifle close to twice its size all the way down to its rest.
        _cameraController.SetWeaponFieldOfView(_zoomOutWeapon);
        // The rifle camera already stands at its target, so this transition eases only the world's
        // view.
        RunTransition(_zoomOut, _zoomOutWeapon, true).Forget();
        break;
    default:
        if (_wantToZoom && !_gunAnimator.IsReloading())
        {
            ZoomCamera();
        }
        break;
    }
}

void CZoom::OnAnimatorStateExit(EGunAnimatorState state)
{
    if (_disposed)
    {
        return;
    }
    if (state == EGunAnimatorState::Zoom || state == EGunAnimatorState::Unzoom)
    {
        _eventBus.Send(CZoomEndSignal(state == EGunAnimatorState::Zoom));
    }
    else if (state == EGunAnimatorState::Reload && _wantToZoom)
    {
        // The rifle enters Idle while the reload still fades out, so Idle found it reloading: the magazine is in only
        // now, and a finger held all through the reload raises the scope here without lifting and pressing again.
        RaiseScope();
    }
}

Platform::CTask<> CZoom::ZoomInTransition()
{
    co_await SmoothChangeZoom(ZoomedPlayerFov(), ZoomedWeaponFov(), false);
    // A cancelled transition also returns normally, so the flag is read only now: a touch, a
    // reload or a reset in the meantime has cleared it, and no timer starts.
    if (_isPreview)
    {
        StartPreviewTimer();
    }
}

Platform::CTask<> CZoom::RunTransition(float targetPlayerFOV, float targetWeaponFOV, bool resetIsZoomed)
{
    co_await SmoothChangeZoom(targetPlayerFOV, targetWeaponFOV, resetIsZoomed);
}

Platform::CTask<> CZoom::SmoothChangeZoom(float targetPlayerFOV, float targetWeaponFOV, bool resetIsZoomed)
{
    if (_zoomCts)
    {
        _zoomCts->Cancel();
    }
    _zoomCts = _ctsProvider.GetNewLinkedCts();
    // The token is kept locally because _zoomCts may be replaced or reset while this coroutine
    // waits for a frame.
    const Platform::CCancellationToken token = _zoomCts->Token();
    if (resetIsZoomed)
    {
        // Cleared before the first wait, so a touch during the unzoom animation can already raise
        // the scope again.
        _isZoomed = false;
    }
    if (CMarketingDebug::AimWithoutZooming())
    {
        // Promotional footage aims over the rifle with the wide view.
        SetUnzoomedViews();
        co_return;
    }
    // Starting from the current views lets a transition that interrupts another go on from where
    // it stopped, without a jump.
    const float startPlayer = _cameraController.PlayerFieldOfView();
    const float startWeapon = _cameraController.WeaponFieldOfView();
    float elapsed = 0.0f;
    while (elapsed < _timeToZoom)
    {
        co_await Platform::NextFrame();
        // Checked after each wait and before the cameras are written, so a replaced transition
        // cannot overwrite its successor.
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        // Game time, so the zoom slows in the kill camera and stands still while the game is paused.
        elapsed += Platform::CScheduler::Current().UnscaledDeltaTime() * _gameClock.GameTimeScale();
        // From 60 to 20, an elapsed 0.125 of 0.5 seconds gives t = 0.25 and a view of 50. A long
        // frame that overshoots the end is held at t = 1.
        const float t = std::clamp(elapsed / _timeToZoom, 0.0f, 1.0f);
        _cameraController.SetFieldOfView(startPlayer + (targetPlayerFOV - startPlayer) * t,
                                         startWeapon + (targetWeaponFOV - startWeapon) * t);
    }
    _cameraController.SetFieldOfView(targetPlayerFOV, targetWeaponFOV);
}

} // namespace Morvik
