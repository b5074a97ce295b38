/*
 * Registers two objects the caller already has, and a colour, under their types.
 */
#include "game/notifications/PlatformNotificationsInstallerExtension.h"

#include "platform/di/Container.h"
#include "game/notifications/MorvikNotificationNameParser.h"
#include "game/notifications/PlatformNotifications.h"

namespace Morvik
{

void CPlatformNotificationsInstallerExtension::Install(Platform::CContainer& container, CPlatformNotifications& notifications,
                                                       CMorvikNotificationNameParser& nameParser, Platform::SColor iconColor)
{
    container.Bind<CPlatformNotifications>().FromInstance(notifications);
    container.Bind<CMorvikNotificationNameParser>().FromInstance(nameParser);
    // The struct gives the colour a type of its own to be asked for by. The lambda captures it by
    // value, so it can run after Install has returned.
    container.Bind<SNotificationIconColor>().FromFactory(
        [iconColor](Platform::CContainer&) { return std::make_unique<SNotificationIconColor>(SNotificationIconColor{iconColor}); });
}

} // namespace Morvik
