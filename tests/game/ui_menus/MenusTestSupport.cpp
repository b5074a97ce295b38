#include "MenusTestSupport.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/contexts/SceneContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/loading/LoadingInstaller.h"
#include "game/ui/loading/UiLoadingScreen.h"
#include "game/ui/menus/MenusInstaller.h"
#include "game/ui/missionresult/MissionResultInstall.h"
#include "platform/content/Yaml.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

#include "support/ContentFolder.h"
#include "support/SceneTeardown.h"
#include <filesystem>

namespace MenusTests
{

SWorldServices* SWorldServices::Current = nullptr;

REGISTER_COMPONENT(CTestGameMenu);
REGISTER_COMPONENT(CTestProjectInstaller);
REGISTER_COMPONENT(CTestSceneInstaller);

namespace
{

using TestSupport::ContentFolder;

const ServerData::CCampaignConfig& Campaign()
{
    static const ServerData::CCampaignConfig campaign;
    return campaign;
}

} // namespace

void CTestProjectInstaller::InstallBindings()
{
    auto& services = *SWorldServices::Current;
    Container().Bind<IEventBus>().FromInstance(*services.Bus);
    Container().Bind<ICtsProvider>().FromInstance(*services.Cts);
    Container().Bind<IBundleManager>().FromInstance(*services.Bundles);
    Container().Bind<IAudioManager>().FromInstance(*services.Audio);
    Container().Bind<ITranslation>().FromInstance(*services.Translation);
    Container().Bind<IRemoteConfig>().FromInstance(*services.Remote);
    Container().Bind<IGameModeManager>().FromInstance(*services.Modes);
    if (services.User)
    {
        Container().Bind<CUser>().FromInstance(*services.User);
    }
    Container().Bind<CUserInfo>().FromInstance(*services.UserInfo);
}

void CTestSceneInstaller::InstallBindings()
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
    if (SWorldServices::Current->WholeMenuFrame)
    {
        InstallMenus(Container(), scene);
        InstallMissionResult(Container());
    }
    else
    {
        for (auto* root : scene.Roots())
        {
            if (auto* manager = root->GetComponentInChildren<Morvik::CMenuManager>(true))
            {
                Container().Bind<Morvik::CMenuManager, IMenuManager, IDialogMenuManager>().FromInstance(*manager);
            }
        }
    }
    bool hasLoading = false;
    for (auto* root : scene.Roots())
    {
        hasLoading = hasLoading || root->GetComponentInChildren<CUiLoadingScreen>(true);
    }
    if (hasLoading)
    {
        InstallLoading(Container(), scene);
    }
}

CMenusTest::CMenusTest()
    : CFrameSteps(Loop), _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
    CCanvas::SetScreen({1080, 1920});
    User = &Player.Start();
    _services = {&Player.Bus, &Cts, &Bundles, &Player.Audio, &Player.Translation, &Player.Remote, &Modes, User, &User->Info()};
    SWorldServices::Current = &_services;
    auto& project = Scenes.Persistent().CreateObject("ProjectContext");
    project.AddComponent<CProjectContext>();
    project.AddComponent<CTestProjectInstaller>();
    OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    Frame();
}

CMenusTest::~CMenusTest()
{
    TestSupport::UnloadEveryScene(Scenes);
    SWorldServices::Current = nullptr;
}

const CJson& CMenusTest::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
    }
    return found->second;
}

CObject& CMenusTest::AddMenu(EMenuId id, const std::string& menuFields, const std::string& components, const std::string& children)
{
    std::string name(EnumName(id));
    std::string yaml = "name: " + name + "\ncomponents:\n" +
                       "  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}\n"
                       "  - {type: CCanvas}\n  - {type: CGraphicRaycaster}\n  - {type: CCanvasGroup}\n  - {type: CCanvasMenuActivator}\n" +
                       "  - {type: CTestGameMenu, fields: {id: " + name + menuFields + "}}\n" + components;
    if (!children.empty())
    {
        yaml += "children:\n" + children;
    }
    return AddMenuTemplate("menus/" + name, yaml, id);
}

CObject& CMenusTest::AddMenuTemplate(const std::string& path, const std::string& yaml, EMenuId id)
{
    CObject& original = _loader.Instantiate(ParseYaml(yaml, path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    _menus.emplace_back(id, path);
    return original;
}

CObject& CMenusTest::AddLayout(const std::string& path)
{
    CObject& original = _loader.Instantiate(Include(path), Resources.TemplateScene(), &Resources.TemplateHolder(), path);
    Bundles.Add(path, original);
    return original;
}

CScene& CMenusTest::LoadScene(const std::string& extraChildren)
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
    components: [{type: CCanvas}]
    children:
      - name: Menus
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
  - name: MenuManager
    components:
      - type: Morvik::CMenuManager
        fields:
          defaultMenusParent: Canvas/Menus
          menuReferences: )" +
                       references + "\n" + extraChildren;
    CScene& scene = Scenes.Create("Main");
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<CSceneContext>();
    context.AddComponent<CTestSceneInstaller>();
    _loader.Instantiate(ParseYaml(yaml, "Main"), scene, nullptr, "Main");
    Scenes.SetActiveScene(scene);
    Scenes.MarkLoaded(scene);
    Scene = &scene;
    Frames(2);
    return scene;
}

Morvik::CMenuManager& CMenusTest::Manager()
{
    return Find<Morvik::CMenuManager>();
}

CEventSystem& CMenusTest::Events()
{
    return Find<CEventSystem>();
}

void CMenusTest::EnterMainMenu()
{
    Modes.Current = std::make_shared<CMainMenuGameMode>();
}

std::shared_ptr<CGamePlayMode> CMenusTest::EnterMission(bool duel)
{
    const auto* chapter = Campaign().Chapters().front();
    const auto& set = chapter->GetChapterMissionsConfig(0);
    const ServerData::CMissionConfig* first = chapter->GetCampaignMissions(0).front();
    std::shared_ptr<const ServerData::CMissionConfig> mission;
    if (duel)
    {
        const auto& id = first->GetMissionId(0);
        mission = std::make_shared<ServerData::CDuelMissionConfig>(*chapter, set, 0, 0, id.Id(), id.VariantId(), ServerData::EMissionIcon{},
                                                                   ServerData::EMissionPoster{});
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
    auto mode = std::make_shared<CGamePlayMode>(std::move(data));
    Modes.Current = mode;
    return mode;
}

std::vector<std::string> CMenusTest::TopLocks() const
{
    std::vector<std::string> names;
    for (auto* lock : Find<CEventSystem>().GetHighestLayerLocks())
    {
        names.push_back(lock->Name());
    }
    return names;
}

} // namespace MenusTests
