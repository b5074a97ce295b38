#include "game/player/chestroom/ChestRoomUnlock.h"

#include "game/config/remote/RemoteConfig.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"

namespace Morvik
{

int CChestRoomUnlock::GetUnlockMission() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::ChestRoomUnlockLevel).IntValue;
}

bool CChestRoomUnlock::IsUnlocked() const
{
    const int unlockMission = GetUnlockMission();
    // From the mission numbered u on; counted without adding one, as the count stops at the largest int.
    return unlockMission >= 1 && GetCompletedMissionsCount() >= unlockMission - 1;
}

int CChestRoomUnlock::GetCompletedMissionsCount() const
{
    return _playModes.GetCampaign().GetCumulativeCompletedMissions();
}

} // namespace Morvik
