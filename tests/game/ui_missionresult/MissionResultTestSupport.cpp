/*
 * Builds the scene that the mission result tests run in and the fakes and bindings around it.
 * `Attach` stores the fixture's services and registers installers for the project and for the
 * scene; `Open` then creates the project, loads the scene from generated YAML and points the
 * results source at the `Results` fake. The fake loader and the container share one event bus and
 * one `Modes` object, so a load started from a menu changes the state that the tests read.
 * `Attach` has to run before `Open`, and the menu accessors work only once a scene is loaded.
 */
#include "MissionResultTestSupport.h"

#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/audio/IAudioManager.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "engine/translation/ITranslation.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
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
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "support/ContentFolder.h"
#include "support/game/PlayerWorld.h"

#include <filesystem>

namespace ResultTests
{

using TestSupport::ContentFolder;

// `Bus` and `Modes` are dereferenced unchecked, so `Attach` must have set them. The body awaits
// nothing: once it runs, it goes from the record to the mode switch without a pause.
CTask<> CTestGameLoader::LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen)
{
    // Both lists grow by one per load, so the same index in each describes the same request.
    Loaded.push_back(gameModeData->Id());
    WithLoadingScreen.push_back(showLoadingScreen);
    auto old = Modes->Current;
    // Sent while `Modes->Current` is still the old mode, so a handler that looks it up sees the
    // mode being left; the next mode is known only by the id in the signal.
    Bus->Send(CGameModeDeactivatedSignal(old, gameModeData->Id()));
    Modes->Current = gameModeData;
    co_return;
}

// Built on the first call and then shared by the whole test process. The reference is mutable, so
// a change made by one test stays for those after it.
CResourceConfigs& PlayStyleConfigs()
{
    static CResourceConfigs configs = []
    {
        CResourceConfigs made;
        // Walks the ids from 1 up to and including `Survivor`, which relies on the enum having no
        // gaps. A style named Ghost gets the sprite "methods/Ghost" and the text key
        // "Method.Name.Ghost".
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

// The project installer captures `this`, so the object must stay in place while its installers can
// run. `Bus`, `Audio`, `Translation` and `Remote` must be set; `User` and `BindPlayer` may be left
// empty.
void CResultScene::Attach(SResultServices services)
{
    _services = std::move(services);
    // Reads from `_services`, as the parameter has already been moved from.
    Loader.Bus = _services.Bus;
    Loader.Modes = &Modes;
    _installers.Project(
        [this](CContainer& container)
        {
            container.Bind<IEventBus>().FromInstance(*_services.Bus);
            container.Bind<ICtsProvider>().FromInstance(Cts);
            container.Bind<Platform::CAnimationLibrary>().FromInstance(Animations);
            container.Bind<IBundleManager>().FromInstance(Bundles);
            container.Bind<IAudioManager>().FromInstance(*_services.Audio);
            container.Bind<ITranslation>().FromInstance(*_services.Translation);
            container.Bind<IRemoteConfig>().FromInstance(*_services.Remote);
            container.Bind<IGameModeManager>().FromInstance(Modes);
            container.Bind<IGameLoader>().FromInstance(Loader);
            if (_services.User)
            {
                container.Bind<CUser>().FromInstance(*_services.User);
            }
            if (_services.BindPlayer)
            {
                _services.BindPlayer(container);
            }
        });
    // Runs against the loaded scene and requires a menu manager and a top bar in it, which is why
    // the YAML in `Load` declares both.
    _installers.Scene(
        [](CContainer& container, CScene& scene)
        {
            TestSupport::BindSceneBasics(container, scene);
            container.Bind<Morvik::CMenuManager, IMenuManager, IDialogMenuManager>().FromInstance(
                RequireInScene<Morvik::CMenuManager>(scene));
            container.Bind<CPlayerTopBar>().FromInstance(RequireInScene<CPlayerTopBar>(scene));
            InstallWidgets(container, scene);
            InstallMissionResult(container);
        });
}

void CResultScene::Open(Platform::CSceneManager& scenes, const std::function<void()>& frame)
{
    TestSupport::CreateProject(scenes);
    frame();
    Load(scenes);
    frame();
    frame();
    // Comes last because `Resolve` goes through `Scene`, null until `Load` sets it. The provider
    // hands out a pointer to the member, so a test can fill `Results` after opening.
    Resolve<CMissionResultsSource>().SetProvider([this]() -> IPlayerResultsProvider* { return &Results; });
}

// Each layout path is written twice, once for the template and once for the menu reference, and
// the two must match.
CScene& CResultScene::Load(Platform::CSceneManager& scenes)
{
    _templates.AddLayout("missionresult/mission_result_menu");
    _templates.AddLayout("missionresult/methods_menu");
    const std::string yaml = TestSupport::MenuSceneYaml(
        {.Manager = "Morvik::CMenuManager",
         .References = TestSupport::MenuReferences({{static_cast<int>(EMenuId::MissionResultMenu), "missionresult/mission_result_menu"},
                                                    {static_cast<int>(EMenuId::MethodsMenu), "missionresult/methods_menu"}}),
         .Canvas = "[{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]",
         // The result screens bring the player's top bar in over themselves; this one holds only its fade.
         .Roots = R"(  - name: TopBar
    components:
      - {type: CRectTransform}
      - {type: CCanvasGroup, fields: {alpha: 0, interactable: false, blocksRaycasts: false}}
      - {type: CPlayerTopBar, fields: {canvasGroup: "TopBar#CCanvasGroup"}})"});
    Scene = &_templates.LoadScene(scenes, "Base", ParseYaml(yaml, "Base"));
    return *Scene;
}

Morvik::CMenuManager& CResultScene::Manager() const
{
    return Find<Morvik::CMenuManager>();
}

// Looks the menu up by the same id that `Load` registers its layout under.
CMissionResultMenu& CResultScene::Menu() const
{
    return Manager().GetMenu<CMissionResultMenu>(static_cast<std::int32_t>(EMenuId::MissionResultMenu));
}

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

// Starts from the shared mission data for the type, then overwrites the event state and the
// bonuses even when the caller leaves them at their defaults.
std::shared_ptr<CGamePlayMode> MakeGamePlayMode(ServerData::EMissionType type, SHeadshotManiaEventState headshotEvent,
                                                std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses)
{
    CGamePlayMode::SData data = GameTestSupport::MissionModeData(type);
    data.HeadshotManiaEventState = headshotEvent;
    data.GameplayBonuses = std::move(bonuses);
    return std::make_shared<CGamePlayMode>(std::move(data));
}

} // namespace ResultTests
