#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "services/cloud/BaseFirebaseRemoteConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigAnalytics.h"

namespace Morvik
{

/// The game's remote configuration: registers every key of the key table with its default, activates
/// whatever the service last fetched, and reports each fetch to analytics.
class CFirebaseRemoteConfig : public Tessaro::CBaseFirebaseRemoteConfig<ERemoteConfigKey>, public IRemoteConfig
{
    using CBase = Tessaro::CBaseFirebaseRemoteConfig<ERemoteConfigKey>;

public:
    CFirebaseRemoteConfig(CRemoteConfigAnalytics& analytics, Tessaro::IRemoteConfigService& service);

    Platform::CTask<> TryFetchAsync(float timeoutInSecs) override { return CBase::TryFetchAsync(timeoutInSecs); }
    Platform::CTask<> TryActivateFetchedDataAsync() override { return CBase::TryActivateFetchedDataAsync(); }
    Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey key) const override { return CBase::GetValue(key); }

protected:
    // A failed or late fetch still activates what the service fetched successfully before, if anything.
    bool SuccessfulFetchOnly() const override { return false; }
    void OnFetchFinished(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs) override;
    void OnTryFetchFinished(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs) override;

private:
    Platform::CServiceRef<CRemoteConfigAnalytics> _analytics;
};

} // namespace Morvik
