#pragma once

#include "platform/core/tasks/Task.h"

#include <exception>
#include <string_view>

namespace OrvaneEngine
{

/// The crash-report service, declared here and implemented by the service layer. Custom keys set before it has
/// initialized are queued and applied once it has; log lines written before that are dropped.
class ICrashlytics
{
public:
    virtual ~ICrashlytics() = default;

    virtual Platform::CTask<> InitializeAsync() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

} // namespace OrvaneEngine
