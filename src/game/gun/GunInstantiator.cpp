/*
 * Follows the game mode and wave signals to create, equip and remove the player's rifle. A wave
 * start records whether the phone is to be shown and with which picture; the activation of a
 * gameplay mode then loads the weapon's model, instantiates it, sets it up and applies that
 * record. The wave signal therefore has to come before the activation it is meant for.
 * Deactivation destroys the rifle's object, which lets CGunProvider take down its own parts.
 */
#include "game/gun/GunInstantiator.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/missions/MissionWave.h"
#include "data/weapons/WeaponsConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/gun/GunProvider.h"
#include "game/gun/WeaponGameplayData.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

// Only stores the services; nothing is called on them until Initialize subscribes and the signals
// arrive.
void CGunInstantiator::Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, OrvaneEngine::IBundleManager& bundleManager,
                              IGameModeManager& gameModeManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                              const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfig& weaponsConfig,
                              Platform::CContainer& container, CUser& user)
{
    _eventBus = &eventBus;
    _remoteConfig = &remoteConfig;
    _bundleManager = &bundleManager;
    _gameModeManager = &gameModeManager;
    _instantiator = &instantiator;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _container = &container;
    _user = &user;
}

void CGunInstantiator::Initialize()
{
    _eventBus->Subscribe(this, &CGunInstantiator::OnGameModeActivated);
    _eventBus->Subscribe(this, &CGunInstantiator::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CGunInstantiator::OnAgentsWaveStarted);
}

void CGunInstantiator::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // Other modes raise the same signal and must not bring in a rifle.
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    if (!mode)
    {
        return;
    }
    // Holds the mission's weapon data. The gun takes over this shared pointer in Setup, and the
    // instantiator keeps no copy.
    auto gameplayData = std::make_shared<CWeaponGameplayData>(*_user, *_weaponsConfig, mode);
    const CWeaponResourceConfig* weaponConfig = _user->Weapons().GetWeaponConfigModel(mode->WeaponId());
    if (!weaponConfig)
    {
        // Without a config there is no prefab to load, so the start fails here and names the
        // weapon, before anything has been instantiated.
        throw Platform::CReferenceError(
            Platform::Format("no resource config for the mission's weapon {0}", Platform::EnumName(mode->WeaponId())));
    }
    Platform::CRef<CGunProvider> model =
        _bundleManager->LoadItem<CGunProvider>(weaponConfig->GameplayWeaponPrefab, OrvaneEngine::EBundleCacheType::TemporaryCache);
    const bool newControlFeel = _remoteConfig->GetValue(ERemoteConfigKey::NewControlFeel).BoolValue;
    // The variant is chosen before the camera animator is handed to the gun below.
    _cameraAnimator->SetupAbTestVariant(_remoteConfig->GetValue(ERemoteConfigKey::CameraAnimationsVariant).IntValue);

    // Setup below reads services that CGunProvider::Inject stores, so injection has to be done by
    // the time this returns.
    CGunProvider& gun = _instantiator->Instantiate(*model, &Object(), _container.Get());
    _currentGun = &gun;
    // Both holders are authored in the scene; the remote switch only picks which of them the sway
    // will turn.
    Platform::CObject& swayHolder = newControlFeel ? *_newSwayHolder : *_oldSwayHolder;
    gun.Setup(swayHolder.Transform(), _weaponHolder->Transform(), std::move(gameplayData), *weaponConfig, *_cameraAnimator);
    if (_showPhoneAtStart)
    {
        gun.SetupPhone(_phoneScreenTexture);
    }
}

void CGunInstantiator::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        return;
    }
    // The reference may be empty, either because activation left early or because the object is
    // already gone.
    if (auto* gun = _currentGun.Get())
    {
        gun->Object().Destroy();
    }
    _currentGun.Reset();
}

void CGunInstantiator::OnAgentsWaveStarted(const CAgentsWaveStartedSignal& signal)
{
    // Any other wave clears the flag. The old texture name stays behind but is not read while the
    // flag is false.
    if (signal.WaveType != ServerData::EMissionWaveType::TargetElimination)
    {
        _showPhoneAtStart = false;
        return;
    }
    _showPhoneAtStart = true;
    // A target whose model has no config shows the phone with no portrait, rather than stopping the wave's start.
    const CCharacterModelConfig* config = _resourceConfigs->CharacterModels.Find(signal.TargetElimination);
    _phoneScreenTexture = config ? config->TargetEliminationTexture : std::string();
}

REGISTER_COMPONENT(CGunInstantiator);

} // namespace Morvik
