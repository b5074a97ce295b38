#include "game/ui/mainmenu/MainMenuInstaller.h"

#include "platform/di/Container.h"
#include "platform/scene/SceneQueries.h"
#include "engine/events/EventBus.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/campaign/CampaignLocationChoice.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/markers/badges/MarkersFactory.h"
#include "game/ui/markers/badges/UiMarkersManager.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"
#include "game/ui/subscription/SubscriptionOfferMenuTrigger.h"

#include <typeinfo>

namespace Morvik
{

void InstallMainMenu(Platform::CContainer& container, Platform::CScene& scene)
{
    if (auto* factory = Platform::FindInScene<CMarkersFactory>(scene))
    {
        container.Bind<IMarkersFactory>().FromInstance(*factory);
        container.Bind<IMarkersManager, CUiMarkersManager>().To<CUiMarkersManager>().AsSingle();
    }
    // Both subscription triggers live as long as the base scene: the offer follows the mission the try-gun menu
    // started, after two changes of game mode. A scene without the start-up queue offers nothing.
    container.Bind<CSubscriptionTryGunMenuTriggerController>().AsSingle().NonLazy();
    if (container.HasBinding(typeid(ILazyStartupQueue)))
    {
        container.Bind<CSubscriptionOfferMenuTrigger>().AsSingle().NonLazy();
    }
    container.Bind<CLuckyWheelMenuTrigger>().AsSingle();
    // The map's badge asks whether a rifle can be bought in the chapter; the mission scenes take this one too.
    if (!container.HasBinding(typeid(CWeaponPropagationHelper)))
    {
        container.Bind<CWeaponPropagationHelper>().AsSingle();
    }
    container.Bind<CPlayMissionHandler>().AsSingle().NonLazy();
    container.Bind<CCampaignLocationChoiceFlowHandler>().AsSingle().NonLazy();
}

} // namespace Morvik
