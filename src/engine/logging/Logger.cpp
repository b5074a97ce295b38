/*
 * Maps the engine's log levels to the platform log's severities, with both LogLevel overloads
 * ending in Write.
 */
#include "engine/logging/Logger.h"

#include "platform/core/Log.h"
#include "engine/logging/OrvaneException.h"

namespace OrvaneEngine
{

void CLogger::LogLevel(ELogLevel level, std::string_view message)
{
    Write(level, message);
}

void CLogger::LogLevel(ELogLevel level, const std::exception& error)
{
    // ExceptionText adds the class name, and for an engine exception its causes, which what()
    // alone would lose.
    Write(level, ExceptionText(error));
}

void CLogger::Write(ELogLevel level, std::string_view text)
{
    switch (level)
    {
    case ELogLevel::Information:
        Platform::CLog::Write(Platform::ELogSeverity::Info, text);
        break;
    case ELogLevel::Warning:
        Platform::CLog::Write(Platform::ELogSeverity::Warning, text);
        break;
    case ELogLevel::Error:
        Platform::CLog::Write(Platform::ELogSeverity::Error, text);
        break;
    default:
        break;
    }
}

} // namespace OrvaneEngine
