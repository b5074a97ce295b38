#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"

namespace OrvaneEngine
{
class IBundleManager;
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CArmoryWeaponModel;
class CUser;
class IBundleAnalytics;

/// Places a weapon's armory model, with its cartridge at the model's ammunition anchor, under the viewer's holder:
/// it fetches the two bundles first, showing the download while it must, and keeps background downloads paused
/// meanwhile.
class CArmoryWeaponInstantiator final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(IBundleAnalytics& bundleAnalytics, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                OrvaneEngine::IBundleManager& bundleManager, CUser& user, OrvaneEngine::IEventBus& eventBus);

    /// The placed model, or an empty reference when the content could not be fetched. A cancelled token ends it where it stands.
    Platform::CTask<Platform::CRef<CArmoryWeaponModel>> InstantiateWeaponAsync(ServerData::EWeaponId weaponId,
                                                                               Platform::CCancellationToken token);

private:
    Platform::CRef<Platform::CObject> _weaponHolder;

    Platform::CServiceRef<IBundleAnalytics> _bundleAnalytics;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CArmoryWeaponInstantiator, _weaponHolder)
};

} // namespace Morvik
