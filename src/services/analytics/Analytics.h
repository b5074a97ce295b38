#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Tessaro
{

/// One analytics parameter: a whole or fractional number, or anything else as its text.
using SAnalyticsValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;

/// An event's parameters, in the order they were added.
using CAnalyticsParameters = Platform::COrderedMap<std::string, SAnalyticsValue>;

/// The one analytics service of the game: events with named parameters, user properties, the user id and
/// the switch for data collection. A sink copies what it is given, so a caller may reuse its parameters.
// PENDING: the sinks that deliver these calls are still to come.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual Platform::CTask<> InitializeAsync() = 0;
    virtual void SetActiveAnalytics(bool isActive) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SendData(std::string_view eventName, const CAnalyticsParameters& eventData) = 0;
};

} // namespace Tessaro
