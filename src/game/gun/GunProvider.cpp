/*
 * Assembles one rifle from its authored parts and the injected services, and answers for it while
 * the mission runs. Setup builds a chain in which each link needs the earlier ones: rays, then the
 * bullet and the pre-shot check, then the shot handler and the zoom, then the scope display. After
 * that the tick signal drives the scope display, and raycast requests are answered through the
 * event bus. OnDestroy stops what is still running and withdraws the request handler.
 */
#include "game/gun/GunProvider.h"

#include "platform/content/Template.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/RenderAssets.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/values/ETutorialType.h"
#include "data/values/IBonusValue.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/BulletFactory.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullets/SortedRaycastHits.h"
#include "game/bullettime/IGameClock.h"
#include "game/camera/GameCameraController.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/gun/ScopeDisplayOptionShoot.h"
#include "game/gun/WeaponGameplayData.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/mission/GameplayConfig.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/shooting/Raycaster.h"
#include "game/shooting/ShootAlertHandler.h"
#include "game/shooting/ShootHandler.h"
#include "game/shooting/Zoom.h"
#include "game/world/Layer.h"

namespace Morvik
{

namespace
{
constexpr float TutorialMissShootRadiusFactor = 3.0f;
}

CGunProvider::CGunProvider() = default;

CGunProvider::~CGunProvider() = default;

void CGunProvider::Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                          IGameModeManager& gameModeManager, IGameClock& gameTime, CGameCameraController& gameCameraController,
                          CShootAlertHandler& shootAlertHandler, const CGameplayConfig& gameplayConfig, CBulletFactory& bulletFactory,
                          CRaycaster& raycaster, const ServerData::CScopeZoomConfig& scopeZoomConfig, CUser& user,
                          Platform::CRenderer* renderer, const CServerConfig* serverConfig)
{
    // The server config and the renderer come as pointers and may be null; Setup and SetupPhone
    // test them before use. The rest are references and must exist.
    _serverConfig = serverConfig;
    _eventBus = &eventBus;
    _remoteConfig = &remoteConfig;
    _ctsProvider = &ctsProvider;
    _gameModeManager = &gameModeManager;
    _gameTime = &gameTime;
    _gameCameraController = &gameCameraController;
    _shootAlertHandler = &shootAlertHandler;
    _gameplayConfig = &gameplayConfig;
    _bulletFactory = &bulletFactory;
    _raycaster = &raycaster;
    _scopeZoomConfig = &scopeZoomConfig;
    _user = &user;
    _renderer = renderer;
}

void CGunProvider::Initialize()
{
    // Ticks can arrive before Setup has run, which is why Tick tests for the scope display first.
    _eventBus->Subscribe(this, &CGunProvider::Tick);
}

Platform::CTransform& CGunProvider::ShootPosition() const
{
    return _shootPosition->Transform();
}

// Expects Inject to have run and the authored references to be filled. The order of the steps
// matters, because later objects are built from references to earlier ones.
void CGunProvider::Setup(Platform::CTransform& swayHolder, Platform::CTransform& weaponHolder,
                         std::shared_ptr<CWeaponGameplayData> weaponGameplayData, const CWeaponResourceConfig& weaponConfig,
                         CCameraAnimator& cameraAnimator)
{
    _weaponGameplayData = std::move(weaponGameplayData);
    _gunSway->Setup(swayHolder, *_gameplayConfig, *_weaponGameplayData);
    _gunAnimator->Setup(*_eventBus, *_weaponGameplayData, cameraAnimator);

    // Until the first mission is won the near-miss check is three times as forgiving.
    const bool tutorialDone = _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission);
    // With a configured radius of 0.5, the check uses 1.5 while TutorialMission is incomplete and
    // 0.5 afterwards.
    const float radius = _gameplayConfig->RadiusMissShoot() * (tutorialDone ? 1.0f : TutorialMissShootRadiusFactor);
    _raycastShoot = std::make_unique<CRaycastShoot>(weaponHolder, radius, *_raycaster, *_eventBus);

    const auto& bonuses = _weaponGameplayData->GamePlayMode()->GameplayBonuses();
    // Needs the rays made just above; the audio and the shot handler in turn need this bullet.
    _bullet = _bulletFactory->Create(*_weaponGameplayData, bonuses, *_raycastShoot, ShootPosition());
    _gunAudio->Setup(*_bullet);

    // Every scope lens wears the weapon's lens look, or the new one while the remote test of new scopes runs.
    if (const auto& lens = weaponConfig.GetScopeMaterial(_remoteConfig->GetValue(ERemoteConfigKey::NewScopesEnabled).BoolValue))
    {
        for (auto& scope : _scopes)
        {
            // Every lens is given the same material. If the config has none, the loop is skipped
            // and the lenses keep their authored look.
            scope->Repaint(lens);
        }
    }

    // Built once and shared by the shot handler and the scope display, so the reticle and the
    // trigger go by the same check.
    _precheck = GetPrecheckShootStrategy();
    CShootHandler::SSettings shootSettings;
    shootSettings.ShootCooldown = weaponConfig.ShootCooldown;
    shootSettings.Magazine = _weaponGameplayData->Magazine;
    // The development switch of endless ammunition; a shipped build leaves it off.
    shootSettings.LikeABoss = _serverConfig && _serverConfig->LikeABoss();
    _shootHandler =
        std::make_unique<CShootHandler>(*_shootAlertHandler, *_eventBus, *_ctsProvider, *_precheck, *_gunAnimator, *_bullet, shootSettings);

    // Has to exist before the scope display, which takes it, and before IsZoomed can answer true.
    _zoom = std::make_unique<CZoom>(*_gameCameraController, *_gunAnimator, *_eventBus, *_remoteConfig, *_ctsProvider, *_gameTime, *_user,
                                    *_scopeZoomConfig, weaponConfig);
    _scopeDisplayOption = std::make_unique<CScopeDisplayOptionShoot>(*_remoteConfig, *_precheck, _scopes, *_zoom);

    // Registered only now that the rays and the zoom exist, since ProcessRaycasts depends on both.
    _eventBus->AddTaskHandler(this, &CGunProvider::ProcessRaycasts);
    const bool thermal = _bullet->HasBonus(ServerData::EBonusValueId::ThermalVision);
    // Sent for false as well, so that listeners are told the state for this rifle whichever bonus
    // it has.
    _eventBus->Send(COutlineSetActiveSignal(thermal));
    _outlineSent = thermal;
    // Set last, so OnDestroy takes down only a rifle whose Setup ran to its end.
    _isSetUp = true;
}

