#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <exception>
#include <string_view>

namespace OrvaneEngine
{

enum class ELogLevel : std::int32_t
{
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    None = 6,
};
ENUM_NAMES(ELogLevel, Trace, Debug, Information, Warning, Error, Critical, None)

/// The engine library's logging contract. Call sites use the LogInfo, LogWarning and LogError helpers, never a level.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void LogLevel(ELogLevel level, std::string_view message) = 0;
    virtual void LogLevel(ELogLevel level, const std::exception& error) = 0;
    /// Hands a decorating logger the logger it forwards to.
    virtual void Decorate(ILogger& inner) = 0;
};

/// Writes to the process log: Information as a plain line, Warning as a warning and Error as an error.
/// The other levels, Critical included, write nothing; the text goes out as it is, with no prefix of its own.
class CLogger final : public ILogger
{
public:
    void LogLevel(ELogLevel level, std::string_view message) override;
    void LogLevel(ELogLevel level, const std::exception& error) override;
    void Decorate(ILogger&) override {}

private:
    static void Write(ELogLevel level, std::string_view text);
};

} // namespace OrvaneEngine
