#include "game/notifications/NotificationsManager.h"

#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "game/messages/UserRequests.h"
#include "game/shell/Time.h"

namespace Morvik
{

CNotificationsManager::CNotificationsManager(OrvaneEngine::IEventBus& eventBus)
{
    eventBus.AddTaskHandler(this, &CNotificationsManager::OnSetNotificationsActive);
    eventBus.AddTaskHandler(this, &CNotificationsManager::OnGetLocalMidnight);
}

void CNotificationsManager::OnSetNotificationsActive(const CSetNotificationsActiveTask& task)
{
    _active = task.SetActive;
}

CGetLocalMidnightResponse CNotificationsManager::OnGetLocalMidnight(const CGetLocalMidnightRequest&)
{
    return CGetLocalMidnightResponse(STime(OrvaneEngine::CUnixTime::GetNextMidnightInMs(OrvaneEngine::CUnixTime::TimestampInMs(), 0)));
}

} // namespace Morvik
