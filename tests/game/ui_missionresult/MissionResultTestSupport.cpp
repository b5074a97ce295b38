#include "MissionResultTestSupport.h"

#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "engine/audio/IAudioManager.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/translation/ITranslation.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/missionresult/MissionResultInstall.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include "support/ContentFolder.h"
#include "support/game/PlayerWorld.h"
#include <filesystem>

namespace ResultTests
{

SResultServices* SResultServices::Current = nullptr;

REGISTER_COMPONENT(CResultProjectInstaller);
REGISTER_COMPONENT(CResultSceneInstaller);

using TestSupport::ContentFolder;

CTask<> CTestGameLoader::LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen)
{
    Loaded.push_back(gameModeData->Id());
    WithLoadingScreen.push_back(showLoadingScreen);
    auto old = Modes->Current;
    Bus->Send(CGameModeDeactivatedSignal(old, gameModeData->Id()));
    Modes->Current = gameModeData;
    co_return;
}

CResourceConfigs& PlayStyleConfigs()
{
    static CResourceConfigs configs = []
    {
        CResourceConfigs made;
        for (int id = 1; id <= static_cast<int>(ServerData::EPlayStyleId::Survivor); ++id)
        {
            const auto style = static_cast<ServerData::EPlayStyleId>(id);
            const std::string name(EnumName(style));
            made.PlayStyles.Insert(style, CPlayStyleResourceConfig{style, "methods/" + name, "Method.Name." + name});
        }
        // The currencies' icons, which the prices show.
        FillPlayerAvatarResourceConfigs(made);
        LoadContentResourceConfigs(made, ContentFolder());
        return made;
    }();
    return configs;
}

void CResultProjectInstaller::InstallBindings()
{
    auto& services = *SResultServices::Current;
    Container().Bind<IEventBus>().FromInstance(*services.Bus);
    Container().Bind<ICtsProvider>().FromInstance(*services.Cts);
    Container().Bind<Platform::CAnimationLibrary>().FromInstance(*services.Animations);
    Container().Bind<IBundleManager>().FromInstance(*services.Bundles);
    Container().Bind<IAudioManager>().FromInstance(*services.Audio);
    Container().Bind<ITranslation>().FromInstance(*services.Translation);
    Container().Bind<IRemoteConfig>().FromInstance(*services.Remote);
    Container().Bind<IGameModeManager>().FromInstance(*services.Modes);
    Container().Bind<IGameLoader>().FromInstance(*services.Loader);
    if (services.User)
    {
        Container().Bind<CUser>().FromInstance(*services.User);
    }
    if (services.BindPlayer)
    {
        services.BindPlayer(Container());
    }
}

void CResultSceneInstaller::InstallBindings()
{
    CScene& scene = Object().Scene();
    for (auto* root : scene.Roots())
    {
        if (auto* eventSystem = root->GetComponentInChildren<CEventSystem>(true))
        {
            Container().Bind<CEventSystem>().FromInstance(*eventSystem);
        }
        if (auto* manager = root->GetComponentInChildren<Morvik::CMenuManager>(true))
        {
            Container().Bind<Morvik::CMenuManager, IMenuManager, IDialogMenuManager>().FromInstance(*manager);
        }
    }
    Container().Bind<OrvaneFramework::COrvaneInstantiator>().FromFactory(
        [](CContainer& container)
        {
            return std::make_unique<OrvaneFramework::COrvaneInstantiator>(container.Resolve<OrvaneFramework::COrvaneFramework>(),
                                                                          container.Resolve<IBundleManager>(), container);
        });
    InstallWidgets(Container(), scene);
    InstallMissionResult(Container());
}

CResultScene::CResultScene()
    : _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
}

const CJson& CResultScene::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
    }
    return found->second;
}

CObject& CResultScene::Instantiate(std::string_view layout, CScene& scene)
{
    return _loader.Instantiate(Include(layout), scene, nullptr, layout);
}

void CResultScene::Attach(SResultServices& services)
{
    services.Cts = &Cts;
    services.Animations = &Animations;
    services.Bundles = &Bundles;
    services.Modes = &Modes;
    services.Loader = &Loader;
    Loader.Bus = services.Bus;
    Loader.Modes = &Modes;
}

void CResultScene::Open(Platform::CSceneManager& scenes, const std::function<void()>& frame)
{
    auto& project = scenes.Persistent().CreateObject("ProjectContext");
    project.AddComponent<CProjectContext>();
    project.AddComponent<CResultProjectInstaller>();
    OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    frame();
    Load(scenes);
    frame();
    frame();
    Resolve<CMissionResultsSource>().SetProvider([this]() -> IPlayerResultsProvider* { return &Results; });
}

