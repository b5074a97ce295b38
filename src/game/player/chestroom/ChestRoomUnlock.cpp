#include "game/player/chestroom/ChestRoomUnlock.h"

#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/RemoteConfig.h"

namespace Morvik
{

int CChestRoomUnlock::GetUnlockMission() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::ChestRoomUnlockLevel).IntValue;
}

bool CChestRoomUnlock::IsUnlocked() const
{
    const int unlockMission = GetUnlockMission();
    return unlockMission >= 1 && GetCompletedMissionsCount() + 1 >= unlockMission;
}

int CChestRoomUnlock::GetCompletedMissionsCount() const
{
    return _playModes.GetCampaign().GetCumulativeCompletedMissions();
}

} // namespace Morvik
