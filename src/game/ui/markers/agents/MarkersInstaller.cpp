/*
 * Binds the marker collection and the last-marker watch as single instances made up front, so
 * their constructors subscribe to the event bus without anyone asking for them.
 */
#include "game/ui/markers/agents/MarkersInstaller.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "game/ui/markers/agents/UiAgentCollection.h"
#include "game/ui/markers/agents/UiAgentLastHandler.h"

namespace Morvik
{

void InstallMarkers(Platform::CContainer& container)
{
    container.Bind<IShowAgentProvider, CUiAgentCollection>().To<CUiAgentCollection>().AsSingle().NonLazy();
    container.Bind<CUiAgentLastHandler>().To<CUiAgentLastHandler>().AsSingle().NonLazy();
}

} // namespace Morvik
