#include "services/crash/LocalCrashlytics.h"

#include "engine/time/UnixTime.h"
#include "platform/json/Json.h"

namespace Tessaro
{

CLocalCrashlytics::CLocalCrashlytics(const std::filesystem::path& dataFolder) : _file(dataFolder / "crashes.jsonl", MaxFileBytes) {}

Platform::CTask<> CLocalCrashlytics::InitializeAsync()
{
    _initialized = true;
    for (auto& [key, value] : _queuedKeys)
    {
        _keys.Insert(key, value);
    }
    _queuedKeys.clear();
    co_return;
}

void CLocalCrashlytics::SetCustomKey(std::string_view key, std::string_view value)
{
    if (_initialized)
    {
        _keys.Insert(std::string(key), std::string(value));
    }
    else
    {
        _queuedKeys.emplace_back(key, value);
    }
}

void CLocalCrashlytics::Log(std::string_view message)
{
    if (!_initialized)
    {
        return;
    }
    if (_logLines.size() == KeptLogLines)
    {
        _logLines.erase(_logLines.begin());
    }
    _logLines.emplace_back(message);
}

void CLocalCrashlytics::LogException(const std::exception& error)
{
    Platform::CJson record = Platform::CJson::MakeObject();
    record.Set("time", Platform::CJson(OrvaneEngine::CUnixTime::TimestampInMs()));
    record.Set("userId", Platform::CJson(_userId));
    record.Set("exception", Platform::CJson(std::string_view(error.what())));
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
    _file.Append(record.Dump());
}

} // namespace Tessaro
