/*
 * Answers on the spot whether gore may show. The debug switch that disables blood and gore wins
 * over everything; after it the remote variant decides. No result is kept, so each call asks the
 * switch, the config and the event again.
 */
#include "game/enemyhealth/GoreHeadshotValueProvider.h"

#include "services/cloud/RemoteConfigValue.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/events/UserFakeEvents.h"

namespace Morvik
{

CGoreHeadshotValueProvider::CGoreHeadshotValueProvider(const IRemoteConfig& remoteConfig, const CUserFakeEvents& fakeEvents)
    : _remoteConfig(remoteConfig), _fakeEvents(fakeEvents)
{
}

bool CGoreHeadshotValueProvider::AreGoreHeadshotEnabled() const
{
    if (CMarketingDebug::DisableBloodAndGore())
    {
        return false;
    }
    switch (_remoteConfig.GetValue(ERemoteConfigKey::GoreHeadshotVariant).IntValue)
    {
    case 1:
        return true;
    case 2:
        // Gore only while the player's headshot event runs.
        return _fakeEvents.HeadshotMania().IsEventActive();
    // Any number other than 1 and 2, 0 included, means no gore.
    default:
        return false;
    }
}

} // namespace Morvik
