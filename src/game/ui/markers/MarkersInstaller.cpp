/*
 * Binds the marker services into the container as single instances, created without waiting for a
 * first request.
 */
#include "game/ui/markers/MarkersInstaller.h"

#include "game/ui/markers/UiAgentCollection.h"
#include "game/ui/markers/UiAgentLastHandler.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallMarkers(Platform::CContainer& container)
{
    // Both keys resolve to one shared collection.
    container.Bind<IShowAgentProvider, CUiAgentCollection>().To<CUiAgentCollection>().AsSingle().NonLazy();
    container.Bind<CUiAgentLastHandler>().To<CUiAgentLastHandler>().AsSingle().NonLazy();
}

} // namespace Morvik
