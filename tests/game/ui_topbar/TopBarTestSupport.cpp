#include "TopBarTestSupport.h"

#include "game/config/ResourceConfigs.h"

#include "data/values/ConsumableValueEntity.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/messages/EconomySignals.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/topbar/TopBarInstaller.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "platform/ui/Canvas.h"

#include "support/ContentFolder.h"
#include "support/SceneTeardown.h"
#include <filesystem>

namespace TopBarTests
{

CTopBarTest* CTopBarTest::Current = nullptr;

REGISTER_COMPONENT(CTestProjectInstaller);
REGISTER_COMPONENT(CTestSceneInstaller);

namespace
{

using TestSupport::ContentFolder;

} // namespace

void CTestProjectInstaller::InstallBindings()
{
    auto& test = *CTopBarTest::Current;
    auto& player = test.Player;
    Container().Bind<IEventBus>().FromInstance(player.Bus);
    Container().Bind<ICtsProvider>().FromInstance(test.Cts);
    Container().Bind<IBundleManager>().FromInstance(test.Bundles);
    Container().Bind<IAudioManager>().FromInstance(player.Audio);
    Container().Bind<ITranslation>().FromInstance(player.Translation);
    Container().Bind<IRemoteConfig>().FromInstance(player.Remote);
    Container().Bind<ServerData::CEntityConfigs>().FromInstance(player.Tables.EntityConfigs);
    Container().Bind<CUser>().FromInstance(*test.User);
    Container().Bind<CResourceConfigs>().FromInstance(player.Resources);
    Container().Bind<IServerTime>().FromInstance(player.Get<IServerTime>());
    Container().Bind<CEnergyGenerator>().FromInstance(player.Get<CEnergyGenerator>());
    Container().Bind<CEnergyManager>().FromInstance(player.Get<CEnergyManager>());
}

void CTestSceneInstaller::InstallBindings()
{
    CScene& scene = Object().Scene();
    Container().Bind<CEventSystem>().FromInstance(RequireInScene<CEventSystem>(scene));
    Container().Bind<OrvaneFramework::COrvaneInstantiator>().FromFactory(
        [](CContainer& container)
        {
            return std::make_unique<OrvaneFramework::COrvaneInstantiator>(container.Resolve<OrvaneFramework::COrvaneFramework>(),
                                                                          container.Resolve<IBundleManager>(), container);
        });
    if (auto* topBar = FindInScene<CPlayerTopBar>(scene))
    {
        Container().Bind<CPlayerTopBar>().FromInstance(*topBar);
    }
    InstallTopBar(Container(), scene);
}

CTopBarTest::CTopBarTest()
    : CFrameSteps(Loop), _loader([this](std::string_view name) -> const CJson& { return Include(name); })
{
    CCanvas::SetScreen({1080, 1920});
    Current = this;
    User = &Player.Start();
    auto& project = Scenes.Persistent().CreateObject("ProjectContext");
    project.AddComponent<CProjectContext>();
    project.AddComponent<CTestProjectInstaller>();
    OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    Frame();
}

CTopBarTest::~CTopBarTest()
{
    TestSupport::UnloadEveryScene(Scenes);
    Current = nullptr;
}

const CJson& CTopBarTest::Include(std::string_view name)
{
    auto found = _includes.find(name);
    if (found == _includes.end())
    {
        found = _includes.emplace(std::string(name), LoadYamlFile(ContentFolder() + "/layouts/" + std::string(name) + ".yaml")).first;
    }
    return found->second;
}

CScene& CTopBarTest::LoadScene(const std::vector<std::string>& layouts, const std::string& extraChildren)
{
    std::string yaml = R"(
name: Root
children:
  - name: EventSystem
    components: [{type: CEventSystem}]
  - name: Canvas
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CGraphicRaycaster}]
    children:
)";
    for (const auto& layout : layouts)
    {
        yaml += "      - {include: " + layout + "}\n";
    }
    yaml += extraChildren;
    CScene& scene = Scenes.Create("Base");
    auto& context = scene.CreateObject("SceneContext");
    context.AddComponent<CSceneContext>();
    context.AddComponent<CTestSceneInstaller>();
    _loader.Instantiate(ParseYaml(yaml, "Base"), scene, nullptr, "Base");
    Scenes.SetActiveScene(scene);
    Scenes.MarkLoaded(scene);
    Scene = &scene;
    Frames(2);
    return scene;
}

CObject& CTopBarTest::Object(const std::string& path) const
{
    for (auto* root : Scene->Roots())
    {
        if (auto* found = root->FindPath("Canvas/" + path))
        {
            return *found;
        }
    }
    throw std::runtime_error("no object " + path);
}

void CTopBarTest::Gain(ServerData::EValueEntity id, int count, CRef<CObject> source)
{
    auto entity = ServerData::CConsumableValueEntity::CreateNew(id, count);
    Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource{}, "", CRewardWithVisualSource{entity, source}, entity));
}

} // namespace TopBarTests
