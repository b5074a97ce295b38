#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CAgentMovement;
class CAgentShootHandler;
class CAgentSkillHandler;
class CAgentTargetHandler;
class CCharacterAnimator;
class CCharacterModel;
class CCharacterState;
class CGameTime;
struct CCharacterModelConfig;
struct CGameTimeScaleChangedSignal;

/// Translates the agent's states and sub-states into the character animator's commands, counts the shots of the
/// shooting animation and ends the states that animations drive.
class CAgentAnimator final : public Platform::CLifetimeOwner
{
public:
    static constexpr int CrouchVariantCount = 2;
    static constexpr int IdleVariantCount = 3;
    static constexpr int HurtVariantCount = 2;

    CAgentAnimator(const CCharacterModelConfig& modelConfig, CAgentTargetHandler& targetHandler, CAgentShootHandler& shootHandler,
                   CAgentSkillHandler& skillHandler, CAgentMovement& movement, CGameTime& gameTime, OrvaneEngine::IEventBus& eventBus,
                   CCharacterState& state);
    ~CAgentAnimator();

    void Setup(CCharacterModel& model, bool rotateToPlayer);
    void Tick(float deltaTime);
    void OnShoot();
    void ShootAnimationEnd();
    void MountAnimationEnd();
    void SetMountedAngle(const Platform::CTransform& mountTransform);
    void StopMount();
    /// Drops the time-scale subscription and lets the model's animator go.
    void Clear();

    int ShotCount() const { return _shotCount; }

private:
    void OnStateChanged();
    void OnStateEnded(bool success);
    void OnSubStateChanged();
    void OnTimeScaleChanged(const CGameTimeScaleChangedSignal& signal);
    void ApplyInitialState();

    const CCharacterModelConfig& _modelConfig;
    CAgentTargetHandler& _targetHandler;
    CAgentShootHandler& _shootHandler;
    CAgentSkillHandler& _skillHandler;
    CAgentMovement& _movement;
    CGameTime& _gameTime;
    OrvaneEngine::IEventBus& _eventBus;
    CCharacterState& _state;
    Platform::CRef<CCharacterAnimator> _animator;
    bool _rotateToPlayer = false;
    int _shotCount = 0;

    class CScope final : public Platform::CLifetimeOwner
    {
    };
    /// Owns the time-scale subscription, which ends at Clear.
    std::unique_ptr<CScope> _timeScale;
};

} // namespace Morvik
