#pragma once

#include "platform/core/tasks/Task.h"

#include <string>

namespace OrvaneEngine
{
class IAnalytics;
}

namespace Tessaro
{

/// Records the cloud suite's installation id as the analytics user property "installation_id".
class CFirebaseInstallationHandler final
{
public:
    static constexpr const char* PreferenceKey = "installation_id";

    explicit CFirebaseInstallationHandler(OrvaneEngine::IAnalytics& analytics) : _analytics(analytics) {}

    /// The id is made at random on the first start and kept in the preferences.
    Platform::CTask<> SetInstallationIdAsync();

private:
    OrvaneEngine::IAnalytics& _analytics;
    std::string _installationId;
};

} // namespace Tessaro
