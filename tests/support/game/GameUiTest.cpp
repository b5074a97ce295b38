#include "support/game/GameUiTest.h"

#include "data/missions/MissionVariantConfig.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/values/ETutorialType.h"
#include "data/weapons/WeaponsConfig.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/Translation.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/messages/GameplayRequests.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/holdings/SignalManager.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/info/UserInfo.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/translation/TranslationProvider.h"
#include "game/tutorial/TutorialInstaller.h"
#include "game/ui/armory/weapons/ArmoryWeaponsInstaller.h"
#include "game/ui/dialogs/DialogsInstaller.h"
#include "game/ui/hud/HudInstaller.h"
#include "game/ui/mainmenu/MainMenuInstaller.h"
#include "game/ui/markers/MarkersInstaller.h"
#include "game/ui/menus/MenusInstaller.h"
#include "game/ui/pause/PauseInstaller.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/WidgetsInstaller.h"
#include "game/ui/widgets/entities/ValueEntityIcons.h"
#include "platform/content/Yaml.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "services/purchasing/Purchasing.h"
#include "support/Locale.h"

#include "support/ContentFolder.h"
#include "support/SceneTeardown.h"
#include "support/Shots.h"
#include "support/game/ScreenTestParts.h"
#include <cstdio>
#include <filesystem>

