#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"

#include <functional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
struct CCharacterConfig;
}

namespace Morvik
{

class CAgentHealth;
class CAgentPathWalker;
class CAgentTargetHandler;
class CCharacterModel;
class CCharacterState;
class CGameplayConfig;

/// Turns the state machine's walks into walking: speed by posture, the walker sent to the target point, arrival
/// reported, turning toward the target while waiting, and death in a death zone.
class CAgentMovement final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RotationDumping = 4.0f;
    static constexpr float ShootRotationDumping = 5.0f;

    CAgentMovement(CAgentTargetHandler& targetHandler, const ServerData::CCharacterConfig& characterConfig,
                   const CGameplayConfig& gameplayConfig, CAgentHealth& health, OrvaneEngine::IEventBus& eventBus, CCharacterState& state);

    void Setup(CCharacterModel& model, CAgentPathWalker& pathWalker, bool rotateToTarget);
    void Tick(float deltaTime);
    /// Stops steering the walker; the agent no longer owns the model.
    void Clear();

    float Speed() const;
    float RunSpeed() const;
    float WalkSpeed() const { return _walkSpeed; }
    Platform::vec3 MoveDirection() const;

private:
    void SetSpeed();
    void OnStateChanged();
    void StopWalker();
    bool IsInDeathZone();
    void RotateTowardsTarget(float deltaTime, float rate);
    void RotateTo(Platform::vec3 direction, float deltaTime, float rate);

    CAgentTargetHandler& _targetHandler;
    const ServerData::CCharacterConfig& _characterConfig;
    CAgentHealth& _health;
    OrvaneEngine::IEventBus& _eventBus;
    CCharacterState& _state;
    Platform::CRef<CCharacterModel> _model;
    Platform::CRef<CAgentPathWalker> _pathWalker;
    bool _rotateToTarget = false;
    float _runSpeed;
    float _crouchSpeed;
    float _hurtSpeed;
    float _walkSpeed;
    std::function<void()> _onArrived;
    /// Until the level answers that it has no death zone, or one that kills nobody.
    bool _levelHasDeathZone = true;
};

} // namespace Morvik
