#pragma once

#include "platform/core/OrderedMap.h"
#include "data/weapons/EWeaponId.h"

namespace Morvik
{

class CResourceConfigs;
class IRemoteConfig;
class CWeaponReplacementsConfigBase;

/// Decides which weapon's resource config stands for a weapon id under the running remote-configuration variants.
/// The weapon's id, stats and price stay its own; only what is shown and handled in the scene changes.
class CWeaponReplacementProvider final
{
public:
    CWeaponReplacementProvider(const CWeaponReplacementsConfigBase& replacementsConfig, const CResourceConfigs& resourceConfigs,
                               IRemoteConfig& remoteConfig)
        : _replacementsConfig(replacementsConfig), _resourceConfigs(resourceConfigs), _remoteConfig(remoteConfig)
    {
    }

    /// The active replacement of the id, or the id itself; the rules are resolved once, on the first call.
    ServerData::EWeaponId GetDisplayedWeaponId(ServerData::EWeaponId id);

private:
    void ResolveReplacements();

    const CWeaponReplacementsConfigBase& _replacementsConfig;
    const CResourceConfigs& _resourceConfigs;
    IRemoteConfig& _remoteConfig;
    bool _resolved = false;
    Platform::COrderedMap<ServerData::EWeaponId, ServerData::EWeaponId> _replacements;
};

} // namespace Morvik
