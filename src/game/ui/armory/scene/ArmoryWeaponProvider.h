#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"
#include "game/ui/armory/scene/ArmoryWeaponInstantiator.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CArmoryWeaponInstantiator;
class CArmoryWeaponModel;
class CUser;
struct CArmoryLoadWeaponSignal;
struct CGameModeLoadStartedSignal;
struct CRetryBundleDownloadSignal;

/// Owns the weapon model that stands in the armory viewer: loads the equipped rifle as soon as the main menu is
/// there, then whichever weapon the armory asks for, one load at a time, and announces each model once placed.
class CArmoryWeaponProvider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    /// The model in the viewer; empty while a load runs or after one failed.
    CArmoryWeaponModel* TargetModel() const { return _targetModel.Get(); }
    ServerData::EWeaponId CurrentWeaponId() const { return _currentWeaponId; }

private:
    void OnLoadWeapon(const CArmoryLoadWeaponSignal& signal);
    void OnRetryBundleDownload(const CRetryBundleDownloadSignal& signal);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    Platform::CTask<> LoadWeaponAsync(ServerData::EWeaponId weaponId);
    void CancelRunningLoad();

    Platform::CRef<CArmoryWeaponInstantiator> _instantiator;

    std::unique_ptr<Platform::CCancellationSource> _loadingCts;
    ServerData::EWeaponId _currentWeaponId = ServerData::EWeaponId::None;
    Platform::CRef<CArmoryWeaponModel> _targetModel;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS(CArmoryWeaponProvider, _instantiator)
};

} // namespace Morvik
