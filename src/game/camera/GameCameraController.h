#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/VirtualCamera.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderer;
}

namespace Morvik
{

struct CChangeCameraFarClipSignal;
struct CGameModeActivatedSignal;
struct CGetGameplayCameraResult;
struct CGetGameplayCameraTask;

/// The camera the player sees a mission through: a virtual camera under a brain, rendered by the base camera, with the
/// rifle drawn by its own camera from the weapon camera point with a field of view of its own. Answers screen rays and
/// viewport positions for the rest of the mission.
class CGameCameraController final : public Platform::CComponent, public ICameraHandler, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer);
    void Initialize() override;

    float PlayerFieldOfView() const;
    float WeaponFieldOfView() const { return _weaponFieldOfView; }
    void SetWeaponFieldOfView(float fieldOfView);
    bool IsCameraActive() const override { return _isCameraActive; }
    void SetCameraActive(bool active) override;
    /// Hides the rifle (its camera) while the scope's lens fills the view, and shows it again.
    void SetWeaponVisible(bool visible);
    bool IsWeaponVisible() const { return _weaponVisible; }
    void RenderImage(Platform::CRenderTarget& texture) override;

    Platform::CCamera& BaseCamera() const { return *_baseCamera; }
    Platform::CTransform& BaseCameraTransform() const { return _baseCamera->Transform(); }
    void SetFieldOfView(float playerFov, float weaponFov);
    /// A ray of the base camera through a point of the screen (pixels from the bottom left).
    Platform::SRay ScreenPointToRay(Platform::vec2 screenPosition, Platform::vec2 screenSize) const;
    /// The viewport position of a world point, seen by the override camera when one is set.
    Platform::vec3 ScreenPointToViewportPoint(Platform::vec3 worldPosition) const;
    void SetProjectionOverrideCamera(Platform::CCamera* camera) { _projectionOverrideCamera = camera; }

protected:
    void LateUpdate() override;

private:
    void OnChangeCameraFarClip(const CChangeCameraFarClipSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    CGetGameplayCameraResult OnGetGameplayCamera(const CGetGameplayCameraTask& task);
    void PlaceWeaponCamera();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    Platform::CRef<Platform::CCamera> _projectionOverrideCamera;
    float _weaponFieldOfView = 60;
    bool _isCameraActive = true;
    bool _weaponVisible = true;

    Platform::CRef<CCameraBrain> _brain;
    Platform::CRef<CVirtualCamera> _virtualCamera;
    Platform::CRef<Platform::CCamera> _baseCamera;
    Platform::COptionalRef<Platform::CCamera> _weaponCamera;
    Platform::COptionalRef<Platform::CObject> _weaponCameraPoint;
    float _weaponCameraInitialFieldOfView = 60;
    Platform::COptionalRef<Platform::CAudioListener> _audioListener;

    AUTHORED_FIELDS(CGameCameraController, _brain, _virtualCamera, _baseCamera, _weaponCamera, _weaponCameraPoint,
                    _weaponCameraInitialFieldOfView, _audioListener)
};

} // namespace Morvik
