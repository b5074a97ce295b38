#include "TopBarTestSupport.h"

#include "game/config/ResourceConfigs.h"

#include "data/values/ConsumableValueEntity.h"
#include "game/messages/EconomySignals.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/topbar/TopBarInstaller.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "platform/ui/Canvas.h"
#include "support/SceneTeardown.h"

namespace TopBarTests
{

CTopBarTest::CTopBarTest() : CFrameSteps(Loop)
{
    CCanvas::SetScreen({1080, 1920});
    User = &Player.Start();
    Installers.Project(
        [this](CContainer& container)
        {
            container.Bind<IEventBus>().FromInstance(Player.Bus);
            container.Bind<ICtsProvider>().FromInstance(Cts);
            container.Bind<IBundleManager>().FromInstance(Bundles);
            container.Bind<IAudioManager>().FromInstance(Player.Audio);
            container.Bind<ITranslation>().FromInstance(Player.Translation);
            container.Bind<IRemoteConfig>().FromInstance(Player.Remote);
            container.Bind<ServerData::CEntityConfigs>().FromInstance(Player.Tables.EntityConfigs);
            container.Bind<CUser>().FromInstance(*User);
            container.Bind<CResourceConfigs>().FromInstance(Player.Resources);
            container.Bind<IServerTime>().FromInstance(Player.Get<IServerTime>());
            container.Bind<CEnergyGenerator>().FromInstance(Player.Get<CEnergyGenerator>());
            container.Bind<CEnergyManager>().FromInstance(Player.Get<CEnergyManager>());
        });
    Installers.Scene(
        [](CContainer& container, CScene& scene)
        {
            TestSupport::BindSceneBasics(container, scene);
            if (auto* topBar = FindInScene<CPlayerTopBar>(scene))
            {
                container.Bind<CPlayerTopBar>().FromInstance(*topBar);
            }
            InstallTopBar(container, scene);
        });
    TestSupport::CreateProject(Scenes);
    Frame();
}

CTopBarTest::~CTopBarTest()
{
    TestSupport::UnloadEveryScene(Scenes);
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
    Scene = &_templates.LoadScene(Scenes, "Base", ParseYaml(yaml, "Base"));
    Frames(2);
    return *Scene;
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
