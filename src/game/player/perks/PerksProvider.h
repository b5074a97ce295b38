#pragma once

#include "data/features/perks/PerkId.h"

namespace Morvik
{

class CUserPerks;
class CUserPerksBase;
class CUserShopPerks;
class IRemoteConfig;

/// Routes a perk id to the set that holds it.
class CPerksProvider final
{
public:
    CPerksProvider(CUserPerks& perks, CUserShopPerks& shopPerks) : _perks(perks), _shopPerks(shopPerks) {}

    CUserPerksBase& GetPerksByPerkId(ServerData::EPerkId perkId) const;

private:
    CUserPerks& _perks;
    CUserShopPerks& _shopPerks;
};

/// The perk the perks tutorial hands out for free, chosen remotely.
class CFirstPerkProvider final
{
public:
    static constexpr ServerData::EPerkId BaselinePerkId = ServerData::EPerkId::ThermalVision;

    explicit CFirstPerkProvider(IRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    ServerData::EPerkId GetFirstPerkIdOrLogWarning() const;

private:
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
