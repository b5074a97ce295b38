#pragma once

#include "platform/core/tasks/Task.h"
#include "services/cloud/CloudSuite.h"

#include <optional>

namespace Tessaro
{

/// Starts the cloud suite once per process, however many features ask for it at once during the boot. The caller
/// whose attempt fails gets the failure; callers that only waited for it go on and find the suite unstarted.
class CFirebaseInitialization final
{
public:
    static Platform::CTask<> InitializeAsync();
    /// The last attempt's answer; nothing before one has ended.
    static std::optional<EDependencyStatus> Status();
    /// Forgets every attempt, so that the next call starts a new one.
    static void Clear();
};

/// The same gate for the online services of the engine's vendor, which purchasing waits for.
class CEngineServicesInitialization final
{
public:
    static Platform::CTask<> InitializeAsync();
    static void Clear();
};

} // namespace Tessaro
