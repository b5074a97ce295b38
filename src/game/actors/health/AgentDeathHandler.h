#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <functional>

namespace Morvik
{

class CCharacterModel;
class CCharacterState;

/// Lets a dead body lie as a ragdoll, fades it out and then releases the agent.
class CAgentDeathHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr float RagdollTime = 10.0f;
    static constexpr float FadeTime = 1.0f;

    CAgentDeathHandler(CCharacterState& state, std::function<void()> clearAction);

    void Setup(CCharacterModel& model);
    void Tick(float deltaTime);
    /// Drops the clear action and the model once the agent has been released.
    void Clear();

private:
    void OnStateChanged();

    CCharacterState& _state;
    std::function<void()> _clearAction;
    Platform::CRef<CCharacterModel> _model;
    float _ragdollTimer = 0;
    float _fadeTimer = 0;
    bool _dying = false;
};

} // namespace Morvik
