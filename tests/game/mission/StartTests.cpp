/*
 * Takes a mission from a YAML scene to its start signal, with a play-mode scene and a mission
 * scene installed in nested containers. The fixture's constructor makes the outer bindings and
 * records the signals it hears; Load builds, injects and initializes the scenes; Prepare sends the
 * request that starts the mission. A test calls them in that order and then steps the world until
 * the task has finished or failed.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "data/missions/MissionBuilder.h"
#include "data/values/ETutorialType.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/mission/GameTime.h"
#include "game/mission/MissionInstall.h"
#include "game/mission/scene/LocationMapRecenter.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/world/points/PointsCollection.h"
#include "MissionWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

// The first test's numbers come from here: the player's position gives the shift in x and z, and
// 800 is the far clip it expects to hear of. The root has no position of its own, so it is moved
// from the origin.
constexpr const char* MissionSceneYaml = R"(
name: Mission
components:
  - type: CMissionRootRecenter
    fields: {useRecenter: true}
  - type: CMissionFarClipOverride
    fields: {farClipDistance: 800}
  - type: CMissionObjectDisabler
  - type: CPathGraphData
  - type: CMissionAnimationCollection
children:
  - name: Player
    position: [10, 2, -4]
    components: [{type: CPlayerPoint, fields: {initialRotationTransform: "Player/Initial"}}]
    children: [{name: Initial}]
)";

/// The play-mode scene and a mission scene, each with its container as the game makes them, and a level script.
class CMissionStartTest : public testing::Test
{
protected:
    CMissionStartTest()
    {
        Propagation.Inject(World.Player.Get<CUser>(), World.Player.Remote, World.Player.Tables.Weapons, World.Player.Tables.DailyRewards,
                           World.Player.Get<CArmoryWeaponListing>());
        // Both containers feed the same list, so Load can initialize what either of them injects
        // in a single pass.
        for (Platform::CContainer* container : {&PlayMode, &Mission})
        {
            container->AddInjectionHook(
                [this](const Platform::SInjected& injected, Platform::CContainer&)
                {
                    if (auto* initializable = injected.As<OrvaneEngine::OrvaneFramework::IInitializable>())
                    {
                        Pending.push_back(initializable);
                    }
                });
        }
        PlayMode.Bind<OrvaneEngine::ICtsProvider>().FromInstance(World.Cts);
        PlayMode.Bind<IGameModeManager>().FromInstance(World.Modes);
        PlayMode.Bind<CGameplayConfig>().FromInstance(World.Config);
        PlayMode.Bind<CWeaponPropagationHelper>().FromInstance(Propagation);
        PlayModeScene.CreateObject("Clock").AddComponent<CGameTime>();
        World.Player.Bus.Subscribe<CMissionStartSignal>([this](const CMissionStartSignal&) { Events.emplace_back("start"); });
        World.Player.Bus.Subscribe<CAgentsWaveStartedSignal>([this](const CAgentsWaveStartedSignal&) { Events.emplace_back("wave"); });
        World.Player.Bus.Subscribe<CChangeCameraFarClipSignal>([this](const CChangeCameraFarClipSignal& s)
                                                               { FarClip = s.NewFarClipPlane; });
        World.Player.Get<CUser>().Progress().Tutorial().SetCompleted(ETutorialType::TutorialMission);
        CMissionBuilder builder;
        // One wave is the whole script, which is why the first test expects a single "wave" entry.
        Script = std::make_unique<CMissionVariantConfig>(
            builder.Create(EMissionVariant::Default, {}).AddKillWave(1, EMissionWaveType::Normal).Build());
    }
    // The mission scene goes first, the reverse of how the containers nest, and both go while the
    // containers and the world are still alive.
    ~CMissionStartTest() override
    {
        MissionScene.DestroyAll();
        PlayModeScene.DestroyAll();
    }

    /// Installs both scenes, injects their components and initializes what asks for it, as the framework does.
    Platform::CObject& Load(bool withPoints)
    {
        Platform::CObject& root = Loader.Instantiate(Platform::ParseYaml(MissionSceneYaml, "mission.yaml"), MissionScene);
        // Created after the mission's root, so it is the last of the scene's roots; the first test
        // finds it by that place.
        Platform::CObject& location = MissionScene.CreateObject("Location");
        location.AddComponent<CLocationMapRecenter>();
        if (withPoints)
        {
            root.CreateChild("Points").AddComponent<CPointsCollection>();
        }
        // The play-mode container is filled and resolved before the mission's, which is its child
        // and can look up bindings in it.
        InstallMission(PlayMode, PlayModeScene);
        InstallMission(Mission, MissionScene);
        PlayMode.ResolveRoots();
        Mission.ResolveRoots();
        for (Platform::CScene* scene : {&PlayModeScene, &MissionScene})
        {
            for (Platform::CObject* object : scene->Roots())
            {
                for (Platform::CComponent* component : object->GetComponentsInChildren<Platform::CComponent>(true))
                {
                    // Components of both scenes are injected through the innermost container, from
                    // which the bindings of the mission, the play mode and the player can all be
                    // reached.
                    Mission.Inject(*component);
                }
            }
        }
        // Initialize may lead to further injections that append to the list, so it is walked by
        // index. Pending is not emptied afterwards: a second Load in the same test would
        // initialize the first one's entries again.
        for (std::size_t i = 0; i < Pending.size(); ++i)
        {
            Pending[i]->Initialize();
        }
        return root;
    }

    Platform::CTask<> Prepare()
    {
        CGamePlayMode::SData data;
        const CMissionConfig& mission = World.FirstMission();
        // The fixture keeps ownership of the script, so the mode must not be used after the
        // fixture is gone.
        data.MissionVariantConfig = Script.get();
        // The aliasing constructor with an empty owner gives a pointer that refers to the mission
        // but owns nothing. The config stays the world's, and dropping the data deletes nothing.
        data.MissionConfig = std::shared_ptr<const CMissionConfig>(std::shared_ptr<void>(), &mission);
        data.ChapterConfig = &mission.ParentChapter();
        data.MissionId = mission.GetMissionId(0);
        auto mode = std::make_shared<CGamePlayMode>(std::move(data));
        // Made current before the request goes out, so that a handler asking the mode manager
        // already finds this mode.
        World.Modes.Current = mode;
        return World.Player.Bus.ProcessTaskAsync(CPreparePlayModeRequest(mode));
    }

    MorvikTest::CMissionWorld World;
    CWeaponPropagationHelper Propagation;
    // Each container is given its parent's address, so World, PlayMode and Mission have to be
    // declared in this order; they are destroyed from the innermost out.
    Platform::CContainer PlayMode{&World.Player.Container, "PlayMode"};
    Platform::CContainer Mission{&PlayMode, "Mission"};
    Platform::CScene PlayModeScene{"PlayMode"};
    Platform::CScene MissionScene{"Mission"};
    Platform::CTemplateLoader Loader;
    std::vector<OrvaneEngine::OrvaneFramework::IInitializable*> Pending;
    std::unique_ptr<CMissionVariantConfig> Script;
    std::vector<std::string> Events;
    float FarClip = 0.0f;
};

TEST_F(CMissionStartTest, ThePreparedMissionStandsOverTheOriginAndStartsWithItsFirstWave)
{
    Platform::CObject& root = Load(true);
    Platform::CTask<> prepare = Prepare();
    World.Step(0.5f);
    ASSERT_TRUE(prepare.IsDone());
    // A failed task counts as done too, so Result is called to bring out any exception it holds.
    prepare.Result();
    // The first wave is announced before the mission's start, and each of them once.
    EXPECT_EQ(Events, (std::vector<std::string>{"wave", "start"}));
    EXPECT_FLOAT_EQ(FarClip, 800.0f);
    // Moved by the standing point's x and z; heights stay.
    const Platform::vec3 moved = root.Transform().Position();
    // The player stands at (10, 2, -4), so the root goes from (0, 0, 0) to (-10, 0, 4), which
    // brings that point over the origin at its old height of 2.
    EXPECT_FLOAT_EQ(moved.x, -10.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f);
    EXPECT_FLOAT_EQ(moved.z, 4.0f);
    // The location is a separate root and has to make the same shift, or the player would stand at
    // the wrong place on the map.
    EXPECT_FLOAT_EQ(MissionScene.Roots().back()->Transform().Position().x, -10.0f);
}

TEST_F(CMissionStartTest, AMissionWithoutItsPointsFailsSayingWhat)
{
    Load(false);
    Platform::CTask<> prepare = Prepare();
    World.Step(0.5f);
    ASSERT_TRUE(prepare.IsFaulted());
    try
    {
        prepare.Result();
    }
    catch (const std::exception& error)
    {
        // Only the name of the absent type is asked for, so the rest of the message can be
        // reworded freely.
        EXPECT_NE(std::string(error.what()).find("CPointsCollection"), std::string::npos) << error.what();
    }
}

} // namespace
