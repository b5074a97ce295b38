#pragma once

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/Format.h"
#include "engine/services/Analytics.h"
#include "engine/services/Crashlytics.h"

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TestSupport
{

/// Analytics that sends nothing and keeps what it was given, in order: each event with its parameters, and each user
/// property with the scheduler's frame it was set on (-1 with no scheduler running).
class CFakeAnalytics final : public OrvaneEngine::IAnalytics
{
public:
    struct SEvent
    {
        std::string Name;
        OrvaneEngine::CAnalyticsParameters Parameters;
    };

    struct SProperty
    {
        std::string Key;
        std::string Value;
        std::int64_t Frame;
    };

    Platform::CTask<> InitializeAsync() override { co_return; }
    void SetActiveAnalytics(bool) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view key, std::string_view value) override
    {
        const auto frame = Platform::CScheduler::HasCurrent() ? Platform::CScheduler::Current().Frame() : std::int64_t{-1};
        Properties.push_back({std::string(key), std::string(value), frame});
    }
    void SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters) override
    {
        Events.push_back({std::string(eventName), parameters});
    }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : Events)
        {
            names.push_back(event.Name);
        }
        return names;
    }

    /// Each event as one line, its name and then its parameters in order: "screen_view screen_name=Main".
    std::vector<std::string> EventLines() const
    {
        std::vector<std::string> lines;
        for (const auto& [name, parameters] : Events)
        {
            auto& line = lines.emplace_back(name);
            for (const auto& [key, value] : parameters)
            {
                line += " " + key + "=" + std::visit([](const auto& held) { return Platform::ToText(held); }, value);
            }
        }
        return lines;
    }

    /// The last value each property was set to.
    std::map<std::string, std::string> PropertyValues() const
    {
        std::map<std::string, std::string> values;
        for (const auto& property : Properties)
        {
            values[property.Key] = property.Value;
        }
        return values;
    }

    std::vector<SEvent> Events;
    std::vector<SProperty> Properties;
};

/// Crash reports that go nowhere and keep what they were given, in order: the custom keys, the log lines and the
/// messages of the exceptions reported.
class CFakeCrashlytics final : public OrvaneEngine::ICrashlytics
{
public:
    Platform::CTask<> InitializeAsync() override { co_return; }
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view key, std::string_view value) override { Keys.emplace_back(key, value); }
    void Log(std::string_view message) override { Lines.emplace_back(message); }
    void LogException(const std::exception& error) override { Reported.emplace_back(error.what()); }

    /// The last value each custom key was set to.
    std::map<std::string, std::string> KeyValues() const
    {
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : Keys)
        {
            values[key] = value;
        }
        return values;
    }

    std::vector<std::pair<std::string, std::string>> Keys;
    std::vector<std::string> Lines;
    std::vector<std::string> Reported;
};

} // namespace TestSupport