namespace GameUiTests
{

REGISTER_COMPONENT(CGameUiTestProjectInstaller);
REGISTER_COMPONENT(CGameUiTestSceneInstaller);

namespace
{

CGameUiTest* g_test = nullptr;

using TestSupport::ContentFolder;

const ServerData::CCampaignConfig& Campaign()
{
    static const ServerData::CCampaignConfig campaign;
    return campaign;
}

/// The sprites the HUD and its menus draw with, as the baker's atlas names them.
void AddSprites(CSpriteAtlas& atlas)
{
    const std::string content = ContentFolder();
    for (const char* sprite : {"panel", "panel_raised", "button_amber", "button_slate", "button_red", "button_blue", "button_green"})
    {
        atlas.AddFile(std::string("ui/") + sprite, content + "/ui/" + sprite + ".svg", vec4(32));
    }
    for (const auto& entry : std::filesystem::directory_iterator(content + "/ui/hud"))
    {
        if (entry.path().extension() == ".svg")
        {
            // As the HUD's atlas slices them.
            std::string name = entry.path().stem().string();
            vec4 border = name.starts_with("bar_") ? vec4(16, 0, 16, 0) : name.starts_with("banner") ? vec4(32) : vec4(0);
            atlas.AddFile("ui/hud/" + name, entry.path().string(), border);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(content + "/ui/markers"))
    {
        atlas.AddFile("ui/markers/" + entry.path().stem().string(), entry.path().string(), vec4(0));
    }
    atlas.AddFile("loading/title_art", content + "/layouts/loading/sprites/title_art.svg", vec4(0), 0.5f);
    // The map's own sprites, named as its atlas names them.
    for (const auto& entry : std::filesystem::directory_iterator(content + "/layouts/map/sprites"))
    {
        atlas.AddFile("map/" + entry.path().stem().string(), entry.path().string(), vec4(0));
    }
    for (const char* folder : {"dialogs", "topbar", "settings", "popups"})
    {
        for (const auto& entry : std::filesystem::directory_iterator(content + "/layouts/" + folder + "/sprites"))
        {
            atlas.AddFile(std::string(folder) + "/" + entry.path().stem().string(), entry.path().string(), vec4(0));
        }
    }
    atlas.AddFile("missionresult/star", content + "/layouts/missionresult/sprites/star.svg", vec4(0));
    GameTestSupport::AddIconSprites(atlas, content);
    for (const auto& entry : std::filesystem::directory_iterator(content + "/ui/armory"))
    {
        const std::string name = entry.path().stem().string();
        atlas.AddFile("ui/armory/" + name, entry.path().string(), name == "card_glow" ? vec4(32) : vec4(0));
    }
}

} // namespace

void CGameUiTestProjectInstaller::InstallBindings()
{
    auto& test = *g_test;
    Container().Bind<IEventBus>().FromInstance(test.Player.Bus);
    Container().Bind<ICtsProvider>().FromInstance(test.Cts);
    Container().Bind<IBundleManager>().FromInstance(test.Bundles);
    Container().Bind<IAudioManager>().FromInstance(test.Audio);
    Container().Bind<ITranslation>().FromInstance(*CTranslation::Instance());
    Container().Bind<CTranslationProvider>().AsSingle();
    Container().Bind<IRemoteConfig>().FromInstance(test.Player.Remote);
    Container().Bind<IGameModeManager>().FromInstance(test.Modes);
    Container().Bind<CUser>().FromInstance(*test.User);
    Container().Bind<CUserInfo>().FromInstance(test.User->Info());
    Container().Bind<IUnlockConditionManager>().FromInstance(test.Player.Get<IUnlockConditionManager>());
    Container().Bind<IGameLoader>().FromInstance(test.Loader);
    Container().Bind<ServerData::CScopeZoomConfig>().FromInstance(test.ScopeZoom);
    Container().Bind<CGameModeFactory>().FromInstance(*test.ModeFactory);
    Container().Bind<CConnectionStatusProvider, IConnectionStatusProvider>().FromInstance(test.Player.Get<CConnectionStatusProvider>());
    Container().Bind<CConnectionStatus>().FromInstance(*test.Connection);
    Container().Bind<CServerConfig>().FromInstance(test.Player.ServerConfig);
    // What the main menu's map asks for.
    Container().Bind<ServerData::CPlayModesConfig>().FromInstance(test.Player.Tables.PlayModes);
    Container().Bind<ServerData::CWeaponsConfig>().FromInstance(test.Player.Tables.Weapons);
    Container().Bind<ServerData::CWeaponsConfigBase>().FromInstance(test.Player.Tables.Weapons);
    Container().Bind<ServerData::CDailyRewardsConfigBase>().FromInstance(test.Player.Tables.DailyRewards);
    Container().Bind<CChapterVariantProvider>().FromInstance(test.Player.Get<CChapterVariantProvider>());
    Container().Bind<CNewGamePlusProvider>().FromInstance(test.Player.Get<CNewGamePlusProvider>());
    Container().Bind<CSoftCurrencyInflationHandler>().FromInstance(test.Player.Get<CSoftCurrencyInflationHandler>());
    Container().Bind<CUserGlobalVariables>().FromInstance(test.Player.Get<CUserGlobalVariables>());
    Container().Bind<CUserDailyRewards>().FromInstance(test.Player.Get<CUserDailyRewards>());
    Container().Bind<CUserPlayModes>().FromInstance(test.Player.Get<CUserPlayModes>());
    Container().Bind<CUserShopPerks>().FromInstance(test.Player.Get<CUserShopPerks>());
    Container().Bind<ServerData::CTcpEndPoint>().FromInstance(test.TcpEndPoint);
    Container().Bind<ServerData::CClientEndPoints>().FromInstance(test.EndPoints);
    Container().Bind<IAssignedServerInstanceProvider>().FromInstance(test.ServerInstance);
    // The pause menu's replay is the common buy button: it pays through the player and shows the price's icon.
    Container().Bind<CResourceConfigs>().FromInstance(test.Player.Resources);
    Container().Bind<ServerData::CBaseInAppPrices>().FromInstance(test.Player.Tables.InAppPrices);
    Container().Bind<IServerTime>().FromInstance(test.Player.Get<IServerTime>());
    Container().Bind<CUserProvider>().FromInstance(test.Player.Get<CUserProvider>());
    // Every buy button with an advert asks whether a skip-it covers it.
    Container().Bind<CSkipItsManager>().AsSingle();
    Container().Bind<Tessaro::IPurchasing, Tessaro::CLocalPurchasing>().To<Tessaro::CLocalPurchasing>().AsSingle();
    // What the dialogs ask for.
    Container().Bind<IAnalytics>().FromInstance(test.Analytics);
    Container().Bind<CSignalManager>().FromInstance(test.Player.Get<CSignalManager>());
    Container().Bind<CUserPerks>().FromInstance(test.Player.Get<CUserPerks>());
}

void CGameUiTestSceneInstaller::InstallBindings()
{
    CScene& scene = Object().Scene();
    for (auto* root : scene.Roots())
    {
        if (auto* eventSystem = root->GetComponentInChildren<CEventSystem>(true))
        {
            Container().Bind<CEventSystem>().FromInstance(*eventSystem);
            break;
        }
    }
    Container().Bind<OrvaneFramework::COrvaneInstantiator>().FromFactory(
        [](CContainer& container)
        {
            return std::make_unique<OrvaneFramework::COrvaneInstantiator>(container.Resolve<OrvaneFramework::COrvaneFramework>(),
                                                                          container.Resolve<IBundleManager>(), container);
        });
    InstallMenus(Container(), scene);
    InstallHud(Container(), scene);
    InstallWidgets(Container(), scene);
    InstallPauseMenu(Container());
    InstallMarkers(Container());
    InstallTutorials(Container());
    InstallMainMenu(Container(), scene);
    InstallArmoryWeapons(Container());
    InstallDialogs(Container());
    // The profile screens paint the player's avatar through the top bar's handler.
    Container().Bind<CUserAvatarHandler>().To<CUserAvatarHandler>().AsSingle();
}

CGameUiTest::CGameUiTest()
    : CFrameSteps(Loop), _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
    g_test = this;
    CTranslation::SetDestroyed(false);
    TestSupport::OverrideLocale("en_GB.UTF-8");
    CLanguageFiles::AddFolder(Resources, std::filesystem::path(ContentFolder()) / "texts");
    AddSprites(Ui.Sprites());
    // As the shipped remote configuration has them.
    Player.Remote.Overrides[ERemoteConfigKey::ScopeZoomVariant] = "1";
    Player.Remote.Overrides[ERemoteConfigKey::UnzoomButtonEnabled] = "true";
    FillPlayerAvatarResourceConfigs(Player.Resources);
    LoadContentResourceConfigs(Player.Resources, ContentFolder());
    User = &Player.Start();
    Connection = std::make_unique<CConnectionStatus>(Player.Bus, Reachability, Player.ServerConfig);
    ModeFactory = std::make_unique<CGameModeFactory>(Player.Get<CConnectionStatusProvider>(), Player.Tables.PlayModes, MissionVariants,
                                                     Player.Resources, Player.Remote, *User);
    Player.Bus.AddTaskHandler<CBlockDragInputRequest>([this](const CBlockDragInputRequest& request)
                                                      { DragBlocked = request.IsBlockInput; });
    Player.Bus.Subscribe<CSetFreezeStateSignal>(
        [this](const CSetFreezeStateSignal& signal)
        {
            ++FreezeSignals;
            Frozen = signal.Freeze;
        });
    auto& project = Scenes.Persistent().CreateObject("ProjectContext");
    project.AddComponent<CProjectContext>();
    project.AddComponent<CGameUiTestProjectInstaller>();
    OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    Frame();
}

CGameUiTest::~CGameUiTest()
{
    TestSupport::UnloadEveryScene(Scenes);
    TestSupport::OverrideLocale(std::nullopt);
    g_test = nullptr;
}

const CJson& CGameUiTest::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
    }
    return found->second;
}

