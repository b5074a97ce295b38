/*
 * Derives enemy health from weapon damage figures. GetEnemyHealth returns the equipped weapon's
 * damage for a grinding mission; otherwise it picks a tier and a mission count and lets
 * Interpolate place the mission between that tier's damage limits. Nothing is stored between
 * calls, so each result follows the user's and the campaign's state at that moment.
 */
#include "game/mission/MissionEnemyHealthProvider.h"

#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/weapons/WeaponPartsConfig.h"
#include "data/weapons/WeaponTierConfigBase.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"

#include <algorithm>

namespace Morvik
{

float CMissionEnemyHealthProvider::GetBaseEnemyHealth() const
{
    return _tiers.GetWeaponPartsConfig(1).GetStat(ServerData::EWeaponStatId::Damage).MinValue();
}

float CMissionEnemyHealthProvider::GetEnemyHealth(const ServerData::CChapterConfig& chapterConfig, int missionIndex,
                                                  ServerData::EMissionType missionType) const
{
    if (missionType == ServerData::EMissionType::Grinding)
    {
        return _user.Weapons().EquippedWeapon()->GetWeaponStatEffectiveValue(ServerData::EWeaponStatId::Damage);
    }
    // The chapter's own tier is only the input; the new game plus provider decides which tier's
    // damage counts.
    const int tier = _newGamePlusProvider.GetPowerTier(chapterConfig.UseWeaponTier());
    const ServerData::CWeaponStatConfig damage = _tiers.GetWeaponPartsConfig(tier).GetStat(ServerData::EWeaponStatId::Damage);
    const int missionCount = _chapterVariantProvider.GetMissionsConfig(chapterConfig).GetCampaignMissionsCount();
    return Interpolate(damage.MinValue(), damage.MaxValue(), missionIndex, missionCount);
}

float CMissionEnemyHealthProvider::Interpolate(float minValue, float maxValue, int missionIndex, int missionCount)
{
    // A chapter of one mission would divide by zero; its only mission gets the least health.
    if (missionCount < 2)
    {
        return minValue;
    }
    // With limits 100 and 200 and five missions, index 2 gives 2 / 4 = 0.5 and a health of 150;
    // without the casts the division would give 0.
    const float share = static_cast<float>(missionIndex) / static_cast<float>(missionCount - 1);
    const float range = maxValue - minValue;
    const float step = share * range;
    return minValue + step;
}

} // namespace Morvik
