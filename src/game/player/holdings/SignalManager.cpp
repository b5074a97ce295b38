/*
 * Reads both offline-mode rules from the remote configuration at every call, so a changed remote
 * value counts from the next call.
 */
#include "game/player/holdings/SignalManager.h"

#include "game/config/remote/RemoteConfig.h"

namespace Morvik
{

int CSignalManager::GetMaxCount() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::OfflineModeMaxSignal).IntValue;
}

int CSignalManager::GetRefreshTimeInSeconds() const
{
    return _remoteConfig.GetValue(ERemoteConfigKey::OfflineModeSignalRefreshRateSeconds).IntValue;
}

} // namespace Morvik
