#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/tasks/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace OrvaneEngine
{

/// One parameter of an analytics event.
using CAnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;
/// An event's parameters, in the order they were added.
using CAnalyticsParameters = Platform::COrderedMap<std::string, CAnalyticsValue>;

/// The analytics service, declared here and implemented by the service layer. Events sent before the service has
/// initialized are queued, each with its own copy of the parameters, and sent in order once it has; nothing is raised
/// to the caller. User properties are set once the service is initialized.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    virtual Platform::CTask<> InitializeAsync() = 0;
    virtual void SetActiveAnalytics(bool active) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SendData(std::string_view eventName, const CAnalyticsParameters& parameters) = 0;
};

} // namespace OrvaneEngine
