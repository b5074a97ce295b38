/*
 * Builds a small mission in which tests spawn real agents: a scene, pools, tuning values, points
 * and the services an agent is given. The constructor prepares the ragdolls and configs and
 * subscribes to the bus, so that mission ends, target hits and alerts are recorded for the test to
 * read. Waypoints, combat points and the parachute pool come next, because the first Spawn sets up
 * the points and builds the services once for all agents. After that the test moves time itself,
 * through the scheduler or by ticking an agent's state.
 */
#pragma once

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/actors/Agent.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/actors/states/CharacterState.h"
#include "game/camera/GameCameraController.h"
#include "game/characters/CharacterModel.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/SnipeTutorialStateProvider.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/mission/targets/TargetsHandler.h"
#include "game/ragdolls/Ragdoll.h"
#include "game/ragdolls/RagdollCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"
#include "game/world/points/Waypoint.h"
#include "support/ContentFolder.h"
#include "support/game/FakeGameModes.h"
#include "support/game/GameplayTuning.h"
#include "support/game/InstantiatorWorld.h"
#include "support/game/PlayerWorld.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace MorvikTest
{

/// A mission's services and a character model, enough to build real agents and drive them by hand: the test ends
/// walks and animations itself instead of running the walker and the animator.
class CAgentWorld
{
public:
    // References have the form path#Component. A dot means the root, and paths start at the root
    // even when written on a nested object, as Head does with "Head/Helmet#CCharacterArmoredPart".
    // Renaming a child therefore means changing the fields that name it.
    static constexpr const char* ModelYaml = R"(
name: Soldier
components:
  - type: CCharacterModel
    fields: {shootPoint: Muzzle, animator: ".#CCharacterAnimator", bodyPartsCollection: ".#CCharacterBodyPartCollection",
             characterVisual: ".#CCharacterVisual", characterRenderers: ".#CCharacterRenderers", popUpDamageTransform: PopUp}
  - type: CAnimator
  - type: CCharacterAnimator
  - type: CCharacterBodyPartCollection
  - type: CCharacterVisual
  - type: CCharacterRenderers
  - type: CAgentPathWalker
children:
  - name: Muzzle
  - name: PopUp
  - name: Hips
    components: [{type: CCharacterBodyPart, fields: {part: LowerBody}}]
  - name: Chest
    components: [{type: CCharacterBodyPart, fields: {part: UpperBody}}]
  - name: Head
    components: [{type: CCharacterBodyPart, fields: {part: Head, armoredPart: "Head/Helmet#CCharacterArmoredPart"}}]
    children:
      - name: Helmet
        components:
          - {type: CRigidBody, fields: {mass: 1, kinematic: true}}
          - {type: CCharacterArmoredPart, fields: {rigidBody: "Head/Helmet#CRigidBody"}}
  - name: LeftFoot
    components: [{type: CCharacterBodyPart, fields: {part: LeftFoot}}]
)";

    /// The mission's ragdoll pool, as its pools template names the shipped ragdoll.
    static constexpr const char* RagdollPoolYaml = R"(
name: RagdollPool
components:
  - {type: CRagdollPool, fields: {prefabLink: {bundleId: 5, assetPath: templates/characters/shared/Ragdoll.json}}}
)";

    CAgentWorld()
    {
        // The ragdoll every character falls with, served as the mission's bundle serves it.
        auto& ragdoll =
            Loader.Instantiate(Platform::LoadYamlFile(TestSupport::ContentFolder() + "/templates/characters/shared/Ragdoll.yaml"), Scene);
        // This instance only serves as the original the pool copies, so it stays inactive in the
        // scene.
        ragdoll.SetActive(false);
        // The key has to equal the assetPath in RagdollPoolYaml, .json ending included, although
        // the content was read from a .yaml file.
        Pools.Bundles.Add("templates/characters/shared/Ragdoll.json", ragdoll);
        RagdollPool.Inject(Pools.Instantiator, Pools.Bundles);
        RagdollPool.Initialize();
        // The random source is global, so each world seeds it again; otherwise a test's random
        // picks would depend on the tests run before it.
        Platform::CRandomSource::Global().Reseed(11);
        // Equal bounds make the waits exactly one second, so tests can step past them by a known
        // time. The shoot count stays a range of 2 to 3 and depends on the seed above.
        Config =
            MorvikTest::GameplayTuning("safeWaitTimeInSec: {minValue: 1, maxValue: 1}\nshootWaitTimeInSec: {minValue: 1, maxValue: 1}\n"
                                       "shootHurtWaitTimeInSec: {minValue: 1, maxValue: 1}\nshootCount: {minValue: 2, maxValue: 3}\n");
        EnemyHealth.Setup(100, 100);
        Character.CharacterId = ServerData::ECharacterId::InsurgentBasic;
        Character.HealthCoef = 1;
        Character.Damage = 10;
        Character.Accuracy = 0.5f;
        Character.DuelPoints = 10;
        Tutorial.SetTutorialMissionDone(true);
        Bus.Subscribe<Morvik::CMissionEndSignal>([this](const Morvik::CMissionEndSignal& signal) { Ends.push_back(signal.FailedType); });
        Bus.Subscribe<Morvik::CTargetHitSignal>([this](const Morvik::CTargetHitSignal& signal) { Hits.push_back(signal); });
        Bus.Subscribe<Morvik::CAgentAlertedSignal>([this](const Morvik::CAgentAlertedSignal&) { ++AlertedSignals; });
    }

    ~CAgentWorld()
    {
        // Agents go before the scene that holds their models, and both go here, while the services
        // and the lists the bus handlers write to are still alive.
        Agents.clear();
        Scene.DestroyAll();
    }

    // Points.Setup gets the points root once, in the first Spawn, so a waypoint the point handler
    // should know is made before that.
    Morvik::CWaypoint& Waypoint(ServerData::EWaypointId id, Platform::vec3 position)
    {
        auto& object = PointsRoot.Object().CreateChild(Platform::EnumName(id));
        object.Transform().SetPosition(position);
        auto& waypoint = object.AddComponent<Morvik::CWaypoint>();
        waypoint.SetWaypointId(id);
        return waypoint;
    }

    /// Spawn groups and the combat points the mission enables, before the first spawn.
    void UseCombatPoints(std::vector<ServerData::EWaypointId> group, std::vector<ServerData::EWaypointId> combatPoints)
    {
        // With a group present, the first Spawn adds no default posts, so a soldier spawned
        // without a spawn point then has none.
        GraphData.SetSpawnGroupDatas({Morvik::CPathGraphSpawnGroupData(std::move(group))});
        _combatPoints = std::move(combatPoints);
    }

    // The returned reference stays valid while the world lives: Agents holds shared pointers, so
    // growing the vector does not move the agent.
    Morvik::CAgent& Spawn(Morvik::EAgentState initial, std::vector<Platform::CRef<Morvik::CWaypoint>> route, Morvik::EAgentType type,
                          bool isEnemy = true, bool required = true, Platform::CRef<Morvik::CWaypoint> spawnPoint = {})
    {
        if (!_pointsReady)
        {
            _pointsReady = true;
            if (GraphData.SpawnGroupDatas().empty())
            {
                AddPosts();
            }
            Points.Setup(PointsRoot, ServerData::CMissionVariantConfig(ServerData::EMissionVariant{}, _combatPoints, std::nullopt),
                         GraphData);
        }
        // Only soldiers without a spawn point of their own use up a post. There are eight, so a
        // ninth such soldier gets none.
        if (!spawnPoint && _nextPost < _posts.size())
        {
            spawnPoint = _posts[_nextPost++];
        }
        auto& model = Loader.Instantiate(Platform::ParseYaml(ModelYaml, "soldier.yaml"), Scene).RequireComponent<Morvik::CCharacterModel>();
        // The model comes straight from the loader, so the call a pool would make on handing it
        // out is made by hand.
        model.OnGetFromPool();
        Morvik::SAgentSpawn spawn{model,       ServerData::ECharacterModelId::InsurgentBasic,
                                  ModelConfig, Character,
                                  initial,     std::move(route),
                                  {},          Morvik::EAgentSubState::Normal,
                                  nullptr,     required,
                                  spawnPoint,  type,
                                  isEnemy};
        auto agent = std::make_shared<Morvik::CAgent>(Services(), std::move(spawn));
        agent->Construct();
        agent->Initialize();
        Agents.push_back(agent);
        return *agent;
    }

    const Morvik::SAgentServices& Services()
    {
        if (!_services)
        {
            // Built on first use, so that a ParachutePool set by the test is picked up; setting it
            // later changes nothing. The entries go by position and must follow the order of the
            // fields in SAgentServices.
            _services = std::make_unique<Morvik::SAgentServices>(
                Morvik::SAgentServices{Tutorial, Targets, nullptr, Camera, Bullets, nullptr, Ragdolls, Modes, Config, TargetsHandler, Vfx,
                                       Points, World.Remote, World.Translation, EnemyHealth, GameTime, Bus, ParachutePool});
        }
        return *_services;
    }

    /// Runs a timed state of the agent to its end.
    static void RunOut(Morvik::CAgent& agent, float seconds = 10)
    {
        // Ticks only this agent's state and leaves the scheduler alone, so running effects and
        // other agents do not advance. It runs for the full time even if the state ends sooner.
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            agent.CharacterState().Tick(1.0f / 60);
        }
    }

    /// The point the agent walks to now, if it walks.
    static const Platform::vec3* WalkTarget(Morvik::CAgent& agent)
    {
        // The result points into the move state, so read it at once and do not keep it across a
        // tick that may end the walk.
        const Morvik::CMoveAgentState* move = agent.CharacterState().MoveState();
        return move ? &move->TargetWaypoint : nullptr;
    }

    // Declared first because the members below take its bus and scheduler. The order of the rest
    // matters too: Scene and Loader must exist before the initializers that create objects with
    // them, and destruction runs in reverse.
    CPlayerWorld World;
    OrvaneEngine::CRootEventBus& Bus = World.Bus;
    Platform::CScene Scene{"Agents"};
    Platform::CTemplateLoader Loader;
    /// What makes the pools' copies while the game runs.
    CInstantiatorWorld Pools{World.Scheduler, Bus};
    Morvik::CGameplayConfig Config;
    Morvik::CMissionTargetCollection Targets{Bus};
    Morvik::CTargetsHandler TargetsHandler{Targets, Bus};
    Morvik::CPointHandler Points{Bus};
    Morvik::CPointsCollection& PointsRoot = Scene.CreateObject("Points").AddComponent<Morvik::CPointsCollection>();
    Morvik::CPathGraphData& GraphData = Scene.CreateObject("Graph").AddComponent<Morvik::CPathGraphData>();
    Morvik::CEnemyHealth EnemyHealth;
    Morvik::CSnipeTutorialStateProvider Tutorial;
    /// No game mode: agents outside a mission's data take their defaults.
    CFakeGameModes Modes{nullptr};
    Morvik::CVfxPool& VfxPool = Scene.CreateObject("Vfx").AddComponent<Morvik::CVfxPool>();
    Morvik::CVfxCollection Vfx{Bus, VfxPool};
    Morvik::CRagdollPool& RagdollPool =
        Loader.Instantiate(Platform::ParseYaml(RagdollPoolYaml, "ragdoll_pool.yaml"), Scene).RequireComponent<Morvik::CRagdollPool>();
    Morvik::CRagdollCollection Ragdolls{RagdollPool, Bus};
    Morvik::CGameCameraController& Camera = Scene.CreateObject("Camera").AddComponent<Morvik::CGameCameraController>();
    Morvik::CGameTime& GameTime = Scene.CreateObject("Clock").AddComponent<Morvik::CGameTime>();
    Morvik::CAgentBulletFactory Bullets{Bus};
    ServerData::CCharacterConfig Character;
    Morvik::CCharacterModelConfig ModelConfig;
    std::vector<std::shared_ptr<Morvik::CAgent>> Agents;
    /// Set before the first spawn to give parachutists canopies.
    Morvik::CParachutePool* ParachutePool = nullptr;
    std::vector<Morvik::EMissionFailedType> Ends;
    std::vector<Morvik::CTargetHitSignal> Hits;
    int AlertedSignals = 0;

