#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionScriptIds.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"
#include "game/mission/targets/MissionTarget.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CAgentAnimator;
class CAgentBrainState;
class CAgentBulletFactory;
class CAgentDeathHandler;
class CAgentEffects;
class CAgentHealth;
class CAgentMountHandler;
class CAgentMovement;
class CAgentParachuteHandler;
class CParachutePool;
class CAgentRagdollHandler;
class CAgentShootHandler;
class CAgentSkillHandler;
class CAgentTarget;
class CAgentTargetHandler;
class CAgentState;
class CCharacterBrain;
class CCharacterModel;
class CCharacterState;
class CEnemyHealth;
class CGameCameraController;
class CGameplayConfig;
class CGameTime;
class CMissionTargetCollection;
class CPointHandler;
class CRagdollCollection;
class CPopUpDamageCollection;
class CSnipeTutorialStateProvider;
class CTargetsHandler;
class CVehicleCollection;
class CVfxCollection;
class CWaypoint;
class IGameModeManager;
class IRemoteConfig;
class IShowAgent;
struct CCharacterModelConfig;
struct CGameTimeTickSignal;
struct CTimeTickSignal;

/// The mission's services an agent works with, resolved once by the factory from the scene's container.
struct SAgentServices
{
    CSnipeTutorialStateProvider& TutorialStateProvider;
    CMissionTargetCollection& MissionTargetCollection;
    /// Absent when the mission shows no damage numbers.
    CPopUpDamageCollection* PopUps;
    CGameCameraController& CameraController;
    CAgentBulletFactory& BulletFactory;
    /// The vehicle a driver with that health id drives; empty while the mission has no vehicles.
    std::function<ServerData::EVehicleId(Platform::SUniqueId)> DrivenVehicle;
    CRagdollCollection& RagdollCollection;
    IGameModeManager& GameModeManager;
    const CGameplayConfig& GameplayConfig;
    CTargetsHandler& TargetsHandler;
    CVfxCollection& VfxCollection;
    CPointHandler& PointHandler;
    IRemoteConfig& RemoteConfig;
    OrvaneEngine::ITranslation& Translation;
    CEnemyHealth& EnemyHealth;
    CGameTime& GameTime;
    OrvaneEngine::IEventBus& EventBus;
    /// The canopies of parachutists; absent in scenes that drop none.
    CParachutePool* ParachutePool = nullptr;
};

/// What one spawn of an agent is.
struct SAgentSpawn
{
    CCharacterModel& CharacterModel;
    ServerData::ECharacterModelId CharacterModelId;
    const CCharacterModelConfig& CharacterModelConfig;
    const ServerData::CCharacterConfig& CharacterConfig;
    EAgentState InitialState;
    std::vector<Platform::CRef<CWaypoint>> ScriptedMovement;
    std::vector<Platform::CRef<CWaypoint>> SpecialPoints;
    EAgentSubState InitialSubState;
    IShowAgent* ShowAgent;
    bool RequiredToMission;
    Platform::CRef<CWaypoint> SpawnPoint;
    EAgentType AgentType;
    bool IsEnemy;
};

/// One AI character of a mission: an enemy soldier, an ally, a boss, a crew member, a runaway or a target. It owns
/// its handlers, wires them at creation and drives them from the mission's two clocks. It is built per spawn and
/// lives on, cleared, while the mission lists it; its pooled model serves other agents after it is cleared.
class CAgent final : public Platform::CLifetimeOwner, public ITargetableMissionTarget, public IAlertable
{
public:
    CAgent(const SAgentServices& services, SAgentSpawn spawn);
    ~CAgent() override;

    /// Builds the handlers.
    void Construct();
    /// Wires them to the model and starts the first behaviour.
    void Initialize();

    // Mission target.
    IMissionTargetHealth& Health() override;
    bool RequiredToMission() const override { return _spawn.RequiredToMission; }
    bool IsEnemy() const override { return _spawn.IsEnemy; }
    void Clear() override;
    ITargetable& Target() override;
    // Alerting.
    CAgentAlerter& Alerter() override { return *_alerter; }
    /// The model's position while the agent owns it; where it stood at its release afterwards.
    Platform::vec3 Position() const override;

    CAgentState& State() const;
    EAgentType AgentType() const { return _spawn.AgentType; }
    /// Null once the agent is cleared.
    CCharacterModel* Model() const { return _model.Get(); }
    Platform::CTransform* Transform() const;
    bool IsCleared() const { return _cleared; }

    void Tick(const CGameTimeTickSignal& signal);
    void OnRealTimeTick(const CTimeTickSignal& signal);

    CCharacterState& CharacterState() const { return *_characterState; }
    CAgentBrainState& AgentBrainState() const { return *_brainState; }
    CAgentParachuteHandler& ParachuteHandler() const { return *_parachuteHandler; }
    CAgentTargetHandler& TargetHandler() const { return *_targetHandler; }
    CAgentHealth& AgentHealth() const { return *_health; }
    ServerData::ECharacterModelId CharacterModelId() const override { return _spawn.CharacterModelId; }
    CAgentTarget& AgentTarget() const { return *_agentTarget; }
    CAgentMovement& Movement() const { return *_movement; }
    CAgentSkillHandler& SkillHandler() const { return *_skillHandler; }
    CAgentShootHandler& ShootHandler() const { return *_shootHandler; }
    CAgentAnimator& Animator() const { return *_animator; }
    CAgentMountHandler& MountHandler() const { return *_mountHandler; }
    CAgentRagdollHandler& RagdollHandler() const { return *_ragdollHandler; }
    CCharacterBrain& Brain() const { return *_brain; }
    CAgentDeathHandler& DeathHandler() const { return *_deathHandler; }
    CAgentEffects& AgentEffects() const { return *_effects; }

private:
    class CTickScope;

    void OnInitialAlerted();
    float EnemyDamageMultiplier() const;

    SAgentServices _services;
    Platform::CRef<CCharacterModel> _model;
    /// The spawn as it came. Its model stays named there after the release; _model is the one that ends with it.
    SAgentSpawn _spawn;

    std::unique_ptr<CCharacterState> _characterState;
    std::unique_ptr<CAgentBrainState> _brainState;
    std::unique_ptr<CAgentParachuteHandler> _parachuteHandler;
    std::unique_ptr<CAgentTargetHandler> _targetHandler;
    std::unique_ptr<CAgentHealth> _health;
    std::unique_ptr<CAgentTarget> _agentTarget;
    std::unique_ptr<CAgentMovement> _movement;
    std::unique_ptr<CAgentSkillHandler> _skillHandler;
    std::unique_ptr<CAgentShootHandler> _shootHandler;
    std::unique_ptr<CAgentAnimator> _animator;
    std::unique_ptr<CAgentMountHandler> _mountHandler;
    std::unique_ptr<CAgentRagdollHandler> _ragdollHandler;
    std::unique_ptr<CCharacterBrain> _brain;
    std::unique_ptr<CAgentDeathHandler> _deathHandler;
    std::unique_ptr<CAgentAlerter> _alerter;
    std::unique_ptr<CAgentEffects> _effects;

    /// Ends the tick subscriptions at Clear, before the agent itself goes.
    std::unique_ptr<CTickScope> _ticks;
    Platform::vec3 _lastPosition{0};
    bool _cleared = false;
};

} // namespace Morvik
