/*
 * Routes messages and exceptions by level, with the same rule in both overloads.
 */
#include "game/shell/LoggerDecorator.h"

#include "platform/core/Log.h"
#include "engine/build/Platform.h"

namespace Morvik
{

void CLoggerDecorator::LogLevel(OrvaneEngine::ELogLevel level, std::string_view message)
{
    if (level == OrvaneEngine::ELogLevel::Debug)
    {
        if (OrvaneEngine::CPlatform::IsEditor)
        {
            // Passed as an argument, so braces in the message are not read as format fields.
            Platform::LogInfo("{}", message);
        }
        // Returns outside the editor too, so Debug never reaches the wrapped logger.
        return;
    }
    _logger->LogLevel(level, message);
}

void CLoggerDecorator::LogLevel(OrvaneEngine::ELogLevel level, const std::exception& error)
{
    if (level == OrvaneEngine::ELogLevel::Debug)
    {
        if (OrvaneEngine::CPlatform::IsEditor)
        {
            Platform::LogInfo("{}", error.what());
        }
        return;
    }
    _logger->LogLevel(level, error);
}

} // namespace Morvik
