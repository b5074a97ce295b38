#pragma once

namespace Morvik
{

class CUserPlayModes;
class IRemoteConfig;

/// Whether key drones may appear at all: from the mission numbered by the remote unlock level on; a level of 0
/// keeps the room locked.
class CChestRoomUnlock final
{
public:
    CChestRoomUnlock(IRemoteConfig& remoteConfig, CUserPlayModes& playModes) : _remoteConfig(remoteConfig), _playModes(playModes) {}

    int GetUnlockMission() const;
    bool IsUnlocked() const;
    /// Every completed campaign mission, over all cycles.
    int GetCompletedMissionsCount() const;

private:
    IRemoteConfig& _remoteConfig;
    CUserPlayModes& _playModes;
};

} // namespace Morvik
