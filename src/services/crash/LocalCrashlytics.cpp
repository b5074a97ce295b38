/*
 * Collects the user id, the custom keys and a short trail of log lines, and copies them all into
 * each non-fatal report. RecordNonFatal builds one JSON object and appends it as a line to the
 * file. One mutex guards the collected state, so setters, readers and reports may come from
 * different threads.
 */
#include "services/crash/LocalCrashlytics.h"

#include "platform/json/Json.h"
#include "engine/time/UnixTime.h"

namespace Tessaro
{

CLocalCrashReports::CLocalCrashReports(const std::filesystem::path& dataFolder) : _file(dataFolder / "crashes.jsonl", MaxFileBytes) {}

void CLocalCrashReports::SetUserId(std::string_view userId)
{
    std::lock_guard lock(_lock);
    _userId = userId;
}

void CLocalCrashReports::SetCustomKey(std::string_view key, std::string_view value)
{
    std::lock_guard lock(_lock);
    _keys.Insert(std::string(key), std::string(value));
}

void CLocalCrashReports::Log(std::string_view message)
{
    std::lock_guard lock(_lock);
    // Makes room before adding: with 32 lines kept, the 33rd pushes out the first, so the size
    // never passes KeptLogLines.
    if (_logLines.size() == KeptLogLines)
    {
        _logLines.erase(_logLines.begin());
    }
    _logLines.emplace_back(message);
}

std::vector<std::string> CLocalCrashReports::Trail() const
{
    std::lock_guard lock(_lock);
    // A copy, which the caller can walk through while other threads go on logging.
    return {_logLines.begin(), _logLines.end()};
}

void CLocalCrashReports::RecordNonFatal(ECrashReportKind kind, std::string_view message, std::string_view stackTrace)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("time", Platform::CJson(OrvaneEngine::CUnixTime::TimestampInMs()));
    record.Set("kind", Platform::CJson(Platform::EnumName(kind)));
    record.Set("message", Platform::CJson(message));
    // Left out when empty, so a reader of the file must not expect the field in every record.
    if (!stackTrace.empty())
    {
        record.Set("stackTrace", Platform::CJson(stackTrace));
    }
    {
        // One lock spans all three parts, so the report shows them as they stood at a single
        // moment. The file is written after it is released.
        std::lock_guard lock(_lock);
        record.Set("userId", Platform::CJson(_userId));
        Platform::CJson keys = Platform::CJson::MakeObject();
        for (const auto& [key, value] : _keys)
        {
            keys.Set(key, Platform::CJson(value));
        }
        record.Set("keys", std::move(keys));
        Platform::CJson log = Platform::CJson::MakeArray();
        for (const auto& line : _logLines)
        {
            log.PushBack(Platform::CJson(line));
        }
        record.Set("log", std::move(log));
    }
    _file.Append(record.Dump());
}

Platform::COrderedMap<std::string, std::string> CLocalCrashReports::CustomKeys() const
{
    std::lock_guard lock(_lock);
    return _keys;
}

} // namespace Tessaro
