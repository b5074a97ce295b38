#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace ServerData
{
class CScopeZoomConfig;
}

namespace Morvik
{

class CGameCameraController;
class IGameClock;
class CGunAnimator;
class CUser;
class IRemoteConfig;
struct CWeaponResourceConfig;
enum class EGunAnimatorState : int;
struct CReloadSignal;
struct CScopeZoomLevelSelectedSignal;
struct CTouchInputEndSignal;
struct CTouchInputStartSignal;
struct CUnzoomRequestSignal;

/// Drives the scope: a touch zooms in, lifting the finger fires and zooms out a moment later (so quick shots stay
/// zoomed), and a scope level picked on the HUD is shown with a short preview. It asks the gun animator for its zoom
/// and unzoom animations and, as they begin, moves both cameras' fields of view over half a second of game time.
class CZoom final : public Platform::CLifetimeOwner
{
public:
    static constexpr float TimeToUnzoom = 0.6f;
    static constexpr float PreviewTime = 1.0f;

    CZoom(CGameCameraController& cameraController, CGunAnimator& gunAnimator, OrvaneEngine::IEventBus& eventBus,
          IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider, IGameClock& gameClock, CUser& user,
          const ServerData::CScopeZoomConfig& scopeZoomConfig, const CWeaponResourceConfig& weaponConfig);
    ~CZoom();

    bool IsZoomed() const { return _isZoomed; }
    bool IsPreview() const { return _isPreview; }
    int ZoomLevel() const { return _zoomLevel; }
    /// The rifle camera's zoomed view, after the remote test has had its say.
    float ZoomInWeapon() const { return _zoomInWeapon; }

    /// Cancels the timer and the transition, ends a preview and leaves both views unzoomed.
    void Reset();
    /// Unhooks from the animator and the bus, then resets.
    void Dispose();

private:
    void OnAnimatorStateEnter(EGunAnimatorState state);
    void OnAnimatorStateExit(EGunAnimatorState state);
    void CameraZoom(const CTouchInputStartSignal& signal);
    void TimerToUnzoom(const CTouchInputEndSignal& signal);
    void OnUnzoomRequest(const CUnzoomRequestSignal& signal);
    void OnScopeZoomLevelSelected(const CScopeZoomLevelSelectedSignal& signal);
    void OnReload(const CReloadSignal& signal);
    void StartCameraZoom();
    void RaiseScope();
    void SendZoomSignal(bool isZoomed);
    void ZoomCamera() { SendZoomSignal(true); }
    void UnzoomCamera() { SendZoomSignal(false); }
    void StartPreview();
    void StartPreviewTimer();
    void CancelTimer();
    void StartTimer(float seconds, bool endsPreview);
    Platform::CTask<> Timer(float seconds, bool endsPreview);
    Platform::CTask<> RelerpZoomAsync();
    Platform::CTask<> ZoomInTransition();
    Platform::CTask<> RunTransition(float targetPlayerFOV, float targetWeaponFOV, bool resetIsZoomed);
    Platform::CTask<> SmoothChangeZoom(float targetPlayerFOV, float targetWeaponFOV, bool resetIsZoomed);
    float ZoomedPlayerFov() const;
    float ZoomedWeaponFov() const { return _zoomInWeapon; }
    void SetUnzoomedViews();

    CGameCameraController& _cameraController;
    CGunAnimator& _gunAnimator;
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    IGameClock& _gameClock;
    const ServerData::CScopeZoomConfig& _scopeZoomConfig;
    float _zoomIn;
    float _zoomOut;
    float _zoomInWeapon;
    float _zoomOutWeapon;
    float _timeToZoom = 0;
    int _scopeZoomVariant = 0;
    int _zoomLevel = 1;
    bool _isZoomed = false;
    bool _wantToZoom = false;
    bool _isPreview = false;
    bool _disposed = false;
    std::unique_ptr<Platform::CCancellationSource> _timerCts;
    std::unique_ptr<Platform::CCancellationSource> _zoomCts;
};

} // namespace Morvik
