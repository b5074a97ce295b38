/*
 * Registers the top bar's services in the container, some built by it and others taken from the
 * scene. What the scene lacks is skipped without an error, so the set of bindings depends on the
 * scene's content.
 */
#include "game/ui/topbar/TopBarInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/values/entities/EntityConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/User.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/shell/PersistentSprites.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/particles/GenericEventsHolder.h"
#include "game/ui/particles/UiParticleCountProvider.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/UiParticlesRewardsGainedHandler.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/topbar/MorvikViewModel.h"

namespace Morvik
{

using namespace Platform;

void InstallTopBar(CContainer& container, CScene& scene)
{
    container.Bind<CUserAvatarHandler>().To<CUserAvatarHandler>().AsSingle();
    container.Bind<IUiParticleCountProvider>().To<CUiParticleCountProvider>().AsSingle().NonLazy();
    // Optional: without a tooltip in the scene neither type is bound. With one, both types resolve
    // to that same object.
    if (auto* tooltip = FindInScene<CTooltip>(scene))
    {
        container.Bind<OrvaneEngine::ITooltip, CTooltip>().FromInstance(*tooltip);
    }
    auto* manager = FindInScene<CUiParticlesManager>(scene);
    auto* holder = FindInScene<CGenericEventsHolder>(scene);
    // Manager and holder go together: if either is missing, neither is bound and the rewards
    // handler is left out too. CSkipItsTopBarField asks for the manager in its Inject, so a scene
    // with that field needs both objects.
    if (!manager || !holder)
    {
        return;
    }
    container.Bind<CGenericEventsHolder>().FromInstance(*holder);
    container.Bind<CUiParticlesRewardsGainedHandler>().To<CUiParticlesRewardsGainedHandler>().AsSingle().NonLazy();
    container.Bind<CUiParticlesManager>().FromInstance(*manager);
}

void InstallTopBarMainMenu(CContainer& container)
{
    container.Bind<CMorvikViewModel>().To<CMorvikViewModel>().AsSingle().NonLazy();
}

} // namespace Morvik
