/*
 * Keeps a single on/off flag in step with the tasks sent over the event bus; until the first task
 * arrives the flag is on.
 */
#include "game/notifications/NotificationsManager.h"

#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "game/messages/account/Time.h"
#include "game/messages/account/UserRequests.h"

namespace Morvik
{

CNotificationsManager::CNotificationsManager(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.AddTaskHandler(this, &CNotificationsManager::OnSetNotificationsActive);
}

void CNotificationsManager::OnSetNotificationsActive(const CSetNotificationsActiveTask& task)
{
    _active = task.SetActive;
}

} // namespace Morvik
