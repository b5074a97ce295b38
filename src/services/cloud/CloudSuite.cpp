#include "services/cloud/CloudSuite.h"

namespace Tessaro
{

namespace
{

EDependencyStatus NextStatus = EDependencyStatus::Available;
int Checks = 0;

} // namespace

Platform::CTask<EDependencyStatus> CLocalCloudSuite::CheckAndFixDependenciesAsync()
{
    ++Checks;
    // The check takes a frame, as it does on a phone, so that callers of one frame meet one check under way.
    co_await Platform::NextFrame();
    co_return NextStatus;
}

int CLocalCloudSuite::DependencyChecks()
{
    return Checks;
}

void CLocalCloudSuite::SetDependencyStatus(EDependencyStatus status)
{
    NextStatus = status;
}

OrvaneEngine::CEvent<std::string>& CLocalCloudSuite::TokenReceived()
{
    static OrvaneEngine::CEvent<std::string> event("TokenReceived");
    return event;
}

OrvaneEngine::CEvent<std::string>& CLocalCloudSuite::MessageReceived()
{
    static OrvaneEngine::CEvent<std::string> event("MessageReceived");
    return event;
}

} // namespace Tessaro
