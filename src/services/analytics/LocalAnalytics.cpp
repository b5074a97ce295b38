#include "services/analytics/LocalAnalytics.h"

#include "engine/time/UnixTime.h"
#include "platform/json/Json.h"

namespace Tessaro
{

namespace LocalAnalyticsDetail
{

Platform::CJson ToJson(const OrvaneEngine::CAnalyticsValue& value)
{
    return std::visit([](const auto& held) { return Platform::CJson(held); }, value);
}

Platform::CJson MakeRecord(std::string_view kind)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("time", Platform::CJson(OrvaneEngine::CUnixTime::TimestampInMs()));
    record.Set("kind", Platform::CJson(kind));
    return record;
}

} // namespace LocalAnalyticsDetail

CLocalAnalytics::CLocalAnalytics(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl", MaxFileBytes) {}

Platform::CTask<> CLocalAnalytics::InitializeAsync()
{
    _initialized = true;
    for (const auto& line : _queued)
    {
        _file.Append(line);
    }
    _queued.clear();
    co_return;
}

void CLocalAnalytics::SetUserId(std::string_view userId)
{
    Platform::CJson record = LocalAnalyticsDetail::MakeRecord("userId");
    record.Set("value", Platform::CJson(userId));
    Write(record.Dump());
}

void CLocalAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    Platform::CJson record = LocalAnalyticsDetail::MakeRecord("userProperty");
    record.Set("key", Platform::CJson(key));
    record.Set("value", Platform::CJson(value));
    Write(record.Dump());
}

void CLocalAnalytics::SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters)
{
    if (!_active)
    {
        return;
    }
    Platform::CJson record = LocalAnalyticsDetail::MakeRecord("event");
    record.Set("name", Platform::CJson(eventName));
    Platform::CJson values = Platform::CJson::MakeObject();
    for (const auto& [key, value] : parameters)
    {
        values.Set(key, LocalAnalyticsDetail::ToJson(value));
    }
    record.Set("parameters", std::move(values));
    Write(record.Dump());
}

void CLocalAnalytics::Write(const std::string& line)
{
    if (_initialized)
    {
        _file.Append(line);
    }
    else
    {
        _queued.push_back(line);
    }
}

} // namespace Tessaro
