/*
 * Checks events and passes them to the analytics service, or queues them while the cloud suite is
 * not available. InitializeAsync waits for the suite, requests collection and then empties the
 * queue. The collection switch and user properties take another path: each waits for the suite in
 * its own DeferAsync task. The queue is shared between senders and the draining loop, so it is
 * touched only under its lock. In debug builds events are checked but neither delivered nor
 * queued.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/build/Platform.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/cloud/FirebaseInitialization.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Tessaro
{

using OrvaneEngine::CAnalyticsParameters;
using OrvaneEngine::CAnalyticsValue;

namespace
{

// Any status but Available counts as not started, so events go on being queued.
bool SuiteStarted()
{
    return CFirebaseInitialization::Status() == EDependencyStatus::Available;
}

// The service's parameter has no boolean type, so a bool travels as the text "True" or "False";
// the other types pass unchanged.
SAnalyticsParameter ToServiceParameter(const std::string& name, const CAnalyticsValue& value)
{
    struct SVisitor
    {
        const std::string& Name;
        SAnalyticsParameter operator()(std::int64_t held) const { return {Name, held}; }
        SAnalyticsParameter operator()(double held) const { return {Name, held}; }
        SAnalyticsParameter operator()(const std::string& held) const { return {Name, held}; }
        SAnalyticsParameter operator()(bool held) const { return {Name, std::string(held ? "True" : "False")}; }
    };
    return std::visit(SVisitor{name}, value);
}

} // namespace

Platform::CTask<> CFirebaseAnalytics::InitializeAsync()
{
    if (_isInitialized)
    {
        co_return;
    }
    // Set before the wait, so that a second call meanwhile completes at once.
    _isInitialized = true;
    co_await CFirebaseInitialization::InitializeAsync();
    SetActiveAnalytics(true);
    // Takes one call at a time and runs it after the lock is released. Senders are not held up by
    // a delivery, and a call that came back to the queue would not deadlock on the non-recursive
    // mutex. Events queued while the loop runs are picked up too.
    for (;;)
    {
        std::function<void()> call;
        {
            std::lock_guard lock(_queueLock);
            if (_dataWaitingAfterInitialization.empty())
            {
                break;
            }
            call = std::move(_dataWaitingAfterInitialization.front());
            _dataWaitingAfterInitialization.pop();
        }
        call();
    }
}

// The callable is taken by value, so it lives in the coroutine's frame across the wait. If the
// suite's start throws, the error is logged and the call is never run.
Platform::CTask<> CFirebaseAnalytics::DeferAsync(std::function<void()> call)
{
    try
    {
        co_await CFirebaseInitialization::InitializeAsync();
    }
    catch (const std::exception& error)
    {
        Platform::LogError("Analytics call dropped: {}", error.what());
        co_return;
    }
    call();
}

void CFirebaseAnalytics::SetActiveAnalytics(bool active)
{
    DeferAsync([this, active] { _service.SetAnalyticsCollectionEnabled(active); }).Forget();
}

void CFirebaseAnalytics::SetUserId(std::string_view userId)
{
    _service.SetUserId(userId);
    SetUserProperty("user_aid", userId);
}

void CFirebaseAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    // The lambda owns copies of both strings, because the caller's views may be gone by the time
    // the suite has started.
    DeferAsync([this, key = std::string(key), value = std::string(value)] { _service.SetUserProperty(key, value); }).Forget();
}

// Only reports: the name is neither changed nor rejected. Length counts UTF-16 units, so 40 passes
// and 41 is logged. The character check runs in debug builds alone.
void CFirebaseAnalytics::CheckName(std::string_view name)
{
    const std::size_t length = Platform::Utf16Length(name);
    if (length > MaxNameLength)
    {
        Platform::LogError("Analytics event name has length {} but the maximum is {}", length, MaxNameLength);
    }
    if constexpr (OrvaneEngine::CPlatform::IsDebug)
    {
        // The cast to unsigned char is required, since isalnum is undefined for negative values,
        // which bytes of non-ASCII text can be.
        const bool plain = std::ranges::all_of(name, [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (!plain)
        {
            Platform::LogError("Analytics event name {} may contain only '_' or alphanumeric characters", name);
        }
    }
}

// Returns a copy in which only overlong texts differ. Surplus parameters are logged but kept: 26
// go in and 26 come out. A text of 100 UTF-16 units stays whole, while one of 101 is cut to at
// most 99; release builds cut without logging.
CAnalyticsParameters CFirebaseAnalytics::CheckedParameters(const CAnalyticsParameters& parameters)
{
    if (parameters.Size() > MaxParameters)
    {
        Platform::LogError("Analytics event has {} parameters - the maximum is {}", parameters.Size(), MaxParameters);
    }
    CAnalyticsParameters checked = parameters;
    for (auto& [key, value] : checked)
    {
        CheckName(key);
        auto* text = std::get_if<std::string>(&value);
        if (text == nullptr || Platform::Utf16Length(*text) <= MaxTextValueLength)
        {
            continue;
        }
        if constexpr (OrvaneEngine::CPlatform::IsDebug)
        {
            Platform::LogError("Analytics event parameter {} has value {} longer than {}", key, *text, MaxTextValueLength);
        }
        *text = std::string(Platform::Utf16Prefix(*text, MaxTextValueLength - 1));
    }
    return checked;
}

void CFirebaseAnalytics::SendData(std::string_view eventName, const CAnalyticsParameters& parameters)
{
    CheckName(eventName);
    // The checked copy is what travels: the caller's map may be reused for the next event.
    CAnalyticsParameters checked = CheckedParameters(parameters);
    if constexpr (OrvaneEngine::CPlatform::IsDebug)
    {
        return;
    }
    if (SuiteStarted())
    {
        Deliver(eventName, checked);
        return;
    }
    std::lock_guard lock(_queueLock);
    _dataWaitingAfterInitialization.push([this, name = std::string(eventName), held = std::move(checked)] { Deliver(name, held); });
}

void CFirebaseAnalytics::Deliver(std::string_view eventName, const CAnalyticsParameters& parameters)
{
    std::vector<SAnalyticsParameter> typed;
    typed.reserve(parameters.Size());
    for (const auto& [key, value] : parameters)
    {
        typed.push_back(ToServiceParameter(key, value));
    }
    _service.LogEvent(eventName, typed);
}

std::size_t CFirebaseAnalytics::QueuedEvents() const
{
    std::lock_guard lock(_queueLock);
    return _dataWaitingAfterInitialization.size();
}

} // namespace Tessaro