void CGunProvider::SetupPhone(const std::string& screenTexture)
{
    if (!_phoneScreenRenderer)
    {
        return;
    }
    // Comes before the texture test: with an empty name the phone is still shown, with the
    // material it already has.
    _gunAnimator->ShowPhone();
    if (_renderer && !screenTexture.empty())
    {
        Platform::CMeshRenderer& screen = *_phoneScreenRenderer;
        // Works on a copy, because the material may be shared; setting the texture on the original
        // would change every mesh that uses it. A screen without a material gets a fresh one.
        auto material =
            screen.Material() ? std::make_shared<Platform::CMaterial>(*screen.Material()) : std::make_shared<Platform::CMaterial>();
        material->BaseTexture = _renderer->Assets().Texture(screenTexture);
        screen.SetMaterial(std::move(material));
    }
}

void CGunProvider::Tick(const CTimeTickSignal& /*signal*/)
{
    if (_scopeDisplayOption)
    {
        _scopeDisplayOption->Tick();
    }
}

CGetShootRaycastsResponse CGunProvider::ProcessRaycasts(const CGetShootRaycastsRequest& /*request*/)
{
    // Out of the scope there is no aim to trace, so the caller gets an empty hit list rather than
    // an error.
    if (!IsZoomed() || !_raycastShoot)
    {
        return CGetShootRaycastsResponse(CSortedRaycastHits::Empty());
    }
    return CGetShootRaycastsResponse(_raycastShoot->RaycastDistance(_raycastShoot->GetRayFromScope(), CRaycastShoot::MaxDistance));
}

// Needs _raycastShoot, so it can only be called once Setup has made the rays. Variants 2 and 3 get
// the physical check; any other value, such as 0 or 1, gets the game entity check.
std::unique_ptr<IPrecheckShootStrategy> CGunProvider::GetPrecheckShootStrategy() const
{
    const int variant = _remoteConfig->GetValue(ERemoteConfigKey::DisplayOptionShootVariant).IntValue;
    if (variant == 2 || variant == 3)
    {
        return std::make_unique<CPhysicalPrecheckShootStrategy>(*_raycastShoot);
    }
    return std::make_unique<CGameEntityPrecheckShootStrategy>(*_raycastShoot);
}

bool CGunProvider::IsZoomed() const
{
    // False before Setup, when there is no zoom yet.
    return _zoom && _zoom->IsZoomed();
}

bool CGunProvider::CanZoom() const
{
    return !_gunAnimator->IsReloading();
}

bool CGunProvider::CanShoot() const
{
    const EGunAnimatorState state = _gunAnimator->ActiveState();
    const bool shootable = state == EGunAnimatorState::Shoot || state == EGunAnimatorState::QuickReload || state == EGunAnimatorState::Aim;
    // The reload test stands apart from the state test: a rifle in the Aim state that still
    // reports reloading may not shoot.
    return shootable && !_gunAnimator->IsReloading();
}

void CGunProvider::OnDestroy()
{
    if (!_isSetUp)
    {
        return;
    }
    // Cleared first, so a second call returns at the check above.
    _isSetUp = false;
    if (_zoom)
    {
        _zoom->Dispose();
    }
    if (_shootHandler)
    {
        _shootHandler->Dispose();
    }
    if (_bullet)
    {
        // The bullet is owned by this component and goes with it, so a flight still under way is
        // cancelled beforehand.
        _bullet->CancelBulletTrajectory();
    }
    _eventBus->Send(COutlineSetActiveSignal(false));
    // The handler was registered with this object; left in place, a later request would reach a
    // destroyed rifle.
    _eventBus->ClearTask<CGetShootRaycastsRequest>();
}

REGISTER_COMPONENT(CGunProvider);

} // namespace Morvik
