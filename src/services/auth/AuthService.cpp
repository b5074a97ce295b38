/*
 * Loads the device id and the kept uid from the preferences at construction, and makes a device id
 * when there is none. InitAuth replaces the uid and the linked services, and IsLogged searches
 * that list.
 */
#include "services/auth/AuthService.h"

#include "engine/services/PlayerPrefs.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <cstdio>

namespace Tessaro
{

CAuthService::CAuthService()
    : _deviceId(OrvaneEngine::CPlayerPrefs::GetString(DeviceIdKey)), _userAuthUid(OrvaneEngine::CPlayerPrefs::GetString(UserAuthUidKey))
{
    if (_deviceId.empty())
    {
        Platform::CRandomSource random("device-id");
        char text[33];
        // Each number is padded to 16 hex digits, so 255 gives 00000000000000ff; two of them and
        // the closing null fill the 33 chars.
        std::snprintf(text, sizeof(text), "%016llx%016llx", static_cast<unsigned long long>(random.NextUInt64()),
                      static_cast<unsigned long long>(random.NextUInt64()));
        _deviceId = text;
        OrvaneEngine::CPlayerPrefs::SetString(DeviceIdKey, _deviceId);
    }
}

void CAuthService::InitAuth(const std::string& userAuthUid, const std::vector<ServerData::EAuthType>& loggedServices)
{
    _userAuthUid = userAuthUid;
    _loggedServices = loggedServices;
    OrvaneEngine::CPlayerPrefs::SetString(UserAuthUidKey, _userAuthUid);
}

bool CAuthService::IsLogged(ServerData::EAuthType type) const
{
    return std::ranges::find(_loggedServices, type) != _loggedServices.end();
}

} // namespace Tessaro
