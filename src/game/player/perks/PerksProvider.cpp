/*
 * Picks the perk set for an id, and the first perk from a remote number.
 */
#include "game/player/perks/PerksProvider.h"

#include "platform/core/Log.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"

namespace Morvik
{

using ServerData::EPerkId;

CUserPerksBase& CPerksProvider::GetPerksByPerkId(EPerkId perkId) const
{
    // Every id that IsShopPerk rejects goes to the regular set, so callers get a set for any id.
    if (ServerData::IsShopPerk(perkId))
    {
        return _shopPerks;
    }
    return _perks;
}

EPerkId CFirstPerkProvider::GetFirstPerkIdOrLogWarning() const
{
    const int variant = _remoteConfig.GetValue(ERemoteConfigKey::FirstPerkVariant).IntValue;
    switch (variant)
    {
    case 0:
        return EPerkId::ThermalVision;
    case 1:
        return EPerkId::Silencer;
    case 2:
        return EPerkId::ExplosiveAmmo;
    case 3:
        return EPerkId::ParalyzingAmmo;
    case 4:
        return EPerkId::ReloadSpeed;
    default:
        // An unknown number still yields a perk, the same one as variant 0, so callers need no
        // error path.
        Platform::LogWarning("Unknown first perk variant {} in remote config, falling back to {}", variant,
                             Platform::EnumName(BaselinePerkId));
        return BaselinePerkId;
    }
}

} // namespace Morvik
