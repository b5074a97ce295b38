/*
 * Sends the reset signal before calling the derived class's LoadBaseScene, so listeners are told
 * before loading starts.
 */
#include "engine/reset/RestartGameHandler.h"

#include "engine/events/EventBus.h"
#include "engine/reset/ResetGameSignal.h"

namespace OrvaneEngine
{

// Held by reference, so the bus must outlive the handler.
CBaseRestartGameHandler::CBaseRestartGameHandler(IEventBus& eventBus) : _eventBus(eventBus) {}

void CBaseRestartGameHandler::RestartGame(std::shared_ptr<const IRestartGameContext> context)
{
    _eventBus.Send(CResetGameSignal(std::move(context)));
    LoadBaseScene();
}

} // namespace OrvaneEngine
