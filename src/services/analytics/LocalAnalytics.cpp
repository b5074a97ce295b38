/*
 * Turns each call into a JSON object stamped with a time and a kind, adds the call's own fields
 * and appends the dump as a line to one size-capped file. The collection switch is tested in
 * LogEvent alone, so user ids and properties are written even while it is off.
 */
#include "services/analytics/LocalAnalytics.h"

#include "platform/json/Json.h"
#include "engine/time/UnixTime.h"

namespace Tessaro
{

namespace
{

// Shared start of every record; "kind" is what tells events, user ids and user properties apart in
// the common file.
Platform::CJson MakeRecord(std::string_view kind)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("time", Platform::CJson(OrvaneEngine::CUnixTime::TimestampInMs()));
    record.Set("kind", Platform::CJson(kind));
    return record;
}

} // namespace

CLocalAnalytics::CLocalAnalytics(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl", MaxFileBytes) {}

void CLocalAnalytics::LogEvent(std::string_view name, const std::vector<SAnalyticsParameter>& parameters)
{
    if (!_collectionEnabled)
    {
        return;
    }
    Platform::CJson record = MakeRecord("event");
    record.Set("name", Platform::CJson(name));
    Platform::CJson values = Platform::CJson::MakeObject();
    for (const auto& parameter : parameters)
    {
        // The generic lambda is compiled for each type the variant holds, so the JSON value is
        // built from the typed value, not from a text form of it.
        values.Set(parameter.Name, std::visit([](const auto& held) { return Platform::CJson(held); }, parameter.Value));
    }
    record.Set("parameters", std::move(values));
    _file.Append(record.Dump());
}

void CLocalAnalytics::SetUserId(std::string_view userId)
{
    Platform::CJson record = MakeRecord("userId");
    record.Set("value", Platform::CJson(userId));
    _file.Append(record.Dump());
}

void CLocalAnalytics::SetUserProperty(std::string_view key, std::string_view value)
{
    Platform::CJson record = MakeRecord("userProperty");
    record.Set("key", Platform::CJson(key));
    record.Set("value", Platform::CJson(value));
    _file.Append(record.Dump());
}

} // namespace Tessaro
