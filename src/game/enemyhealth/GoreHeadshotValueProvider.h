#pragma once

#include <functional>

namespace Morvik
{

class IRemoteConfig;

/// Whether a killing headshot may show the gore effect.
class CGoreHeadshotValueProvider final
{
public:
    /// The headshot-mania event's state and the development switch that turns blood and gore off.
    CGoreHeadshotValueProvider(const IRemoteConfig& remoteConfig, std::function<bool()> isHeadshotManiaActive,
                               std::function<bool()> disableBloodAndGore);

    bool AreGoreHeadshotEnabled() const;

private:
    const IRemoteConfig& _remoteConfig;
    std::function<bool()> _isHeadshotManiaActive;
    std::function<bool()> _disableBloodAndGore;
};

} // namespace Morvik
