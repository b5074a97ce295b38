#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/services/Analytics.h"
#include "services/cloud/BaseFirebaseRemoteConfig.h"

#include <cstdint>
#include <string_view>

namespace Morvik
{

/// Reports how the remote configuration's fetches went: the wait at start and the fetch itself.
class CRemoteConfigAnalytics final
{
public:
    explicit CRemoteConfigAnalytics(OrvaneEngine::IAnalytics& analytics) : _analytics(&analytics) {}

    /// The boot's bounded wait for the fetch ended.
    void SendBlockingFetchStatus(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs);
    /// The fetch itself ended, possibly after the boot stopped waiting.
    void SendBackgroundFetchStatus(Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs);
    void Send(std::string_view eventName, Tessaro::ERemoteConfigFetchStatus status, std::int64_t durationInMs);

private:
    Platform::CServiceRef<OrvaneEngine::IAnalytics> _analytics;
    // Reused for every event; the sink copies what it is given.
    OrvaneEngine::CAnalyticsParameters _parameters;
};

} // namespace Morvik
