#include "game/player/unlocks/UnlockConditionManager.h"

#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/RemoteConfig.h"

#include <optional>

namespace Morvik
{

namespace
{

/// The remote unlock level of a level-gated condition.
std::optional<ERemoteConfigKey> LevelKey(EUnlockConditionId id)
{
    switch (id)
    {
    case EUnlockConditionId::LeagueUnlock:
        return ERemoteConfigKey::LeagueUnlockLevel;
    case EUnlockConditionId::DuelUnlock:
        return ERemoteConfigKey::DuelUnlockLevel;
    case EUnlockConditionId::PerkUnlock:
        return ERemoteConfigKey::PerksUnlockLevel;
    case EUnlockConditionId::SkipBulletTimeUnlock:
        return ERemoteConfigKey::SkipBulletTimeUnlockLevel;
    case EUnlockConditionId::MethodsUnlock:
        return ERemoteConfigKey::PlaystyleMethodsUnlockLevel;
    case EUnlockConditionId::SideJobUnlock:
        return ERemoteConfigKey::SideJobUnlockLevel;
    case EUnlockConditionId::ShopPerkUnlock:
        return ERemoteConfigKey::ShopPerksUnlockLevel;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

bool CUnlockConditionManager::IsUnlocked(EUnlockConditionId id) const
{
    if (id == EUnlockConditionId::None || id == EUnlockConditionId::BaseUnlock)
    {
        return true;
    }
    const auto key = LevelKey(id);
    if (!key)
    {
        return false;
    }
    const int level = _remoteConfig.GetValue(*key).IntValue;
    return level != 0 && _playModes.GetCampaign().GetCumulativeCompletedMissions() >= level;
}

} // namespace Morvik
