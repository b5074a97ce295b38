#pragma once

namespace Morvik
{

class CUserFakeEvents;
class IRemoteConfig;

/// Whether a killing headshot may show the gore effect.
class CGoreHeadshotValueProvider final
{
public:
    CGoreHeadshotValueProvider(const IRemoteConfig& remoteConfig, const CUserFakeEvents& fakeEvents);

    bool AreGoreHeadshotEnabled() const;

private:
    const IRemoteConfig& _remoteConfig;
    const CUserFakeEvents& _fakeEvents;
};

} // namespace Morvik
