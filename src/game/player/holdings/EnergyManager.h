#pragma once

namespace Morvik
{

class CUserSideJob;
class IRemoteConfig;

/// The energy rules of the remote configuration: the maximum and the refresh interval, shortened by the side job's
/// career boosts. Read on every use, so a changed value or a new boost applies at once.
class CEnergyManager final
{
public:
    CEnergyManager(IRemoteConfig& remoteConfig, CUserSideJob& sideJob) : _remoteConfig(remoteConfig), _sideJob(sideJob) {}

    /// Room above the configured maximum that every player has: the shipped 20 gives a cap of 50.
    static constexpr int ExtraEnergyRoom = 30;

    /// The configured maximum plus the extra room.
    int GetMaxCount() const;
    /// round((1 - the side job's energy-regeneration reduction) x the configured refresh seconds).
    int GetRefreshTimeInSeconds() const;

private:
    IRemoteConfig& _remoteConfig;
    CUserSideJob& _sideJob;
};

} // namespace Morvik
