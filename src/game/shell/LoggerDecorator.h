#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/logging/Logger.h"

#include <memory>

namespace Morvik
{

/// The game's one shared logger: passes every level but Debug to the engine-log logger, and writes Debug only in the
/// editor, which a built game never is.
class CLoggerDecorator final : public OrvaneEngine::ILogger
{
public:
    CLoggerDecorator() : _owned(std::make_unique<OrvaneEngine::CLogger>()), _logger(_owned.get()) {}

    void LogLevel(OrvaneEngine::ELogLevel level, std::string_view message) override;
    void LogLevel(OrvaneEngine::ELogLevel level, const std::exception& error) override;
    /// Replaces the logger it passes to; the game never calls it.
    void Decorate(OrvaneEngine::ILogger& inner) override { _logger = &inner; }

private:
    std::unique_ptr<OrvaneEngine::ILogger> _owned;
    Platform::CServiceRef<OrvaneEngine::ILogger> _logger;
};

} // namespace Morvik
