#pragma once

#include "platform/core/tasks/Task.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfigKeys.h"

namespace Morvik
{

/// The game's tuning values from the remote configuration, by key. Read a value where it is needed and keep
/// nothing: values activated after start take effect at the next read.
class IRemoteConfig
{
public:
    virtual ~IRemoteConfig() = default;

    /// Fetches from the service, waiting at most this long; never fails towards the caller.
    virtual Platform::CTask<> TryFetchAsync(float timeoutInSecs) = 0;
    /// Makes the fetched values current; never fails towards the caller.
    virtual Platform::CTask<> TryActivateFetchedDataAsync() = 0;
    /// The key's current value; throws std::out_of_range for None.
    virtual Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey key) const = 0;
};

} // namespace Morvik
