/*
 * Builds the dependency containers and the scene that the top bar tests run on. The constructor
 * registers one installer for the project and one for scenes, then creates the project. LoadScene
 * wraps the requested layouts in a small YAML tree with an event system and a canvas, and loads
 * it. Object searches that loaded scene, so it needs LoadScene first; Gain only sends on the
 * player's bus and can come earlier, to set a starting balance.
 */
#include "TopBarTestSupport.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneQueries.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "game/shell/PersistentSprites.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/topbar/TopBarInstaller.h"

namespace TopBarTests
{

CTopBarTest::CTopBarTest()
{
    // The lambda keeps a pointer to the fixture, so the bindings reach its members and those of
    // its base class.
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
            container.Bind<CHttpClient>().FromInstance(Http);
            container.Bind<CFacebookAvatarProvider>().AsSingle();
            container.Bind<CFacebookAvatarGateway>().AsSingle();
            container.Bind<CPersistentSprites>().FromInstance(Player.Get<CPersistentSprites>());
            container.Bind<IGameModeManager>().FromInstance(Modes);
            container.Bind<OrvaneEngine::IMenuManager>().FromInstance(Menus);
        });
    Installers.Scene(
        [](CContainer& container, CScene& scene)
        {
            TestSupport::BindSceneBasics(container, scene);
            container.Bind<CGameModeHudManager>().AsSingle();
            // A scene made of extra children alone, as the widget tests use, may hold no top bar;
            // the binding is then skipped, while InstallTopBar still runs.
            if (auto* topBar = FindInScene<CPlayerTopBar>(scene))
            {
                container.Bind<CPlayerTopBar>().FromInstance(*topBar);
            }
            InstallTopBar(container, scene);
        });
    // Called last, with both installers already registered.
    CreateProject();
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
        // Six spaces place the include among the canvas's children. The extra children are
        // appended as they are, so their items must start at the same depth.
        yaml += "      - {include: " + layout + "}\n";
    }
    yaml += extraChildren;
    return LoadYamlScene("Base", yaml);
}

CObject& CTopBarTest::Object(const std::string& path) const
{
    for (auto* root : Scene->Roots())
    {
        // Paths start below the canvas: "TopBar/Soft" is looked up as "Canvas/TopBar/Soft" under
        // each root, and the first match wins.
        if (auto* found = root->FindPath("Canvas/" + path))
        {
            return *found;
        }
    }
    throw std::runtime_error("no object " + path);
}

void CTopBarTest::Gain(ServerData::EValueEntity id, int count, CRef<CObject> source)
{
    // One entity goes into the signal twice, once paired with the object its visuals come from and
    // once by itself.
    auto entity = ServerData::CConsumableValueEntity::CreateNew(id, count);
    Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource{}, "", CRewardWithVisualSource{entity, source}, entity));
}

} // namespace TopBarTests
