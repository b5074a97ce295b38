#pragma once

#include "platform/core/DeviceClock.h"
#include "platform/core/OrderedMap.h"
#include "engine/services/Analytics.h"

#include <chrono>
#include <memory>
#include <string>

namespace Tessaro
{

/// Debug builds' analytics: every call is written to the log, with the user properties set so far, before it goes
/// on to the wrapped sink (when there is one).
class CAnalyticsToConsole final : public OrvaneEngine::IAnalytics
{
public:
    explicit CAnalyticsToConsole(std::unique_ptr<OrvaneEngine::IAnalytics> decorable);

    Platform::CTask<> InitializeAsync() override;
    void SetActiveAnalytics(bool active) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters) override;

    /// The line that SendData writes after "Analytics | ".
    std::string DescribeEvent(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters);

private:
    std::unique_ptr<OrvaneEngine::IAnalytics> _decorable;
    std::string _stringBuilder;
    Platform::COrderedMap<std::string, std::string> _userParams;
    /// On the device clock, which the driver steps, as every time the game reads.
    std::chrono::system_clock::time_point _startTime = Platform::CDeviceClock::Now();
};

} // namespace Tessaro
