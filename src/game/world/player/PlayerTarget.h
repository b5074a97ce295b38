#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "game/hits/IImpactable.h"
#include "game/mission/targets/MissionTarget.h"

namespace Morvik
{

class CPlayerHealth;
class CPlayerRotation;

/// The player as enemies see a target: where to aim, what takes the hit, where a miss lands.
class CPlayerTarget final : public Platform::CLifetimeOwner, public ITargetable, public IDamageableTransform
{
public:
    CPlayerTarget(CPlayerRotation& playerRotation, CPlayerHealth& playerHealth)
        : _playerRotation(playerRotation), _playerHealth(playerHealth)
    {
    }

    bool IsEnemy() const override { return false; }
    bool IsValid() const override { return true; }
    bool IsPlayer() const override { return true; }
    /// The point enemies shoot at.
    Platform::CTransform& Transform() override;
    Platform::CTransform& Transform() const override;
    ServerData::EBodyPart GetHitPart() override;
    /// One unit to the right, left or above the aim point, at random.
    Platform::vec3 GetMissPoint() override;

    Platform::SUniqueId HitId() const override;
    void Hit(const CHitInfo& hitInfo) override;

private:
    CPlayerRotation& _playerRotation;
    CPlayerHealth& _playerHealth;
};

} // namespace Morvik
