#include "game/player/unlocks/UnlockConditionManager.h"

#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/RemoteConfig.h"

namespace Morvik
{

bool CUnlockConditionManager::IsUnlocked(EUnlockConditionId id) const
{
    ERemoteConfigKey key = ERemoteConfigKey::None;
    switch (id)
    {
    case EUnlockConditionId::SideJobUnlock:
        key = ERemoteConfigKey::SideJobUnlockLevel;
        break;
    case EUnlockConditionId::MethodsUnlock:
        key = ERemoteConfigKey::PlaystyleMethodsUnlockLevel;
        break;
    case EUnlockConditionId::SkipBulletTimeUnlock:
        key = ERemoteConfigKey::SkipBulletTimeUnlockLevel;
        break;
    default:
        return false;
    }
    const int level = _remoteConfig.GetValue(key).IntValue;
    return level != 0 && _playModes.GetCampaign().GetCumulativeCompletedMissions() >= level;
}

} // namespace Morvik