void CResultScene::Close(Platform::CSceneManager& scenes)
{
    for (auto* scene : scenes.Scenes())
    {
        if (scene != &scenes.Persistent())
        {
            scenes.Unload(*scene);
        }
    }
    scenes.Persistent().DestroyAll();
    scenes.Persistent().FlushDestroyed();
}

CScene& CResultScene::Load(Platform::CSceneManager& scenes)
{
    CObject& menu = _loader.Instantiate(Include("missionresult/mission_result_menu"), Resources.TemplateScene(),
                                        &Resources.TemplateHolder(), "missionresult/mission_result_menu");
    Bundles.Add("missionresult/mission_result_menu", menu);
    CObject& methods = _loader.Instantiate(Include("missionresult/methods_menu"), Resources.TemplateScene(), &Resources.TemplateHolder(),
                                           "missionresult/methods_menu");
    Bundles.Add("missionresult/methods_menu", methods);
    CScene& scene = scenes.Create("Base");
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<CSceneContext>();
    context.AddComponent<CResultSceneInstaller>();
    _loader.Instantiate(ParseYaml(R"(
name: Base
children:
  - name: EventSystem
    components: [{type: CEventSystem}]
  - name: Canvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - name: Menus
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
  - name: MenuManager
    components:
      - type: Morvik::CMenuManager
        fields:
          defaultMenusParent: Canvas/Menus
          menuReferences: [{id: 1, bundleLink: {assetPath: missionresult/mission_result_menu}},
                           {id: 53, bundleLink: {assetPath: missionresult/methods_menu}}]
)",
                                  "Base"),
                        scene, nullptr, "Base");
    scenes.SetActiveScene(scene);
    scenes.MarkLoaded(scene);
    Scene = &scene;
    return scene;
}

Morvik::CMenuManager& CResultScene::Manager() const
{
    return Find<Morvik::CMenuManager>();
}

CMissionResultMenu& CResultScene::Menu() const
{
    return Manager().GetMenu<CMissionResultMenu>(static_cast<std::int32_t>(EMenuId::MissionResultMenu));
}

template <class T>
T& CResultScene::Resolve() const
{
    return Find<CSceneContext>().Container().template Resolve<T>();
}
template CMissionResultsSource& CResultScene::Resolve<CMissionResultsSource>() const;

void BindResultScreenServices(CContainer& container, MorvikTest::CPlayerWorld& player, CConnectionStatus& connection)
{
    container.Bind<CResourceConfigs>().FromInstance(PlayStyleConfigs());
    // The footers' advert buttons ask whether a skip-it covers the advert.
    container.Bind<CConnectionStatusProvider, IConnectionStatusProvider>().FromInstance(player.Get<CConnectionStatusProvider>());
    container.Bind<CUserProvider>().FromInstance(player.Get<CUserProvider>());
    container.Bind<CSkipItsManager>().AsSingle();
    // The failed screen's replay passes the mission-enter connection check.
    container.Bind<CConnectionStatus>().FromInstance(connection);
    container.Bind<CServerConfig>().FromInstance(player.ServerConfig);
    container.Bind<CMissionEnterInternetChecker>().AsSingle();
}

std::shared_ptr<CGamePlayMode> MakeGamePlayMode(ServerData::EMissionType type, SHeadshotManiaEventState headshotEvent,
                                                std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses)
{
    static const ServerData::CCampaignConfig campaign;
    const auto* chapter = campaign.Chapters().front();
    const ServerData::CMissionConfig* first = chapter->GetCampaignMissions(0).front();
    std::shared_ptr<const ServerData::CMissionConfig> mission;
    if (type == first->Type())
    {
        // The table owns it and outlives the test.
        mission = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), first);
    }
    else
    {
        const auto& set = chapter->GetChapterMissionsConfig(0);
        const auto& id = first->GetMissionId(0);
        mission = std::make_shared<ServerData::CMissionConfig>(*chapter, set, 0, 0, id.Id(), type, id.VariantId(),
                                                               ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
    }
    CGamePlayMode::SData data;
    data.MissionConfig = mission;
    data.ChapterConfig = chapter;
    data.HeadshotManiaEventState = headshotEvent;
    data.GameplayBonuses = std::move(bonuses);
    return std::make_shared<CGamePlayMode>(std::move(data));
}

} // namespace ResultTests
