#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "game/mission/targets/MissionTarget.h"

namespace Morvik
{

class CAgentHealth;
class CCharacterBodyPart;
class CCharacterModel;

/// Makes an agent a target for the others: where a shot at it hits and where a miss lands.
class CAgentTarget final : public Platform::CLifetimeOwner, public ITargetable
{
public:
    CAgentTarget(CAgentHealth& health, bool isEnemy) : _health(health), _isEnemy(isEnemy) {}

    void Setup(CCharacterModel& model);
    /// The target goes with its model: a cleared agent is never valid again.
    void Clear() { _model.Reset(); }

    bool IsEnemy() const override { return _isEnemy; }
    bool IsValid() const override;
    bool IsPlayer() const override { return false; }
    Platform::CTransform& Transform() override;
    ServerData::EBodyPart GetHitPart() override;
    Platform::vec3 GetMissPoint() override;
    /// The zone a hitting shot strikes: the upper body.
    CCharacterBodyPart& HitBodyPart() const;

private:
    CAgentHealth& _health;
    bool _isEnemy;
    Platform::CRef<CCharacterModel> _model;
};

} // namespace Morvik
