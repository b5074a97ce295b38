/*
 * Holds the uid in memory and mirrors it to the preferences. Starting empty leaves the kept entry
 * untouched until SetAuthUid overwrites it.
 */
#include "services/auth/AuthUidStorage.h"

#include "engine/services/PlayerPrefs.h"

namespace Tessaro
{

CAuthUidStorage::CAuthUidStorage(bool startEmpty)
{
    if (!startEmpty)
    {
        _authUid = OrvaneEngine::CPlayerPrefs::GetString(AuthUidKey);
    }
}

void CAuthUidStorage::SetAuthUid(std::string authUid)
{
    _authUid = std::move(authUid);
    OrvaneEngine::CPlayerPrefs::SetString(AuthUidKey, _authUid);
    OrvaneEngine::CPlayerPrefs::Save();
}

} // namespace Tessaro
