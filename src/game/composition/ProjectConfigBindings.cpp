// The project installer's bindings of the configs: the resource and balance tables, the level scripts, the features'
// and the store's configs.

#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "data/features/chestroom/ChestRoomConfig.h"
#include "data/features/contracts/ContractsConfig.h"
#include "data/features/design/SurveyConfig.h"
#include "data/features/diorama/DioramaConfig.h"
#include "data/features/luckywheels/LuckyWheelsConfig.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "data/values/store/ShopSpecialOffersConfig.h"
#include "game/composition/ProjectInstaller.h"
#include "game/composition/ProjectServices.h"
#include "game/pools/ItemTemplatePool.h"

namespace Morvik
{

// Objects the project services already hold are bound with FromInstance; the other configs are
// bound as singles that the container makes. `_services` is dereferenced at once, so it must be
// set before this runs.
void CProjectInstaller::InstallConfigs(Platform::CContainer& container)
{
    auto& services = *_services;
    container.Bind<CResourceConfigs>().FromInstance(services.Resources);
    // The one Replacements member is bound under this type and, below, under its base, so code
    // asking for either works with the same replacements.
    container.Bind<CWeaponReplacementsConfig>().FromInstance(services.Replacements);
    // The mission items' default templates: the shipped missions place none yet, so the list starts empty.
    container.Bind<CDefaultItemTemplatesConfig>().AsSingle();
    container.Bind<CWeaponReplacementsConfigBase>().FromInstance(services.Replacements);
    // The server and debug configs are reached through a dereference, so both must exist by now.
    container.Bind<CServerConfig>().FromInstance(*services.ServerConfig);
    container.Bind<CDebugConfig>().FromInstance(*services.DebugConfig);
    services.Tables.BindTo(container);
    container.Bind<ServerData::CMissionVariants>().FromInstance(services.MissionVariants);
    container.Bind<ServerData::CScopeZoomConfig>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CScopeZoomConfig>(); })
        .AsSingle();
    // Bound under the base type, so consumers ask for CChestRoomConfigBase while the factory picks
    // the concrete class. It ignores the container because the config is built without arguments.
    // Contracts and diorama follow the same pattern.
    container.Bind<ServerData::CChestRoomConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CChestRoomConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CContractsConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CContractsConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CDioramaConfigBase>()
        .FromFactory([](Platform::CContainer&) { return std::make_unique<ServerData::CDioramaConfig>(); })
        .AsSingle();
    container.Bind<ServerData::CCharactersConfigBase>().FromInstance(services.Characters);
    container.Bind<ServerData::CCharactersConfig>().FromInstance(services.Characters);
    container.Bind<ServerData::CShopSpecialOffersConfig>().AsSingle();
    container.Bind<ServerData::CBubbleOfferConfig>().AsSingle();
    // One binding lists both the concrete and the base type, so a lookup by either leads to the
    // same single object.
    container.Bind<ServerData::CLuckyWheelsConfig, ServerData::CLuckyWheelsBaseConfig>().To<ServerData::CLuckyWheelsConfig>().AsSingle();
    container.Bind<ServerData::CSurveyConfig>().AsSingle();
}

} // namespace Morvik
