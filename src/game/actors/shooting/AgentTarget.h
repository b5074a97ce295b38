#pragma once

#include "platform/core/Lifetime.h"
#include "platform/math/Math.h"

namespace ServerData
{
enum class EBodyPart : int;
}

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class CAgentHealth;
class CCharacterModel;

/// Makes an agent a target for the others: where a shot at it hits and where a miss lands.
/// It is an ITargetable of the mission's targets once that contract is in (see the definition).
class CAgentTarget final : public Platform::CLifetimeOwner
{
public:
    CAgentTarget(CAgentHealth& health, bool isEnemy) : _health(health), _isEnemy(isEnemy) {}

    void Setup(CCharacterModel& model) { _model = &model; }
    /// The target goes with its model: a cleared agent is never valid again.
    void Clear() { _model = nullptr; }

    bool IsEnemy() const { return _isEnemy; }
    bool IsValid() const;
    bool IsPlayer() const { return false; }
    Platform::CTransform& Transform() const;
    ServerData::EBodyPart GetHitPart() const;
    Platform::vec3 GetMissPoint() const;

private:
    CAgentHealth& _health;
    bool _isEnemy;
    CCharacterModel* _model = nullptr;
};

} // namespace Morvik
