/*
 * Assembles one agent from its handlers, drives them from the game's clocks and takes them apart
 * when the agent dies. Construct creates the handlers, Initialize connects them to the character
 * model and subscribes to the ticks, and Tick then advances them in a fixed order. Clear ends the
 * subscriptions, clears the handlers and returns the model to its pool, while the agent object
 * itself stays usable for queries. The _cleared flag and the _model reference tell the two phases
 * apart.
 */
#include "game/actors/Agent.h"

#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/abilities/AgentParachuteHandler.h"
#include "game/actors/abilities/AgentSkillHandler.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/brain/AgentBrainState.h"
#include "game/actors/brain/CharacterBrain.h"
#include "game/actors/health/AgentDeathHandler.h"
#include "game/actors/health/AgentEffects.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/health/AgentRagdollHandler.h"
#include "game/actors/movement/AgentAnimator.h"
#include "game/actors/movement/AgentMovement.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTarget.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/visuals/CharacterVisual.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

/// Owns the agent's clock subscriptions, so that Clear can end them while the agent stays listed.
class CAgent::CTickScope final : public Platform::CLifetimeOwner
{
};

// Members are initialised in the order of their declaration, so _model has to be declared before
// _spawn: it reads spawn, which the next initialiser moves from.
CAgent::CAgent(const SAgentServices& services, SAgentSpawn spawn)
    : _services(services), _model(spawn.CharacterModel), _spawn(std::move(spawn))
{
}

CAgent::~CAgent()
{
    // The ticks go first, then the handlers in reverse order of creation.
    _ticks.reset();
    Lifetime().End();
}

// The order follows the dependencies, because each constructor dereferences handlers made above
// it. The animator, for example, needs the target, shoot, skill and movement handlers; moved above
// any of them, it would dereference a null pointer.
void CAgent::Construct()
{
    auto& s = _services;
    _characterState = std::make_unique<CCharacterState>(s.GameplayConfig, _spawn.InitialSubState, _spawn.InitialState, _spawn.ShowAgent,
                                                        _spawn.AgentType);
    // An agent may have no spawn point; its brain state then starts from None.
    const ServerData::EWaypointId spawnId = _spawn.SpawnPoint ? _spawn.SpawnPoint->WaypointId() : ServerData::EWaypointId::None;
    _brainState = std::make_unique<CAgentBrainState>(s.PointHandler, spawnId);
    _parachuteHandler = std::make_unique<CAgentParachuteHandler>(*_characterState, _spawn.SpawnPoint, s.GameplayConfig, s.ParachutePool);
    _targetHandler = std::make_unique<CAgentTargetHandler>(s.TargetsHandler, *_characterState, _spawn.IsEnemy);
    CAgentHealth::SDependencies healthDependencies{s.VfxCollection, s.PopUps,   s.DrivenVehicle, s.GameModeManager,
                                                   s.EnemyHealth,   s.EventBus, s.Translation};
    // The generated id is new for each agent, so two agents with the same character model and
    // config can still be told apart.
    _health = std::make_unique<CAgentHealth>(healthDependencies, _spawn.CharacterModelId, _spawn.CharacterConfig, *_characterState,
                                             _spawn.AgentType, Platform::SUniqueId::New(), _spawn.RequiredToMission, _spawn.IsEnemy);
    _agentTarget = std::make_unique<CAgentTarget>(*_health, _spawn.IsEnemy);
    _movement =
        std::make_unique<CAgentMovement>(*_targetHandler, _spawn.CharacterConfig, s.GameplayConfig, *_health, s.EventBus, *_characterState);
    _skillHandler = std::make_unique<CAgentSkillHandler>(*_characterState);
    _shootHandler = std::make_unique<CAgentShootHandler>(*_targetHandler, s.BulletFactory, _skillHandler.get(), s.VfxCollection, *_health,
                                                         *_characterState, _spawn.ShowAgent, s.EventBus);
    _animator = std::make_unique<CAgentAnimator>(_spawn.CharacterModelConfig, *_targetHandler, *_shootHandler, *_skillHandler, *_movement,
                                                 s.GameTime, s.EventBus, *_characterState);
    _mountHandler = std::make_unique<CAgentMountHandler>(*_targetHandler, *_brainState, *_shootHandler, s.GameplayConfig, *_animator,
                                                         *_characterState, _spawn.SpawnPoint, *this);
    _ragdollHandler = std::make_unique<CAgentRagdollHandler>(*_characterState, s.RagdollCollection, *_health);
    CCharacterBrain::SDependencies brainDependencies{
        *_targetHandler,  _spawn.CharacterConfig, *_skillHandler, *_mountHandler, s.GameplayConfig,
        *_characterState, *_brainState,           s.PointHandler, *_health,       s.EventBus};
    _brain = std::make_unique<CCharacterBrain>(brainDependencies, _spawn.ScriptedMovement, _spawn.SpecialPoints, _spawn.SpawnPoint,
                                               _spawn.AgentType, _spawn.RequiredToMission, _spawn.IsEnemy);
    // Gives the death handler the way to release the agent. It can fire in the middle of Tick,
    // which is why Tick looks at _cleared again after that handler.
    _deathHandler = std::make_unique<CAgentDeathHandler>(*_characterState, [this] { Clear(); });
    _alerter = std::make_unique<CAgentAlerter>(*_characterState, s.MissionTargetCollection, s.GameplayConfig.RadiusEachOtherAlert());
    _effects = std::make_unique<CAgentEffects>(*_characterState, *_health, *_model);
}

