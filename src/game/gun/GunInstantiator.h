/*
 * Declares the component that owns the coming and going of the player's rifle. Its state falls
 * into three groups: services set by Inject, scene objects filled from authored content, and the
 * little that is remembered between signals. Inject must run before Initialize, because the
 * subscriptions go through the injected event bus.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/camera/CameraAnimator.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class IBundleManager;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
class CTexture;
} // namespace Platform

namespace ServerData
{
class CWeaponsConfig;
}

namespace Morvik
{

class CCameraAnimator;
class CGunProvider;
class CResourceConfigs;
class CUser;
class IGameModeManager;
class IRemoteConfig;
struct CAgentsWaveStartedSignal;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;

/// Puts the player's rifle into the mission when the gameplay mode starts, and takes it out when it ends.
class CGunInstantiator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, OrvaneEngine::IBundleManager& bundleManager,
                IGameModeManager& gameModeManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfig& weaponsConfig, Platform::CContainer& container,
                CUser& user);
    // Subscribes the three private handlers below; from then on the component acts only on
    // signals.
    void Initialize() override;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    // Only records what the phone should show. The rifle itself is not touched, so the record
    // takes effect at the next activation.
    void OnAgentsWaveStarted(const CAgentsWaveStartedSignal& signal);

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<Platform::CContainer> _container;
    Platform::CServiceRef<CUser> _user;

    // The rifle now in the mission, empty between gameplay modes.
    Platform::CRef<CGunProvider> _currentGun;
    bool _showPhoneAtStart = false;
    // Read only while _showPhoneAtStart is true; empty means the phone appears without a portrait.
    std::string _phoneScreenTexture;

    // The sway turns one of these two, chosen by the NewControlFeel remote value when the rifle is
    // created.
    Platform::CRef<Platform::CObject> _oldSwayHolder;
    Platform::CRef<Platform::CObject> _newSwayHolder;
    Platform::CRef<Platform::CObject> _weaponHolder;
    Platform::CRef<CCameraAnimator> _cameraAnimator;

    AUTHORED_FIELDS(CGunInstantiator, _oldSwayHolder, _newSwayHolder, _weaponHolder, _cameraAnimator)
};

} // namespace Morvik
