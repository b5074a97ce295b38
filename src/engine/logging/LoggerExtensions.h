#pragma once

#include "engine/logging/Logger.h"

#include <exception>
#include <string_view>

/// The helpers through which everything logs, so that call sites never name a level.
namespace OrvaneEngine::Logger
{

inline void LogInfo(ILogger& logger, std::string_view message)
{
    logger.LogLevel(ELogLevel::Information, message);
}
inline void LogWarning(ILogger& logger, std::string_view message)
{
    logger.LogLevel(ELogLevel::Warning, message);
}
inline void LogError(ILogger& logger, std::string_view message)
{
    logger.LogLevel(ELogLevel::Error, message);
}
inline void LogError(ILogger& logger, const std::exception& error)
{
    logger.LogLevel(ELogLevel::Error, error);
}

} // namespace OrvaneEngine::Logger
