#include "game/ui/loading/LoadingInstaller.h"

#include "game/ui/loading/UiLoadingScreen.h"
#include "game/ui/loading/UiProcessingScreen.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

namespace Detail
{

template <class T>
T& FindScreen(CScene& scene)
{
    for (auto* root : scene.Roots())
    {
        if (auto* found = root->GetComponentInChildren<T>(true))
        {
            return *found;
        }
    }
    throw std::logic_error("the scene " + scene.Name() + " has no " + TypeName<T>());
}

} // namespace Detail

void InstallLoading(CContainer& container, CScene& scene)
{
    container.Bind<ILoadingScreen, CUiLoadingScreen>().FromInstance(Detail::FindScreen<CUiLoadingScreen>(scene));
    container.Bind<CUiProcessingScreen>().FromInstance(Detail::FindScreen<CUiProcessingScreen>(scene));
}

} // namespace Morvik
