/*
 * Feeds the key table into the base class at construction, then forwards its two fetch callbacks
 * to separate analytics events.
 */
#include "game/config/remote/FirebaseRemoteConfig.h"

namespace Morvik
{

CFirebaseRemoteConfig::CFirebaseRemoteConfig(CRemoteConfigAnalytics& analytics, Tessaro::IRemoteConfigService& service)
    : CBase(service), _analytics(&analytics)
{
    // Kind is not passed on, so registration does not check that a default suits its kind.
    for (const auto& row : RemoteConfigKeyTable())
    {
        AddKey(row.Key, row.StringKey, row.DefaultText);
    }
}

void CFirebaseRemoteConfig::OnFetchFinished(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs)
{
    _analytics->SendBackgroundFetchStatus(status, durationInMs);
}

void CFirebaseRemoteConfig::OnTryFetchFinished(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs)
{
    _analytics->SendBlockingFetchStatus(status, durationInMs);
}

} // namespace Morvik
