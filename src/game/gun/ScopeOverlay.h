#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCamera;
class CCanvas;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CGameCameraController;
struct CBulletTimeSignal;
struct CGameModeDeactivatedSignal;
struct CGameTimeScaleChangedSignal;
struct CGunAnimateChanged;
struct CZoomSwitchSignal;

/// The view through the scope: the lens, its rim and the reticle over the world while the rifle is raised and aimed.
/// The rifle itself is hidden meanwhile, as the eye is at the eyepiece; the kill camera takes the lens away.
class CScopeOverlay final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CGameCameraController* cameraController);
    void Initialize() override;

    bool IsShown() const { return _shown; }
    /// How long the lens stays after the rifle starts to lower: the unzoom clip has taken the eyepiece off the eye by then.
    static constexpr float LensHoldOnUnzoom = 0.1f;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnGunAnimateChanged(const CGunAnimateChanged& signal);
    void OnBulletTime(const CBulletTimeSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal);
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void Refresh();
    /// While the lens is shown, the world is drawn only behind it: the mask around it is opaque.
    void LimitViewToLens();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CGameCameraController> _cameraController;
    Platform::CRef<Platform::CCanvas> _canvas;
    Platform::CRef<Platform::CRectTransform> _lens;
    /// The camera whose drawing is kept to the lens.
    Platform::CRef<Platform::CCamera> _limitedCamera;
    bool _aiming = false;
    /// The rifle in a state with the eyepiece at the eye, whoever brought it there.
    bool _atTheEye = false;
    /// The player raised the scope since the rifle last came down.
    bool _raisedByPlayer = false;
    /// The eye at the scope as last told to the bus.
    bool _toldAiming = false;
    bool _bulletTime = false;
    bool _shown = false;
    float _lensHold = 0;
    float _gameTimeScale = 1;

    AUTHORED_FIELDS(CScopeOverlay, _canvas, _lens)
};

} // namespace Morvik
