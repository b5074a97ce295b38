/*
 * Both screens are components already placed in the scene and bound as existing instances, so the
 * container builds neither and the scene must hold them before this runs.
 */
#include "game/ui/loading/LoadingInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"
#include "engine/events/EventBus.h"
#include "game/ui/loading/UiLoadingScreen.h"
#include "game/ui/loading/UiProcessingScreen.h"

namespace Morvik
{

using namespace Platform;

void InstallLoading(CContainer& container, CScene& scene)
{
    container.Bind<ILoadingScreen, CUiLoadingScreen>().FromInstance(RequireInScene<CUiLoadingScreen>(scene));
    container.Bind<CUiProcessingScreen>().FromInstance(RequireInScene<CUiProcessingScreen>(scene));
}

} // namespace Morvik
