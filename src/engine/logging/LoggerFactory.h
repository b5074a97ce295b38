#pragma once

#include "engine/logging/Logger.h"

#include <string_view>
#include <typeinfo>

namespace OrvaneEngine
{

class ILoggerFactory
{
public:
    virtual ~ILoggerFactory() = default;

    virtual ILogger& GetLogger(std::string_view key) = 0;
    virtual ILogger& GetLogger(const std::type_info& type) = 0;
};

/// Hands out its one logger for every key and type: there are no per-key loggers and no prefixes.
class CLoggerFactory final : public ILoggerFactory
{
public:
    ILogger& GetLogger(std::string_view) override { return _logger; }
    ILogger& GetLogger(const std::type_info&) override { return _logger; }

private:
    CLogger _logger;
};

} // namespace OrvaneEngine
