#include "game/enemyhealth/GoreHeadshotValueProvider.h"

#include "game/shell/remoteconfig/RemoteConfig.h"
#include "game/shell/remoteconfig/RemoteConfigKeys.h"
#include "services/cloud/RemoteConfigValue.h"

namespace Morvik
{

CGoreHeadshotValueProvider::CGoreHeadshotValueProvider(const IRemoteConfig& remoteConfig, std::function<bool()> isHeadshotManiaActive,
                                                       std::function<bool()> disableBloodAndGore)
    : _remoteConfig(remoteConfig),
      _isHeadshotManiaActive(std::move(isHeadshotManiaActive)),
      _disableBloodAndGore(std::move(disableBloodAndGore))
{
}

bool CGoreHeadshotValueProvider::AreGoreHeadshotEnabled() const
{
    if (_disableBloodAndGore && _disableBloodAndGore())
    {
        return false;
    }
    switch (_remoteConfig.GetValue(ERemoteConfigKey::GoreHeadshotVariant).IntValue)
    {
    case 1:
        return true;
    case 2:
        return _isHeadshotManiaActive && _isHeadshotManiaActive();
    default:
        return false;
    }
}

} // namespace Morvik
