/*
 * Decorates another analytics sink, which may be null, and passes each call on to it. User ids and
 * events are also logged; user properties are kept in a map and listed below each later event.
 * Event text is built in one member buffer, so calls that describe events must not overlap.
 */
#include "services/analytics/AnalyticsToConsole.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/math/Math.h"

namespace Tessaro
{

namespace
{

// The visitor needs one overload for each type the value can hold; a type added to the variant
// must get its own here.
std::string ValueText(const OrvaneEngine::CAnalyticsValue& value)
{
    struct SVisitor
    {
        std::string operator()(const std::string& held) const { return held; }
        std::string operator()(std::int64_t held) const { return std::to_string(held); }
        std::string operator()(double held) const { return Platform::ToText(held); }
        std::string operator()(bool held) const { return held ? "True" : "False"; }
    };
    return std::visit(SVisitor{}, value);
}

} // namespace

CAnalyticsToConsole::CAnalyticsToConsole(std::unique_ptr<OrvaneEngine::IAnalytics> decorable) : _decorable(std::move(decorable)) {}

Platform::CTask<> CAnalyticsToConsole::InitializeAsync()
{
    if (_decorable)
    {
        co_await _decorable->InitializeAsync();
    }
}

void CAnalyticsToConsole::SetActiveAnalytics(bool active)
{
    if (_decorable)
    {
        _decorable->SetActiveAnalytics(active);
    }
}

void CAnalyticsToConsole::SetUserId(std::string_view userId)
{
    Platform::LogInfo("Analytics | UserId {}", userId);
    if (_decorable)
    {
        _decorable->SetUserId(userId);
    }
}

// Writes no log line itself: the pair is stored and shows up in the text of later events.
void CAnalyticsToConsole::SetUserProperty(std::string_view key, std::string_view value)
{
    if (_decorable)
    {
        _decorable->SetUserProperty(key, value);
    }
    _userParams.Insert(std::string(key), std::string(value));
}

// Clears the shared buffer, fills it and returns a copy, so the result outlives the next call. An
// event "win" with level 3 begins "win | level - 3 |  | time:", the doubled bar coming from the
// separator after the last parameter. The time is in seconds since this object was built.
std::string CAnalyticsToConsole::DescribeEvent(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters)
{
    _stringBuilder.clear();
    _stringBuilder += eventName;
    _stringBuilder += " | ";
    for (const auto& [key, value] : parameters)
    {
        _stringBuilder += key;
        _stringBuilder += " - ";
        _stringBuilder += ValueText(value);
        _stringBuilder += " | ";
    }
    const double seconds = std::chrono::duration<double>(Platform::CDeviceClock::Now() - _startTime).count();
    _stringBuilder += Platform::Format(" | time:{0}", OrvaneEngine::CMath::Round(seconds, 2));
    _stringBuilder += "\nuser properties : ";
    for (const auto& [key, value] : _userParams)
    {
        _stringBuilder += key;
        _stringBuilder += " - ";
        _stringBuilder += value;
        _stringBuilder += " | ";
    }
    return _stringBuilder;
}

void CAnalyticsToConsole::SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters)
{
    // Logged before forwarding, so the line is there whatever the wrapped sink does with the
    // event.
    Platform::LogInfo("Analytics | {}", DescribeEvent(eventName, parameters));
    if (_decorable)
    {
        _decorable->SendData(eventName, parameters);
    }
}

} // namespace Tessaro