private:
    /// A mission gives every soldier a spawn point in a spawn group, and a soldier who stands on a combat point of his
    /// group holds it. So that a test with no groups of its own builds such a world, each soldier it spawns without a
    /// spawn point gets a post where he stands: a stand point that is a spawn group and its combat point by itself.
    void AddPosts()
    {
        std::vector<Morvik::CPathGraphSpawnGroupData> groups;
        for (int i = 0; i < PostCount; ++i)
        {
            // Counts up from StandPoint1, so it relies on the seven ids after it being consecutive
            // stand points.
            const auto id = static_cast<ServerData::EWaypointId>(static_cast<int>(ServerData::EWaypointId::StandPoint1) + i);
            _posts.emplace_back(Waypoint(id, Platform::vec3(0)));
            groups.emplace_back(std::vector<ServerData::EWaypointId>{id});
            // Spawn passes this list to Points.Setup right after this method returns, which is
            // what enables the posts as combat points.
            _combatPoints.push_back(id);
        }
        GraphData.SetSpawnGroupDatas(std::move(groups));
    }

    static constexpr int PostCount = 8;
    // Declared after the services it refers to, so it is destroyed before them.
    std::unique_ptr<Morvik::SAgentServices> _services;
    std::vector<Platform::CRef<Morvik::CWaypoint>> _posts;
    std::size_t _nextPost = 0;
    bool _pointsReady = false;
    std::vector<ServerData::EWaypointId> _combatPoints;
};

} // namespace MorvikTest
