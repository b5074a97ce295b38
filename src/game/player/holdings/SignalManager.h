#pragma once

namespace Morvik
{

class IRemoteConfig;

/// The offline-mode rules of the remote configuration: how much signal the player can hold and how fast it comes.
class CSignalManager final
{
public:
    explicit CSignalManager(IRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    int GetMaxCount() const;
    /// Offline play is on at all: the maximum is above 0.
    bool IsOfflineModeActive() const { return GetMaxCount() > 0; }
    int GetRefreshTimeInSeconds() const;

private:
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
