#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "engine/events/EventBusSignal.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EAgentType.h"

#include <memory>

namespace Platform
{
class CObject;
}

namespace ServerData
{
enum class EBodyPart : int;
enum class ECharacterId : int;
enum class ECharacterModelId : int;
enum class EMissionWaveType : int;
enum class EVehicleId : int;
} // namespace ServerData

namespace Morvik
{

enum class EDamageSourceType : int;
enum class EGunAnimatorState : int;
enum class EImpactId : int;
enum class EMissionFailedType : int;
/// How a mission ended.
enum class EMissionResultType : int
{
    None = 0,
    Success = 1,
    Failed = 2,
};
class IVehicle;

// Agents and targets

/// An agent became alerted for the first time.
struct CAgentAlertedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// How many of the mission's agents there are and how many of them are dead.
struct CAgentCountChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CAgentCountChangedSignal(int agentsTotalCount, int agentsDeadCount)
        : AgentsTotalCount(agentsTotalCount), AgentsDeadCount(agentsDeadCount)
    {
    }

    /// The dead share of all agents; 1 when there are none, as then nobody is left alive.
    float DeadPercentage() const;
    bool AllDead() const { return AgentsTotalCount == AgentsDeadCount; }

    int AgentsTotalCount;
    int AgentsDeadCount;
};

struct CAgentsWaveStartedSignal final : OrvaneEngine::IEventBusSignal
{
    CAgentsWaveStartedSignal(int waveIndex, int countAgents, ServerData::EMissionWaveType waveType,
                             ServerData::ECharacterModelId targetElimination)
        : WaveIndex(waveIndex), CountAgents(countAgents), WaveType(waveType), TargetElimination(targetElimination)
    {
    }

    int WaveIndex;
    /// The agents in the wave.
    int CountAgents;
    ServerData::EMissionWaveType WaveType;
    /// The character to eliminate in that wave.
    ServerData::ECharacterModelId TargetElimination;
};

/// Something of the enemy's side was hit: an agent, a drone, a vehicle by a blast, or a tank destroyed.
/// Made by one of its factories; what a factory does not set keeps its zero value.
struct CTargetHitSignal final : OrvaneEngine::IEventBusSignal
{
    CTargetHitSignal() = default;

    static CTargetHitSignal OnAgentHit(ServerData::ECharacterId characterId, ServerData::EBodyPart hitPart,
                                       EDamageSourceType damageSourceType, EAgentState onHitState, EAgentSubState onHitSubState,
                                       EAgentState currentState, EAgentSubState currentSubState, EAgentType agentType,
                                       ServerData::EVehicleId vehicleId, float distance, bool isBlocked, bool isParachuteHit);
    static CTargetHitSignal OnDroneHit(EDamageSourceType damageSourceType, EAgentState onHitState, EAgentState currentState,
                                       float distance);
    static CTargetHitSignal OnExplosionHit(float distance, bool isOnVehicle);
    static CTargetHitSignal OnTankDestroyed(ServerData::EVehicleId vehicleId);

    /// The target was on the move when hit: walking or running upright, or coming down on a parachute.
    bool IsMovingTargetHit() const;

    ServerData::ECharacterId CharacterId{};
    ServerData::EBodyPart HitPart{};
    EDamageSourceType DamageSourceType{};
    EAgentState OnHitState{};
    EAgentSubState OnHitSubState{};
    EAgentState CurrentState{};
    EAgentSubState CurrentSubState{};
    EAgentType AgentType{};
    ServerData::EVehicleId VehicleId{};
    bool IsExplosionOnVehicle = false;
    bool IsAgentHit = false;
    bool IsDroneHit = false;
    bool IsTankHit = false;
    /// Metres from the player.
    float Distance = 0.0f;
    /// The hit did less than 0.01 damage.
    bool IsBlockedHit = false;
    bool IsParachuteHit = false;
};

/// Where an impact effect plays and what it attaches to.
struct CHitImpactSignal final : OrvaneEngine::IEventBusSignal
{
    CHitImpactSignal(Platform::vec3 hitPoint, Platform::vec3 hitNormal, EImpactId impactId, float impactScale,
                     Platform::CRef<Platform::CObject> parentHitTransform)
        : ImpactId(impactId), HitPoint(hitPoint), HitNormal(hitNormal), ImpactScale(impactScale), ParentHitTransform(parentHitTransform)
    {
    }

    EImpactId ImpactId;
    Platform::vec3 HitPoint;
    Platform::vec3 HitNormal;
    float ImpactScale;
    Platform::CRef<Platform::CObject> ParentHitTransform;
};

/// Shakes the camera; sent by explosions.
struct CCameraShakeSignal final : OrvaneEngine::IEventBusSignal
{
    CCameraShakeSignal(float modificatorPowerShake, float duration) : ModificatorPowerShake(modificatorPowerShake), Duration(duration) {}

    /// Factor on the shake's strength.
    float ModificatorPowerShake;
    /// Seconds.
    float Duration;
};

/// The mission's last agent died (also when the editor ends the waves).
struct CLastAgentDeathSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A hit of the player blew up a vehicle part.
struct CVehicleExplodedByPlayerSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CVehicleSpawnedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CVehicleSpawnedSignal(std::shared_ptr<IVehicle> vehicle) : Vehicle(std::move(vehicle)) {}

    std::shared_ptr<IVehicle> Vehicle;
};

/// The player shot a hostage's binding.
struct CHostageFreedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The player's health reached zero outside a duel.
struct CPlayerDeathSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The player's health changed by a hit.
struct CPlayerHealthChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CPlayerHealthChangedSignal(float health, bool isHit) : Health(health), IsHit(isHit) {}

    float Health;
    bool IsHit;
};