std::string CGameUiTest::ContentPath(const std::string& path)
{
    return ContentFolder() + "/" + path;
}

CObject& CGameUiTest::AddTemplate(const std::string& path, const std::string& yaml)
{
    CObject& original = _loader.Instantiate(ParseYaml(yaml, path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    return original;
}

CObject& CGameUiTest::AddLayout(const std::string& path)
{
    CObject& original = _loader.Instantiate(Include(path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    // Layouts link each other as the game's bundle stores them.
    Bundles.Add("layouts/" + path + ".json", original);
    return original;
}

void CGameUiTest::AddGameplayHudLayouts()
{
    AddLayout("gameplay/gameplay_hud");
    AddLayout("gameplay/damage_indicator");
    for (const char* marker : {"enemy_marker", "lesser_marker", "ally_marker", "key_drone_marker", "hostage_marker"})
    {
        AddLayout(std::string("gameplay/markers/") + marker);
    }
}

void CGameUiTest::AddMenuTemplate(EMenuId id, const std::string& path, const std::string& yaml)
{
    AddTemplate(path, yaml);
    _menus.emplace_back(id, path);
}

void CGameUiTest::AddMenuLayout(EMenuId id, const std::string& path)
{
    AddLayout(path);
    _menus.emplace_back(id, path);
}

CScene& CGameUiTest::LoadMenuScene(std::initializer_list<std::pair<EMenuId, const char*>> menus)
{
    for (const auto& [id, path] : menus)
    {
        AddMenuLayout(id, path);
    }
    CScene& scene = LoadScene("[]");
    Frame();
    return scene;
}

CScene& CGameUiTest::LoadScene(const std::string& hudConfigs, const std::string& extraChildren)
{
    std::string references = "[";
    for (const auto& [id, path] : _menus)
    {
        references += "{id: " + std::to_string(static_cast<int>(id)) + ", bundleLink: {assetPath: " + path + "}}, ";
    }
    references += "]";
    std::string yaml = R"(
name: Root
children:
  - name: EventSystem
    components: [{type: CEventSystem}]
  - name: Canvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - name: Hud
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CCanvasGroup}
          - {type: CGameModeHudLayer, fields: {holder: "Canvas/Hud#CRectTransform", canvasGroup: "Canvas/Hud#CCanvasGroup"}}
          - {type: CGameModeHudFactory, fields: {gameModeHudConfigs: )" +
                       hudConfigs + R"(}}
      - name: Menus
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
  - name: MenuManager
    components:
      - type: Morvik::CMenuManager
        fields:
          defaultMenusParent: Canvas/Menus
          menuReferences: )" +
                       references + "\n" + extraChildren;
    CScene& scene = Scenes.Create("Base");
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<CSceneContext>();
    context.AddComponent<CGameUiTestSceneInstaller>();
    _loader.Instantiate(ParseYaml(yaml, "Base"), scene, nullptr, "Base");
    Scenes.SetActiveScene(scene);
    Scenes.MarkLoaded(scene);
    Scene = &scene;
    Frames(2);
    return scene;
}

CScene& CGameUiTest::LoadMainMenuScene()
{
    AddLayout("mainmenu/main_menu_hud");
    AddLayout("mainmenu/marker_important");
    return LoadScene("[{id: MainMenu, template: {assetPath: layouts/mainmenu/main_menu_hud.json}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}}]}
)");
}

std::shared_ptr<CGamePlayMode> CGameUiTest::EnterMission(bool duel)
{
    return EnterMission(duel ? ServerData::EMissionType::Duel : ServerData::EMissionType::Normal);
}

std::shared_ptr<CGamePlayMode> CGameUiTest::EnterMission(ServerData::EMissionType type)
{
    const auto* chapter = Campaign().Chapters().front();
    const auto& set = chapter->GetChapterMissionsConfig(0);
    const ServerData::CMissionConfig* first = chapter->GetCampaignMissions(0).front();
    std::shared_ptr<const ServerData::CMissionConfig> mission;
    const bool duel = type == ServerData::EMissionType::Duel;
    if (duel)
    {
        const auto& id = first->GetMissionId(0);
        mission = std::make_shared<ServerData::CDuelMissionConfig>(*chapter, set, 0, 0, id.Id(), id.VariantId(), ServerData::EMissionIcon{},
                                                                   ServerData::EMissionPoster{});
    }
    else if (type != ServerData::EMissionType::Normal)
    {
        const auto& id = first->GetMissionId(0);
        mission = std::make_shared<ServerData::CMissionConfig>(*chapter, set, 0, 0, id.Id(), type, id.VariantId(),
                                                               ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
    }
    else
    {
        // The table owns it and outlives the test.
        mission = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), first);
    }
    _missions.push_back(mission);
    CGamePlayMode::SData data;
    data.MissionConfig = mission;
    data.ChapterConfig = chapter;
    data.MissionId = first->GetMissionId(0);
    // A script without events, as every mode the game makes has one.
    static const ServerData::CMissionVariantConfig variant(data.MissionId.VariantId(), {}, std::nullopt);
    data.MissionVariantConfig = &variant;
    auto mode = std::make_shared<CGamePlayMode>(std::move(data));
    return mode;
}

void CGameUiTest::LoadMode(std::shared_ptr<IGameModeData> mode)
{
    Modes.Current = mode;
    Player.Bus.Send(CGameModeLoadedSignal(mode));
    Player.Bus.Send(CGameModeActivatedSignal(mode));
    Frame();
}

void CGameUiTest::DeactivateMode()
{
    auto mode = Modes.Current;
    Player.Bus.Send(CGameModeDeactivatedSignal(mode, EGameMode::MainMenu));
    Frame();
}

void CGameUiTest::CompleteTutorialMission()
{
    User->Progress().Tutorial().SetCompleted(ServerData::ETutorialType::TutorialMission);
}

std::string CGameUiTest::Shot(const std::string& name)
{
    return TestSupport::SaveShot(Renderer, name);
}

vec2 CGameUiTest::WindowCentre(CObject& object)
{
    auto& rect = object.RequireComponent<CRectTransform>();
    return rect.Canvas()->CanvasToWindow(rect.WorldRect().Center());
}

void CGameUiTest::Tap(vec2 at)
{
    Input.Feed({SWindowEvent::EKind::PointerDown, at.x, at.y});
    Input.Feed({SWindowEvent::EKind::PointerUp, at.x, at.y});
    Frame();
}

void CGameUiTest::ExpectTextsFit(CObject& root)
{
    for (auto* text : root.GetComponentsInChildren<CUiText>(false))
    {
        EXPECT_FALSE(text->IsClipped()) << text->Object().Name() << ": " << text->Text();
        // A raw key is a dotted name with no blank.
        const auto& shown = text->Text();
        bool looksLikeKey = shown.find('.') != std::string::npos && shown.find(' ') == std::string::npos && shown.size() > 3 &&
                            std::isupper(static_cast<unsigned char>(shown[0]));
        EXPECT_FALSE(looksLikeKey) << text->Object().Name() << ": " << shown;
    }
}

} // namespace GameUiTests
