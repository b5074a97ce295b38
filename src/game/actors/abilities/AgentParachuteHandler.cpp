/*
 * Flies an agent's model down a curve from its drop source to its landing point. Setup samples the
 * curve and attaches a canopy, Tick moves the model along the samples, and Land switches the state
 * to ParachutingEnd, after which Tick only turns the model upright. If the agent leaves the
 * Parachuting state in any other way, OnStateChanged stops the flight. Clear returns the canopy
 * and ends the subscription.
 */
#include "game/actors/abilities/AgentParachuteHandler.h"

#include "platform/scene/Object.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/states/CharacterState.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "game/mission/GameplayConfig.h"
#include "game/mounts/Parachute.h"
#include "game/mounts/ParachutePool.h"
#include "game/world/points/ParachuteSpawnPoint.h"

namespace Morvik
{

namespace
{
// Cubic curve whose weights add up to 1: t = 0 gives start, t = 1 gives end, and t = 0.5 weighs
// the ends by 1/8 and the controls by 3/8 each. The end point comes before its control in the
// parameters, and a swap would still compile.
Platform::vec3 Bezier(Platform::vec3 start, Platform::vec3 startControl, Platform::vec3 end, Platform::vec3 endControl, float t)
{
    const float u = 1 - t;
    return start * (u * u * u) + startControl * (3 * t * u * u) + endControl * (3 * t * t * u) + end * (t * t * t);
}

// Heading in degrees around the vertical axis: facing +Z gives 0, facing +X gives 90.
float YawOf(Platform::quat rotation)
{
    const Platform::vec3 forward = rotation * Platform::vec3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}
} // namespace

CAgentParachuteHandler::CAgentParachuteHandler(CCharacterState& state, Platform::CRef<CWaypoint> spawnPoint,
                                               const CGameplayConfig& gameplayConfig, CParachutePool* parachutePool)
    : _state(state), _spawnPoint(spawnPoint.As<CParachuteSpawnPoint>()), _gameplayConfig(gameplayConfig), _parachutePool(parachutePool)
{
}

void CAgentParachuteHandler::Setup(CCharacterModel& model, CAgentHealth& health)
{
    _model = model;
    _health = &health;
    CParachuteSpawnPoint* point = _spawnPoint.Get();
    // The model is stored before this check because the upright turn in Tick depends only on the
    // model and the state.
    if (!point || !point->SourcePoint() || _state.State() != EAgentState::Parachuting)
    {
        return;
    }
    // Stays on during the descent until Land switches it off.
    health.HitToKill = true;
    // The canopy is optional; without a pool the agent follows the same path with none.
    if (_parachutePool)
    {
        CParachute& parachute = _parachutePool->Get();
        parachute.Object().SetParent(&model.Object(), false);
        parachute.Transform().SetLocalPosition(Platform::vec3(0));
        parachute.Transform().SetLocalRotation(Platform::quat(1, 0, 0, 0));
        CCharacterBodyPartCollection& bodyParts = model.BodyPartsCollection();
        if (bodyParts.HasBodyPart(ServerData::EBodyPart::UpperBody))
        {
            parachute.SetHitTarget(&bodyParts.GetBodyPart(ServerData::EBodyPart::UpperBody));
        }
        _parachute = Platform::CRef<CParachute>(&parachute);
    }
    // Drawn once per descent, so an agent keeps one speed all the way down.
    _speed = _gameplayConfig.ParachuteSpeed().RandomValue();
    const Platform::vec3 start = point->SourcePoint()->Transform().Position();
    const Platform::vec3 end = point->TargetPosition();
    const Platform::vec3 startControl = start + point->SourceOffset();
    const Platform::vec3 endControl = point->Position() + point->TargetOffset();
    _path.clear();
    // Dividing by the count minus one puts the last sample exactly on the landing point: five
    // samples would give t = 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < PathPointCount; ++i)
    {
        _path.push_back(Bezier(start, startControl, end, endControl, static_cast<float>(i) / static_cast<float>(PathPointCount - 1)));
    }
    _pointIndex = 0;
    _isParachuting = true;
    _state.OnStateChanged.Subscribe(this, &CAgentParachuteHandler::OnStateChanged);
}

void CAgentParachuteHandler::OnStateChanged()
{
    if (_isParachuting && _state.State() != EAgentState::Parachuting)
    {
        _isParachuting = false;
        if (_parachute)
        {
            _parachute->Interrupt();
        }
    }
}

void CAgentParachuteHandler::Land()
{
    // Cleared before SetState below, so OnStateChanged ignores this change and the canopy gets End
    // without an Interrupt.
    _isParachuting = false;
    if (_health)
    {
        _health->HitToKill = false;
    }
    if (_parachute)
    {
        _parachute->End();
    }
    _state.SetState(EAgentState::ParachutingEnd);
}

void CAgentParachuteHandler::Tick(float deltaTime)
{
    if (!_model)
    {
        return;
    }
    Platform::CTransform& transform = _model->Transform();
    if (_state.State() == EAgentState::ParachutingEnd)
    {
        // Keeps the heading and drops the tilt. Each tick closes part of the remaining angle: 0.02
        // s closes a tenth, and 0.2 s or more closes all of it.
        const Platform::quat upright = Platform::EulerToQuat(Platform::vec3(0, YawOf(transform.Rotation()), 0));
        transform.SetRotation(glm::slerp(transform.Rotation(), upright, std::clamp(deltaTime * 5.0f, 0.0f, 1.0f)));
    }
    if (!_isParachuting)
    {
        return;
    }
    // The distance to cover in this tick. The loop spends it across as many samples as it reaches,
    // so a long frame does not slow the descent.
    float left = _speed * deltaTime;
    while (left > 0)
    {
        const int next = _pointIndex + 1;
        if (next >= PathPointCount)
        {
            Land();
            return;
        }
        const Platform::vec3 toNext = _path[static_cast<std::size_t>(next)] - transform.Position();
        // Compares squares to avoid a root. With 0.3 to go and 0.5 to spend, 0.09 - 0.25 is -0.16,
        // so under a threshold of zero or more the sample is reached and 0.2 carries over. The
        // threshold can also push the remainder below zero, which ends the loop.
        if (glm::dot(toNext, toNext) - left * left <= DistanceThreshold)
        {
            left -= glm::length(toNext);
            _pointIndex = next;
            // Snapping to the sample keeps small errors from building up, as the next step follows
            // the line between samples.
            transform.SetPosition(_path[static_cast<std::size_t>(next)]);
            if (next == PathPointCount - 1)
            {
                Land();
                return;
            }
            continue;
        }
        Platform::vec3 direction = _path[static_cast<std::size_t>(next)] - _path[static_cast<std::size_t>(_pointIndex)];
        const float length = glm::length(direction);
        // Two samples at the same place have no direction; the fixed one avoids dividing by zero.
        direction = length > 0 ? direction / length : Platform::vec3(0, 0, 1);
        transform.SetPosition(transform.Position() + direction * left);
        const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
        const float horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
        // Moving down gives a positive pitch, limited to 12 degrees: a 45 degree descent tilts the
        // model by only 12.
        const float pitch = std::clamp(-glm::degrees(std::atan2(direction.y, horizontal)), -12.0f, 12.0f);
        const Platform::quat look = Platform::EulerToQuat(Platform::vec3(pitch, yaw, 0));
        transform.SetRotation(glm::slerp(transform.Rotation(), look, std::clamp(deltaTime * RotationEase, 0.0f, 1.0f)));
        return;
    }
}

// Neither landing nor an interruption gives the canopy back, so this call is what returns it to
// the pool. For an agent that never parachuted there is no canopy and that step is skipped.
void CAgentParachuteHandler::Clear()
{
    _state.OnStateChanged.Unsubscribe(this, &CAgentParachuteHandler::OnStateChanged);
    if (_parachute && _parachutePool)
    {
        _parachutePool->Return(*_parachute);
    }
    _parachute = {};
    _isParachuting = false;
    _model.Reset();
    _health = nullptr;
}

} // namespace Morvik