// Gun, zoom and bullet time

/// A shot was fired.
struct CShootSignal final : OrvaneEngine::IEventBusSignal
{
    CShootSignal() = default;
    explicit CShootSignal(bool isHipFire) : IsHipFire(isHipFire) {}

    bool IsHipFire = false;
};

/// The gun plays its shot sound.
struct CShootAudioSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CShootAudioSignal(bool withBulletTime) : WithBulletTime(withBulletTime) {}

    bool WithBulletTime;
};

/// The magazine's count changed.
struct CUpdateAmmoSignal final : OrvaneEngine::IEventBusSignal
{
    CUpdateAmmoSignal(int currentAmmo, int maxAmmo) : CurrentAmmo(currentAmmo), MaxAmmo(maxAmmo) {}

    int CurrentAmmo;
    int MaxAmmo;
};

/// Reload now: the magazine ran out, or the reload button was pressed.
struct CReloadSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The kill camera started or ended.
struct CBulletTimeSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CBulletTimeSignal(bool isActive) : IsActive(isActive) {}

    bool IsActive;
};

/// The kill camera's own clock changed speed.
struct CBulletTimeScaleChangeSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CBulletTimeScaleChangeSignal(float newTimeScale) : NewTimeScale(newTimeScale) {}

    float NewTimeScale;
};

/// Freeze gameplay behind a screen (pause menu, result menus, tutorial steps), or resume it.
struct CSetFreezeStateSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CSetFreezeStateSignal(bool freeze) : Freeze(freeze) {}

    bool Freeze;
};

/// The mission's far clip distance for the gameplay and kill cameras.
struct CChangeCameraFarClipSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CChangeCameraFarClipSignal(float newFarClipPlane) : NewFarClipPlane(newFarClipPlane) {}

    float NewFarClipPlane;
};

/// The rifle entered an animation state.
struct CGunAnimateChanged final : OrvaneEngine::IEventBusSignal
{
    explicit CGunAnimateChanged(EGunAnimatorState state) : State(state) {}

    EGunAnimatorState State;
};

/// A debug input tunes the damping of the player's aim.
struct CUpdateDampingSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUpdateDampingSignal(float damping) : Damping(damping) {}

    float Damping;
};

struct CUpdateDampingSpeedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUpdateDampingSpeedSignal(float dampingSpeed) : DampingSpeed(dampingSpeed) {}

    float DampingSpeed;
};

/// Outline the enemies (thermal vision) or stop.
struct COutlineSetActiveSignal final : OrvaneEngine::IEventBusSignal
{
    explicit COutlineSetActiveSignal(bool isActive) : IsActive(isActive) {}

    bool IsActive;
};

/// A zoom in or out begins.
struct CZoomSwitchSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CZoomSwitchSignal(bool isZoomIn) : IsZoomIn(isZoomIn) {}

    bool IsZoomIn;
};

/// The scope's lens came up to the eye, once the zoom has run its course, or went away, after its hold while the
/// rifle drops; the kill camera's flight leaves it as it stands.
struct CScopeLensSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CScopeLensSignal(bool isUp) : IsUp(isUp) {}

    bool IsUp;
};

/// A zoom transition ended.
struct CZoomEndSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CZoomEndSignal(bool isZoomIn) : IsZoomIn(isZoomIn) {}

    bool IsZoomIn;
};

/// The HUD selected a scope zoom level.
struct CScopeZoomLevelSelectedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CScopeZoomLevelSelectedSignal(int level) : Level(level) {}

    int Level;
};

/// The marketing-capture debug settings changed; HUD overlays refresh on it.
struct CMarketingDebugChangedSignal final : OrvaneEngine::IEventBusSignal
{
};

// Mission flow and time

/// The mission ended with this result.
struct CMissionEndSignal final : OrvaneEngine::IEventBusSignal
{
    CMissionEndSignal(EMissionResultType resultType, EMissionFailedType failedType) : ResultType(resultType), FailedType(failedType) {}

    EMissionResultType ResultType;
    EMissionFailedType FailedType;
};

/// The result menu (or the duel result menu) is closing and the player leaves the mission.
struct CMissionLeaveSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The player left the mission early: the pause menu's exit, or a failed duel retry.
struct CMissionLeftSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Retry the mission from the result menu.
struct CMissionRetrySignal final : OrvaneEngine::IEventBusSignal
{
};

/// The running mission was set up and has started.
struct CMissionStartSignal final : OrvaneEngine::IEventBusSignal
{
};

/// A mission's play button was pressed.
struct CMissionPlayButtonClicked final : OrvaneEngine::IEventBusSignal
{
};

struct CGameTimeScaleChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGameTimeScaleChangedSignal(float newTimeScale) : NewTimeScale(newTimeScale) {}

    float NewTimeScale;
};

/// One fixed step of the mission clock.
struct CGameTimeTickSignal final : OrvaneEngine::IEventBusSignal
{
    CGameTimeTickSignal(float deltaTime, float gameTime) : DeltaTime(deltaTime), GameTime(gameTime) {}

    /// The game time scale times a 60th of a second.
    float DeltaTime;
    /// Game time after the step.
    float GameTime;
};

struct CTimeTickSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CTimeTickSignal(float deltaTime) : DeltaTime(deltaTime) {}

    /// Real seconds since the previous tick.
    float DeltaTime;
};

struct CDuelTimeTickSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CDuelTimeTickSignal(float remainingTime) : RemainingTime(remainingTime) {}

    /// Seconds left in the duel.
    float RemainingTime;
};

} // namespace Morvik