// Only enemies are scaled. A friendly agent, or a mission without a config, gets 1, which leaves
// the damage unchanged.
float CAgent::EnemyDamageMultiplier() const
{
    if (!_spawn.IsEnemy)
    {
        return 1.0f;
    }
    const ServerData::CMissionConfig* mission = GameModeQueries::CurrentMissionConfig(&_services.GameModeManager);
    return mission ? mission->EnemyDamageMultiplier() : 1.0f;
}

// Second phase, to be run after Construct: the handlers are given the model and one another. The
// clocks are subscribed only after the handlers that Tick drives have their model, except the
// brain, which is set up last.
void CAgent::Initialize()
{
    auto& s = _services;
    CCharacterModel& model = *_model;

    const bool markAlwaysVisible =
        _spawn.AgentType == EAgentType::TargetKill || s.RemoteConfig.GetValue(ERemoteConfigKey::ShowEnemyMarkerInScope).BoolValue;
    if (_spawn.ShowAgent)
    {
        _spawn.ShowAgent->Setup(s.CameraController, Platform::CRef<Platform::CObject>(model.PopUpDamageTransform()), markAlwaysVisible);
        // The cast gives null for a marker that does not implement the scan interface, so only
        // scanning markers receive the skill handler.
        if (auto* scanner = dynamic_cast<IScanAgentTargeted*>(_spawn.ShowAgent))
        {
            scanner->Setup(*_skillHandler);
        }
    }

    const bool isBoss = _spawn.AgentType == EAgentType::Boss;
    _characterState->Setup(isBoss, isBoss);

    _mountHandler->SetModel(model);
    _parachuteHandler->Setup(model, *_health);
    _health->Setup(model, *_effects, _spawn.ShowAgent);
    model.CharacterVisual().Setup(*_characterState, model, s.VfxCollection, *_health);
    model.BodyPartsCollection().Setup(*_health, _spawn.CharacterConfig, s.TutorialStateProvider, model.CharacterVisual(), *_alerter);

    const bool rotateToTarget = _spawn.CharacterConfig.RotateToPlayer;
    _movement->Setup(model, model.PathWalker(), rotateToTarget);

    SAgentShootInfo shootInfo;
    shootInfo.Accuracy = _spawn.CharacterConfig.Accuracy;
    // Worked out once, at spawn. With a configured damage of 20 and a mission multiplier of 1.5,
    // an enemy deals 30 and a friendly agent still 20.
    shootInfo.Damage = _spawn.CharacterConfig.Damage * EnemyDamageMultiplier();
    shootInfo.ShootForce = _spawn.CharacterConfig.ShootForce;
    shootInfo.ShotCount = model.ShotCount();
    shootInfo.ShotDelay = model.ShotDelay();
    shootInfo.ShootPoint = Platform::CRef<Platform::CObject>(model.ShootPoint());
    shootInfo.ShootVfx = model.ShootVfx();
    _agentTarget->Setup(model);
    _shootHandler->Setup(shootInfo);

    _animator->Setup(model, rotateToTarget);
    _ragdollHandler->Setup(model);
    _alerter->Setup(Platform::CRef<Platform::CObject>(model.Object()));
    _skillHandler->Setup(_spawn.CharacterConfig, model);
    _deathHandler->Setup(model);

    // The subscriptions belong to this scope and not to the agent, so resetting it silences the
    // agent without destroying it.
    _ticks = std::make_unique<CTickScope>();
    s.EventBus.Subscribe<CGameTimeTickSignal>(*_ticks, [this](const CGameTimeTickSignal& signal) { Tick(signal); });
    s.EventBus.Subscribe<CTimeTickSignal>(*_ticks, [this](const CTimeTickSignal& signal) { OnRealTimeTick(signal); });
    _characterState->OnInitialAlerted.Subscribe(*_ticks, [this] { OnInitialAlerted(); });

    // An agent that spawns outside the safe states counts as alerted from the start, so the alert
    // is raised here directly instead of waiting for the event.
    if (!CAgentState::IsSafeState(_characterState->State()))
    {
        OnInitialAlerted();
    }
    _brain->Setup(model);
}

