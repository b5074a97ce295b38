#pragma once

#include "platform/ui/Color.h"

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CMorvikNotificationNameParser;
class CPlatformNotifications;

/// Binds the phone's local notifications: the component that schedules them, the parser of their names and the colour
/// of their small icon.
class CPlatformNotificationsInstallerExtension final
{
public:
    CPlatformNotificationsInstallerExtension() = delete;

    static void Install(Platform::CContainer& container, CPlatformNotifications& notifications, CMorvikNotificationNameParser& nameParser,
                        Platform::SColor iconColor);
};

/// The colour of the notifications' small icon.
struct SNotificationIconColor
{
    Platform::SColor Color;
};

} // namespace Morvik
