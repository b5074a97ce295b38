#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Platform
{

enum class ELogSeverity
{
    Debug,
    Info,
    Warning,
    Error
};

/// The process's one log. Lines go to standard error; errors are also counted, so the driver can fail a run.
class CLog final
{
public:
    static void Write(ELogSeverity severity, std::string_view message);
    static int ErrorCount();
    /// Lets a test or the driver see every line as well (nothing by default).
    static void SetListener(std::function<void(ELogSeverity, std::string_view)> listener);
    /// Sends every line to the sink too, on whatever thread writes it, until it is removed; gives its id.
    static int AddSink(std::function<void(ELogSeverity, std::string_view)> sink);
    static void RemoveSink(int id);
    static void SetMinimumSeverity(ELogSeverity severity);
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args)
{
    CLog::Write(ELogSeverity::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    CLog::Write(ELogSeverity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    CLog::Write(ELogSeverity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    CLog::Write(ELogSeverity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception in flight, for catch blocks that must let a loop go on.
void LogCurrentException(std::string_view context);

} // namespace Platform
