/*
 * Declares the component that ties one rifle's parts together and owns the objects made for it at
 * run time. Services arrive through Inject, authored parts come with the model, and Setup builds
 * the owned objects from both. Other code reaches the rifle through the queries and accessors,
 * which have different needs: some work before Setup, some do not.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/gun/GunAnimator.h"
#include "game/gun/GunAudio.h"
#include "game/gun/GunScope.h"
#include "game/gun/GunSway.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Platform
{
class CMeshRenderer;
class CRenderer;
} // namespace Platform

namespace ServerData
{
class CScopeZoomConfig;
}

namespace Morvik
{

struct CServerConfig;

class CBaseBullet;
class CBulletFactory;
class CCameraAnimator;
class CGameCameraController;
class CGameplayConfig;
class IGameClock;
class CGunAnimator;
class CGunAudio;
class CGunScope;
class CGunSway;
class CRaycaster;
class CRaycastShoot;
class CScopeDisplayOptionShoot;
class CShootAlertHandler;
class CShootHandler;
class CUser;
class CWeaponGameplayData;
class CZoom;
class IGameModeManager;
class IPrecheckShootStrategy;
class IRemoteConfig;
struct CGetShootRaycastsRequest;
struct CGetShootRaycastsResponse;
struct CTimeTickSignal;
struct CWeaponResourceConfig;

/// The component on the rifle's gameplay model: wires its sway and animator, scope lenses, the shot's rays, the bullet,
/// the shot handler and the zoom, and tears them down with the model.
class CGunProvider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Constructor and destructor are defined in the source file, because the unique pointers below
    // hold types that are only declared here and need the full type to be deleted.
    CGunProvider();
    ~CGunProvider() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                IGameModeManager& gameModeManager, IGameClock& gameTime, CGameCameraController& gameCameraController,
                CShootAlertHandler& shootAlertHandler, const CGameplayConfig& gameplayConfig, CBulletFactory& bulletFactory,
                CRaycaster& raycaster, const ServerData::CScopeZoomConfig& scopeZoomConfig, CUser& user, Platform::CRenderer* renderer,
                const CServerConfig* serverConfig);
    void Initialize() override;

    // Call once the services are injected and before the rifle is used. The gun shares ownership
    // of the gameplay data; the holders, the config and the animator stay with the caller.
    void Setup(Platform::CTransform& swayHolder, Platform::CTransform& weaponHolder,
               std::shared_ptr<CWeaponGameplayData> weaponGameplayData, const CWeaponResourceConfig& weaponConfig,
               CCameraAnimator& cameraAnimator);
    // To be called after Setup, which prepares the animator that shows the phone. Does nothing on
    // a model without a phone screen.
    void SetupPhone(const std::string& screenTexture);
    void Tick(const CTimeTickSignal& signal);
    CGetShootRaycastsResponse ProcessRaycasts(const CGetShootRaycastsRequest& request);
    // Makes a new object on each call and gives it to the caller; Setup keeps the one in use.
    std::unique_ptr<IPrecheckShootStrategy> GetPrecheckShootStrategy() const;

    bool IsZoomed() const;
    bool CanZoom() const;
    // Reads only the animator's state. Ammunition and cooldown are not looked at here, as those
    // settings go to the shot handler.
    bool CanShoot() const;

    CGunAnimator& GunAnimator() const { return *_gunAnimator; }
    CGunSway& GunSway() const { return *_gunSway; }
    Platform::CTransform& ShootPosition() const;
    // Null until Setup has run. The rifle keeps ownership, so the pointer must not outlive it.
    CBaseBullet* Bullet() const { return _bullet.get(); }

protected:
    void OnDestroy() override;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IGameClock> _gameTime;
    Platform::CServiceRef<CGameCameraController> _gameCameraController;
    Platform::CServiceRef<CShootAlertHandler> _shootAlertHandler;
    Platform::CServiceRef<const CGameplayConfig> _gameplayConfig;
    Platform::CServiceRef<CBulletFactory> _bulletFactory;
    Platform::CServiceRef<CRaycaster> _raycaster;
    Platform::CServiceRef<const ServerData::CScopeZoomConfig> _scopeZoomConfig;
    Platform::CServiceRef<CUser> _user;
    // May be null, in which case the phone screen keeps its material.
    Platform::CServiceRef<Platform::CRenderer> _renderer;

    // The order of these members matters: they are destroyed from the last to the first, so the
    // scope display goes before the zoom and the check it was built from, the shot handler before
    // the bullet, and the bullet before the rays.
    std::shared_ptr<CWeaponGameplayData> _weaponGameplayData;
    std::unique_ptr<CRaycastShoot> _raycastShoot;
    std::unique_ptr<CBaseBullet> _bullet;
    std::unique_ptr<IPrecheckShootStrategy> _precheck;
    std::unique_ptr<CShootHandler> _shootHandler;
    std::unique_ptr<CZoom> _zoom;
    std::unique_ptr<CScopeDisplayOptionShoot> _scopeDisplayOption;
    // True from the end of Setup until OnDestroy; guards the teardown.
    bool _isSetUp = false;
    bool _outlineSent = false;

    Platform::CRef<CGunAnimator> _gunAnimator;
    Platform::CRef<CGunSway> _gunSway;
    Platform::CRef<Platform::CObject> _shootPosition;
    std::vector<Platform::CRef<CGunScope>> _scopes;
    // Null when no server config is supplied, which leaves endless ammunition off.
    Platform::CServiceRef<const CServerConfig> _serverConfig;
    Platform::CRef<CGunAudio> _gunAudio;
    Platform::COptionalRef<Platform::CMeshRenderer> _phoneScreenRenderer;

    // Only these are filled from the model's content; _serverConfig sits among them above but
    // comes from Inject.
    AUTHORED_FIELDS(CGunProvider, _gunAnimator, _gunSway, _shootPosition, _scopes, _gunAudio, _phoneScreenRenderer)
};

} // namespace Morvik
