#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/Event.h"

#include <string>

namespace Tessaro
{

/// Whether the cloud suite can run on this device, as its start-up check answers.
enum class EDependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
ENUM_NAMES(EDependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
           UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther)

/// The cloud suite as this machine has it: its start-up check, which finds everything it needs, and the events of its
/// push messaging, which nothing raises here since no push service reaches a desktop.
class CLocalCloudSuite final
{
public:
    static Platform::CTask<EDependencyStatus> CheckAndFixDependenciesAsync();
    /// How many start-up checks have run in this process.
    static int DependencyChecks();
    /// What the next checks answer, for a device that lacks what the suite needs.
    static void SetDependencyStatus(EDependencyStatus status);

    /// A new registration token for push messages.
    static OrvaneEngine::CEvent<std::string>& TokenReceived();
    /// A push message, carrying its sender.
    static OrvaneEngine::CEvent<std::string>& MessageReceived();
};

} // namespace Tessaro
