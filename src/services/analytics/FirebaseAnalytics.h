#pragma once

#include "engine/services/Analytics.h"

#include <functional>
#include <mutex>
#include <queue>

namespace Tessaro
{

class CLocalAnalytics;

/// The game's analytics sink: it checks each event against the cloud suite's limits (names of at most 40 characters,
/// at most 25 parameters, text values of at most 100 characters, longer ones cut to 99), and hands it to the suite's
/// analytics once the suite has started. Events that come earlier wait in order, each with its own copy of the
/// parameters, and go out when InitializeAsync has switched collection on.
class CFirebaseAnalytics final : public OrvaneEngine::IAnalytics
{
public:
    static constexpr std::size_t MaxNameLength = 40;
    static constexpr std::size_t MaxParameters = 25;
    static constexpr std::size_t MaxTextValueLength = 100;

    explicit CFirebaseAnalytics(CLocalAnalytics& service) : _service(service) {}

    Platform::CTask<> InitializeAsync() override;
    void SetActiveAnalytics(bool active) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters) override;

    /// How many events wait for the suite.
    std::size_t QueuedEvents() const;

private:
    static void CheckName(std::string_view name);
    static OrvaneEngine::CAnalyticsParameters CheckedParameters(const OrvaneEngine::CAnalyticsParameters& parameters);
    void Deliver(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters);
    /// Runs the call once the suite has started, which this wait starts again when nobody has.
    Platform::CTask<> DeferAsync(std::function<void()> call);

    CLocalAnalytics& _service;
    mutable std::mutex _queueLock;
    std::queue<std::function<void()>> _dataWaitingAfterInitialization;
    bool _isInitialized = false;
};

} // namespace Tessaro