// Reached from the state's event or straight from Initialize. Friendly agents stay silent, so the
// signal always speaks of an enemy.
void CAgent::OnInitialAlerted()
{
    if (_spawn.IsEnemy)
    {
        _services.EventBus.Send(CAgentAlertedSignal{});
    }
}

// One step of game time. Targets are refreshed first, so the brain and the handlers after it work
// with this step's target, and movement is advanced before the animator that reads it.
void CAgent::Tick(const CGameTimeTickSignal& signal)
{
    if (_cleared)
    {
        return;
    }
    const float delta = signal.DeltaTime;
    _targetHandler->Tick();
    _brain->Tick(delta);
    _alerter->Tick();
    _parachuteHandler->Tick(delta);
    _characterState->Tick(delta);
    _movement->Tick(delta);
    _animator->Tick(delta);
    _shootHandler->Tick(delta);
    // If the agent is released here, the callback runs Clear, _cleared becomes true, and the skill
    // handler below is skipped because it has just been cleared.
    _deathHandler->Tick(delta);
    // The death handler may have released the agent on this very step.
    if (!_cleared)
    {
        _skillHandler->Tick(delta);
    }
}

// The ragdoll follows CTimeTickSignal and not the game-time tick that drives the other handlers.
void CAgent::OnRealTimeTick(const CTimeTickSignal& signal)
{
    if (!_cleared)
    {
        _ragdollHandler->OnUpdate(signal.DeltaTime);
    }
}

// Health, Target and State dereference handlers made in Construct, so they must not be called
// before it. Clear keeps the handlers allocated, so the references stay valid on a cleared agent.
IMissionTargetHealth& CAgent::Health()
{
    return *_health;
}

ITargetable& CAgent::Target()
{
    return *_agentTarget;
}

CAgentState& CAgent::State() const
{
    return *_characterState;
}

// Still answers after the model has gone back to its pool, with the place where the agent was
// cleared.
Platform::vec3 CAgent::Position() const
{
    return _model ? _model->Transform().Position() : _lastPosition;
}

// Null once the agent has been cleared, so callers have to check; Position has a fallback, this
// has none.
Platform::CTransform* CAgent::Transform() const
{
    return _model ? &_model->Transform() : nullptr;
}

// Releases all that the agent borrowed. A second call returns at once, so the model and the marker
// cannot go back to their pools twice.
void CAgent::Clear()
{
    if (_cleared)
    {
        return;
    }
    // Set before any handler is cleared, so a call that comes back into Clear or Tick from the
    // steps below does nothing.
    _cleared = true;
    // Stop every clock first: nothing of this agent may run again once its model serves another.
    _ticks.reset();
    if (_model)
    {
        // Read while the model is still this agent's; once pooled, it may be moved for another
        // one.
        _lastPosition = _model->Transform().Position();
    }
    if (_spawn.ShowAgent)
    {
        _spawn.ShowAgent->ReturnToPool();
        // Dropped straight away, because the pooled marker may soon be showing another agent.
        _spawn.ShowAgent = nullptr;
    }
    _ragdollHandler->Clear();
    _parachuteHandler->Clear();
    _mountHandler->Clear();
    _effects->Clear();
    _shootHandler->Clear();
    _movement->Clear();
    _animator->Clear();
    _deathHandler->Clear();
    _alerter->Clear();
    _agentTarget->Clear();
    _skillHandler->Clear();
    _brain->Clear();
    _health->Clear();
    // The model goes last, after the handlers that were set up with it have been cleared. The
    // exchange empties _model before the return, so a Position call made during ReturnToPool
    // already gets the saved place.
    if (CCharacterModel* model = std::exchange(_model, nullptr).Get())
    {
        model->ReturnToPool();
    }
}

} // namespace Morvik
