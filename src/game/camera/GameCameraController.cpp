#include "game/camera/GameCameraController.h"

#include "platform/content/Template.h"
#include "platform/render/Renderer.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/utils/CameraExtensions.h"

namespace Morvik
{

void CGameCameraController::Inject(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer)
{
    _eventBus = &eventBus;
    _renderer = renderer;
}

void CGameCameraController::Initialize()
{
    _eventBus->AddTaskHandler(this, &CGameCameraController::OnGetGameplayCamera);
    _eventBus->Subscribe(this, &CGameCameraController::OnChangeCameraFarClip);
    _eventBus->Subscribe(this, &CGameCameraController::OnGameModeActivated);
    SetWeaponFieldOfView(_weaponCameraInitialFieldOfView);
}

float CGameCameraController::PlayerFieldOfView() const
{
    return _baseCamera->FieldOfView();
}

void CGameCameraController::SetWeaponFieldOfView(float fieldOfView)
{
    _weaponFieldOfView = fieldOfView;
    if (_weaponCamera)
    {
        _weaponCamera->SetFieldOfView(fieldOfView);
    }
}

void CGameCameraController::SetWeaponVisible(bool visible)
{
    _weaponVisible = visible;
    if (_weaponCamera)
    {
        _weaponCamera->SetEnabled(_isCameraActive && visible);
    }
}

void CGameCameraController::SetCameraActive(bool active)
{
    if (_isCameraActive == active)
    {
        return;
    }
    _isCameraActive = active;
    _baseCamera->SetEnabled(active);
    if (_weaponCamera)
    {
        _weaponCamera->SetEnabled(active && _weaponVisible);
    }
    _brain->SetEnabled(active);
    if (_audioListener)
    {
        _audioListener->SetEnabled(active);
    }
}

void CGameCameraController::RenderImage(Platform::CRenderTarget& texture)
{
    if (!_renderer)
    {
        return;
    }
    // A still shows the whole view, whatever the scope's mask leaves of it on screen.
    const std::optional<Platform::vec4> seen = _baseCamera->SeenArea();
    _baseCamera->SetSeenArea(std::nullopt);
    CCameraExtensions::RenderToTexture(*_renderer, *_baseCamera, texture);
    _baseCamera->SetSeenArea(seen);
    if (_weaponCamera && _weaponVisible)
    {
        // The rifle is drawn over the world by its own camera, as on screen: not while the eye is at the scope, where
        // its back end and lens would fill the picture.
        CCameraExtensions::RenderToTexture(*_renderer, *_weaponCamera, texture);
    }
}

void CGameCameraController::SetFieldOfView(float playerFov, float weaponFov)
{
    // When the gameplay scene goes, the rifle's zoom resets the views after the view itself may be gone.
    if (_virtualCamera)
    {
        _virtualCamera->SetFieldOfView(playerFov);
    }
    SetWeaponFieldOfView(weaponFov);
}

Platform::SRay CGameCameraController::ScreenPointToRay(Platform::vec2 screenPosition, Platform::vec2 screenSize) const
{
    return _baseCamera->ScreenPointToRay(screenPosition, screenSize);
}

Platform::vec3 CGameCameraController::ScreenPointToViewportPoint(Platform::vec3 worldPosition) const
{
    const Platform::CCamera& camera = _projectionOverrideCamera ? *_projectionOverrideCamera : *_baseCamera;
    return camera.WorldToViewportPoint(worldPosition);
}

void CGameCameraController::LateUpdate()
{
    PlaceWeaponCamera();
}

void CGameCameraController::PlaceWeaponCamera()
{
    // The rifle is seen from the weapon camera point, turned with the view, with a field of view of its own.
    if (!_weaponCamera || !_weaponCameraPoint)
    {
        return;
    }
    _weaponCamera->Transform().SetPositionAndRotation(_weaponCameraPoint->Transform().Position(), _baseCamera->Transform().Rotation());
}

void CGameCameraController::OnChangeCameraFarClip(const CChangeCameraFarClipSignal& signal)
{
    _virtualCamera->SetFarClipPlane(signal.NewFarClipPlane);
}

void CGameCameraController::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        Transform().SetLocalEulerAngles(Platform::vec3(0));
        Transform().SetLocalPosition(Platform::vec3(0));
    }
}

CGetGameplayCameraResult CGameCameraController::OnGetGameplayCamera(const CGetGameplayCameraTask& /*task*/)
{
    return CGetGameplayCameraResult(Platform::CRef<CGameCameraController>(this));
}

REGISTER_COMPONENT(CGameCameraController);

} // namespace Morvik
