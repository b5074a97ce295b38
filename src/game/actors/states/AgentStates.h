#pragma once

#include "platform/math/Math.h"
#include "game/hits/Effect.h"
#include "game/messages/gameplay/EAgentState.h"

namespace Morvik
{

/// What an agent is doing now; each kind of holder below carries what its state needs.
class IAgentState
{
public:
    virtual ~IAgentState() = default;
    virtual EAgentState State() const = 0;
};

/// A state that keeps the hit that put the agent there.
class IRagdollAgentState
{
public:
    virtual ~IRagdollAgentState() = default;
    virtual const SBodyPartHitInfo& BodyPartHit() const = 0;
};

/// A state that lasts until something outside ends it.
class CSimpleAgentState final : public IAgentState
{
public:
    EAgentState State() const override { return _state; }
    void Set(EAgentState state) { _state = state; }

private:
    EAgentState _state = EAgentState::None;
};

/// A state that ends when its time runs out.
class CTimedAgentState : public IAgentState
{
public:
    EAgentState State() const override { return _state; }
    void Set(EAgentState state, float time)
    {
        _state = state;
        RemainingTime = time;
    }

    /// Seconds of game time left.
    float RemainingTime = 0;

private:
    EAgentState _state = EAgentState::None;
};

/// A walk toward a point.
class CMoveAgentState final : public IAgentState
{
public:
    EAgentState State() const override { return _state; }
    void Set(EAgentState state, Platform::vec3 targetWaypoint, float moveAnimationCoef)
    {
        _state = state;
        TargetWaypoint = targetWaypoint;
        MoveAnimationCoef = moveAnimationCoef;
    }

    Platform::vec3 TargetWaypoint{0};
    /// Speed factor of the run animation.
    float MoveAnimationCoef = 1;

private:
    EAgentState _state = EAgentState::None;
};

/// A knock-down: a timed state with the hit that caused it.
class CRagdollState final : public CTimedAgentState, public IRagdollAgentState
{
public:
    void Set(EAgentState state, float time, SBodyPartHitInfo hit)
    {
        CTimedAgentState::Set(state, time);
        _hit = std::move(hit);
    }
    const SBodyPartHitInfo& BodyPartHit() const override { return _hit; }

private:
    SBodyPartHitInfo _hit;
};

/// Death, with the killing hit.
class CDeadState final : public IAgentState, public IRagdollAgentState
{
public:
    EAgentState State() const override { return EAgentState::Dead; }
    void Set(SBodyPartHitInfo hit) { _hit = std::move(hit); }
    const SBodyPartHitInfo& BodyPartHit() const override { return _hit; }

private:
    SBodyPartHitInfo _hit;
};

} // namespace Morvik
