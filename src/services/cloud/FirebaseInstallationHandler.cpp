/*
 * Reads the installation id from the preferences, makes and keeps one when there is none, and
 * passes it to analytics on every call.
 */
#include "services/cloud/FirebaseInstallationHandler.h"

#include "platform/core/RandomSource.h"
#include "engine/services/Analytics.h"
#include "engine/services/PlayerPrefs.h"

#include <cstdio>

namespace Tessaro
{

Platform::CTask<> CFirebaseInstallationHandler::SetInstallationIdAsync()
{
    _installationId = OrvaneEngine::CPlayerPrefs::GetString(PreferenceKey);
    if (_installationId.empty())
    {
        Platform::CRandomSource random("installation");
        char text[33];
        // Two numbers of 16 zero-padded hex digits give 32 characters; the 33rd holds the closing
        // null.
        std::snprintf(text, sizeof(text), "%016llx%016llx", static_cast<unsigned long long>(random.NextUInt64()),
                      static_cast<unsigned long long>(random.NextUInt64()));
        _installationId = text;
        OrvaneEngine::CPlayerPrefs::SetString(PreferenceKey, _installationId);
    }
    _analytics.SetUserProperty("installation_id", _installationId);
    co_return;
}

} // namespace Tessaro
