#include "game/player/unlocks/UnlockConditionManager.h"

#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/RemoteConfig.h"

namespace Morvik
{

bool CUnlockConditionManager::IsUnlocked(EUnlockConditionId id) const
{
    if (id != EUnlockConditionId::SideJobUnlock)
    {
        return false;
    }
    const int level = _remoteConfig.GetValue(ERemoteConfigKey::SideJobUnlockLevel).IntValue;
    return level != 0 && _playModes.GetCampaign().GetCumulativeCompletedMissions() >= level;
}

} // namespace Morvik
