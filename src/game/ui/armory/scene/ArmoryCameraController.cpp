/*
 * Keeps an off-screen render target in step with the armory's visibility, image size and graphics
 * quality, and points the camera at it. The start of a tab slide makes the target if the camera is
 * active, and the end of one releases it if the camera is not. Changes of the target or of the
 * active flag go through RefreshCameraTarget, which alone binds and enables the camera. Listeners
 * hear of a new target, and of the end of an old one, through the event bus. Weapon and part
 * signals are handed on to the part cameras and the orbital camera.
 */
#include "game/ui/armory/scene/ArmoryCameraController.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "engine/events/EventBus.h"
#include "game/camera/VirtualCamera.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"
#include "game/ui/armory/scene/WeaponCameraParts.h"

#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CArmoryCameraController);

namespace Detail
{
/// To the nearest integer, a half to the even one.
int ToNearestEven(float value)
{
    // Follows the current floating-point rounding mode, by default 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::nearbyint(value));
}
} // namespace Detail

// Until a quality signal is accepted, sizes are worked out as for Low, at 0.8 of the full size.
CArmoryCameraController::CArmoryCameraController()
    : _overrideScales{{EGraphicsQuality::Low, 0.8f}, {EGraphicsQuality::Medium, 0.8f}}, _lastSeenGraphicQuality(EGraphicsQuality::Low)
{
}

CArmoryCameraController::~CArmoryCameraController() = default;

void CArmoryCameraController::Inject(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer, Platform::CGraphicsQuality* quality)
{
    _eventBus = &eventBus;
    _renderer = renderer;
    _quality = quality;
}

void CArmoryCameraController::Awake()
{
    if (!_camera)
    {
        _camera = Object().RequireComponent<Platform::CCamera>();
    }
    // With no target made yet, this switches the camera off from the start.
    RefreshCameraTarget();
}

void CArmoryCameraController::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryCameraController::OnContentVisibleChanged);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnWeaponLoaded);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnWeaponPartSelected);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnBackWeaponsPart);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnSceneRendererSizeChanged);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnRenderScaleChanged);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnTabAnimationStart);
    _eventBus->Subscribe(this, &CArmoryCameraController::OnTabAnimationComplete);
}

void CArmoryCameraController::SetCameraActive(bool active)
{
    _isCameraActive = active;
    RefreshCameraTarget();
}

void CArmoryCameraController::RenderImage(Platform::CRenderTarget& renderTexture)
{
    // Draws into the caller's target, not the one held here, and does nothing without a renderer.
    if (_isCameraActive && _renderer)
    {
        _renderer->RenderCamera(*_camera, renderTexture);
    }
}

std::pair<int, int> CArmoryCameraController::GetRenderTextureSize() const
{
    Platform::vec2 base(static_cast<float>(_renderTargetPixelSize.first), static_cast<float>(_renderTargetPixelSize.second));
    // Until a size with both sides above zero has been reported, the screen's size stands in.
    if (_renderTargetPixelSize.first <= 0 || _renderTargetPixelSize.second <= 0)
    {
        base = Platform::CCanvas::ScreenSize();
    }
    float scale = 1;
    // An override wins over the quality settings; with neither, the scale stays 1. An image of
    // 1001 by 500 at 0.8 comes to 801 by 400.
    if (const auto found = _overrideScales.find(_lastSeenGraphicQuality); found != _overrideScales.end())
    {
        scale = found->second;
    }
    else if (_quality)
    {
        scale = _quality->Settings().RenderScale;
    }
    return {Detail::ToNearestEven(base.x * scale), Detail::ToNearestEven(base.y * scale)};
}

void CArmoryCameraController::CreateRenderTexture()
{
    const auto [width, height] = GetRenderTextureSize();
    // An older picture still held (the tab came back before its slide-out ended) goes first.
    ReleaseRenderTexture();
    // A tiny image can round down to zero, so each side is kept at one pixel or more.
    _renderTexture = std::make_shared<Platform::CRenderTarget>(std::max(width, 1), std::max(height, 1));
    RefreshCameraTarget();
    // Sent after the member is set, so a listener that asks RenderTexture() finds the same target
    // it was handed.
    _eventBus->Send(CArmoryCameraStartedRendererSignal(_renderTexture));
}

void CArmoryCameraController::ReleaseRenderTexture()
{
    if (!_renderTexture)
    {
        return;
    }
    // Goes out while the target is still held here. The pointer is shared, so the target itself
    // lives until its last holder lets go.
    _eventBus->Send(CArmoryCameraResetRenderTextureSignal());
    _renderTexture.reset();
    RefreshCameraTarget();
}

void CArmoryCameraController::RefreshCameraTarget()
{
    if (!_camera)
    {
        return;
    }
    // Without a picture to draw into, the camera would draw over the whole screen: it stays off then.
    const bool draws = _isCameraActive && _renderTexture;
    _camera->SetTarget(draws ? _renderTexture : nullptr);
    _camera->SetEnabled(draws);
}

void CArmoryCameraController::OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal)
{
    // Hiding turns the camera off at once but keeps the target, with its last picture, until the
    // tab's animation completes.
    SetCameraActive(signal.IsVisible);
}

void CArmoryCameraController::OnWeaponLoaded(const CArmoryWeaponLoadedSignal&)
{
    // The provider also answers "loaded" while its model is still on its way; the part cameras keep what they follow.
    if (const auto* model = _weaponProvider->TargetModel())
    {
        _weaponCameraParts->RefreshWeaponModel(*model);
    }
}

void CArmoryCameraController::OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal& signal)
{
    _weaponCameraParts->TargetTo(signal.Type);
}

void CArmoryCameraController::OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal&)
{
    // Priority and enabled state are both set, without relying on what the part's close-up left
    // them at.
    _weaponCameraParts->SetActive(false);
    _weaponOrbitalCamera->SetPriority(1);
    _weaponOrbitalCamera->SetEnabled(true);
}

void CArmoryCameraController::OnSceneRendererSizeChanged(const CArmorySceneRendererSizeChangedSignal& signal)
{
    if (signal.PixelSize == _renderTargetPixelSize)
    {
        return;
    }
    // Remembered even when no target exists, so the next one made has the right size.
    _renderTargetPixelSize = signal.PixelSize;
    if (_renderTexture)
    {
        CreateRenderTexture();
    }
}

void CArmoryCameraController::OnRenderScaleChanged(const CGraphicsRenderScaleChanged& signal)
{
    if (!_isCameraActive || signal.Quality == _lastSeenGraphicQuality)
    {
        return;
    }
    // Stored before the target is made, because GetRenderTextureSize picks the scale from it.
    _lastSeenGraphicQuality = signal.Quality;
    CreateRenderTexture();
}

void CArmoryCameraController::OnTabAnimationStart(const CMainMenuTabAnimationStartSignal&)
{
    // Needs the visible signal to have come first: with the flag still false, no target is made
    // here.
    if (_isCameraActive)
    {
        CreateRenderTexture();
    }
}

void CArmoryCameraController::OnTabAnimationComplete(const CMainMenuTabAnimationCompleteSignal&)
{
    // The flag tells a slide-out from a slide-in, after which the camera is active and the target
    // has to stay.
    if (!_isCameraActive)
    {
        ReleaseRenderTexture();
    }
}

} // namespace Morvik
