/*
 * Declares the component that owns the armory's render target and decides when its camera draws.
 * Inject supplies the services, Awake finds the camera and Initialize subscribes the handlers, so
 * the bus must be injected before Initialize runs. The target and the active flag change
 * separately, and the camera is enabled only while both are set.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/VirtualCamera.h"
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"
#include "game/ui/armory/scene/WeaponCameraParts.h"

#include <map>
#include <memory>
#include <utility>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCamera;
class CGraphicsQuality;
class CRenderer;
class CRenderTarget;
} // namespace Platform

namespace Morvik
{

class CArmoryWeaponProvider;
class CVirtualCamera;
class CWeaponCameraParts;
enum class EGraphicsQuality : int;
struct CArmoryBackWeaponsPartSignal;
struct CArmoryContentVisibleChangedSignal;
struct CArmorySceneRendererSizeChangedSignal;
struct CArmoryWeaponLoadedSignal;
struct CArmoryWeaponPartSelectedSignal;
struct CGraphicsRenderScaleChanged;
struct CMainMenuTabAnimationCompleteSignal;
struct CMainMenuTabAnimationStartSignal;

/// The armory viewer's camera: draws the scene into a picture of its own, sized to the tab's image, while the
/// armory is on screen, and hands the view from the orbit around the weapon to a part's close-up and back.
class CArmoryCameraController final : public Platform::CComponent,
                                      public ICameraHandler,
                                      public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CArmoryCameraController();
    ~CArmoryCameraController() override;

    // The renderer and the quality service may be null: RenderImage then draws nothing, and the
    // scale comes from an override or is 1.
    void Inject(OrvaneEngine::IEventBus& eventBus, Platform::CRenderer* renderer, Platform::CGraphicsQuality* quality);
    void Initialize() override;

    bool IsCameraActive() const override { return _isCameraActive; }
    // Also called for each visibility signal. It neither makes nor releases a target.
    void SetCameraActive(bool active) override;
    void RenderImage(Platform::CRenderTarget& renderTexture) override;

    // Empty until a target is made and again after a release. A resize replaces the target, so a
    // kept copy of the pointer goes on holding the old one.
    const std::shared_ptr<Platform::CRenderTarget>& RenderTexture() const { return _renderTexture; }
    // The size the next target would have, before each side is raised to at least one pixel.
    std::pair<int, int> GetRenderTextureSize() const;

protected:
    void Awake() override;

private:
    void OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal);
    void OnWeaponLoaded(const CArmoryWeaponLoadedSignal& signal);
    void OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal& signal);
    void OnBackWeaponsPart(const CArmoryBackWeaponsPartSignal& signal);
    void OnSceneRendererSizeChanged(const CArmorySceneRendererSizeChangedSignal& signal);
    void OnRenderScaleChanged(const CGraphicsRenderScaleChanged& signal);
    void OnTabAnimationStart(const CMainMenuTabAnimationStartSignal& signal);
    void OnTabAnimationComplete(const CMainMenuTabAnimationCompleteSignal& signal);
    void CreateRenderTexture();
    // Returns at once when no target is held, so the reset signal goes out once for each target.
    void ReleaseRenderTexture();
    /// The camera draws into the picture by itself, once a frame after every update, only while both are there.
    void RefreshCameraTarget();

    Platform::CRef<CVirtualCamera> _weaponOrbitalCamera;
    Platform::CRef<CWeaponCameraParts> _weaponCameraParts;
    Platform::CRef<CArmoryWeaponProvider> _weaponProvider;
    // Optional in the authored data; Awake fills it from the same object if it is empty.
    Platform::COptionalRef<Platform::CCamera> _camera;

    // Scales that replace the settings' own; a quality without an entry uses the settings.
    std::map<EGraphicsQuality, float> _overrideScales;
    std::pair<int, int> _renderTargetPixelSize{0, 0};
    // Picks the scale, and lets a repeated signal for the same quality be ignored.
    EGraphicsQuality _lastSeenGraphicQuality;
    std::shared_ptr<Platform::CRenderTarget> _renderTexture;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    Platform::CServiceRef<Platform::CGraphicsQuality> _quality;
    bool _isCameraActive = false;

    AUTHORED_FIELDS(CArmoryCameraController, _weaponOrbitalCamera, _weaponCameraParts, _weaponProvider, _camera)
};

} // namespace Morvik
