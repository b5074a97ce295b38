#include "services/cloud/FirebaseInitialization.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace Tessaro
{

namespace
{

struct SGate
{
    bool IsInitialized = false;
    bool IsInitializationRunning = false;
};

SGate CloudSuite;
SGate EngineServices;
std::optional<EDependencyStatus> LastStatus;

/// Gives true when this call is to run the attempt itself; false when the gate is open or another attempt ended.
Platform::CTask<bool> Enter(SGate& gate)
{
    if (gate.IsInitialized)
    {
        co_return false;
    }
    if (gate.IsInitializationRunning)
    {
        co_await Platform::Until([&gate] { return !gate.IsInitializationRunning; });
        co_return false;
    }
    gate.IsInitializationRunning = true;
    co_return true;
}

} // namespace

Platform::CTask<> CFirebaseInitialization::InitializeAsync()
{
    if (!co_await Enter(CloudSuite))
    {
        co_return;
    }
    EDependencyStatus status{};
    try
    {
        status = co_await CLocalCloudSuite::CheckAndFixDependenciesAsync();
    }
    catch (...)
    {
        CloudSuite.IsInitializationRunning = false;
        throw;
    }
    LastStatus = status;
    if (status != EDependencyStatus::Available)
    {
        CloudSuite.IsInitializationRunning = false;
        throw std::runtime_error(Platform::Format("Firebase init failed with {0}", Platform::EnumName(status)));
    }
    CloudSuite = {true, false};
}

std::optional<EDependencyStatus> CFirebaseInitialization::Status()
{
    return LastStatus;
}

void CFirebaseInitialization::Clear()
{
    LastStatus.reset();
    CloudSuite = {};
}

Platform::CTask<> CEngineServicesInitialization::InitializeAsync()
{
    if (!co_await Enter(EngineServices))
    {
        co_return;
    }
    // The vendor's online services need nothing on this machine: their start-up takes one frame and succeeds.
    try
    {
        co_await Platform::NextFrame();
    }
    catch (...)
    {
        EngineServices.IsInitializationRunning = false;
        throw;
    }
    EngineServices = {true, false};
}

void CEngineServicesInitialization::Clear()
{
    EngineServices = {};
}

} // namespace Tessaro
