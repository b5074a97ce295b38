#pragma once

#include "platform/render/renderers/ParticleSystem.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/vehicles/drones/DroneModel.h"

#include <vector>

namespace Morvik
{

/// The pooled model of the chest-room key drone: a drone that carries a key chest under it, glows with marker
/// particles for a while, and when shot down drops the chest, bursts and fades away.
class CKeyDroneModel final : public CFlyingDroneModel, public IVehicleHaveDissolve
{
public:
    bool CanExplodeByShoot() const override { return true; }

    float RoamRadius() const { return _roamRadius; }
    float DespawnAfterDeathSeconds() const { return _despawnAfterDeathSeconds; }
    float FadeAfterDeathSeconds() const { return _fadeAfterDeathSeconds; }
    float VisibleMarkerDuration() const { return _visibleMarkerDuration; }
    const std::vector<Platform::CRef<Platform::CParticleSystem>>& MarkerParticleSystems() const { return _markersVfx; }
    CDronePart& DronePart() const { return *_dronePart; }
    CDronePart& BoxPart() const { return *_boxPart; }
    /// The chest hangs under the drone (it has not been dropped, or it has been hung back). It hangs from the root,
    /// below the banking body, so that hiding the body for the wreck leaves it shown.
    bool IsChestAttached() const;

    void Setup(CDroneState& state, IDroneHealth& droneHealth, CAgentAlerter& alerter, IDroneMovement& droneMovement,
               CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler);
    /// The chest falls free, the engine goes out with a bang, the wreck comes in; the blast and both effects.
    void Destroy() override;
    void OnReturnToPool() override;
    void Dissolve(float alpha) override;

    void ReleaseChest(Platform::CTransform& chestTransform);
    void ReattachChest(Platform::CTransform& chestTransform);

private:
    std::vector<Platform::CRef<Platform::CParticleSystem>> _markersVfx;
    Platform::CRef<Platform::CRigidBody> _chestRigidbody;
    Platform::CRef<Platform::CCollider> _chestCollider;
    EVfxId _boxDestructionEffect = EVfxId::KeyChestHit;
    Platform::CRef<CDronePart> _dronePart;
    Platform::CRef<CDronePart> _boxPart;
    Platform::CRef<CCharacterRenderers> _renderers;
    float _visibleMarkerDuration = 20.0f;
    float _despawnAfterDeathSeconds = 6.0f;
    float _fadeAfterDeathSeconds = 2.0f;
    float _roamRadius = 8.0f;

    Platform::vec3 _chestLocalPosition{0};
    Platform::quat _chestLocalRotation{1, 0, 0, 0};

    AUTHORED_FIELDS_EXTEND(CKeyDroneModel, CFlyingDroneModel, _markersVfx, _chestRigidbody, _chestCollider, _boxDestructionEffect,
                           _dronePart, _boxPart, _renderers, _visibleMarkerDuration, _despawnAfterDeathSeconds, _fadeAfterDeathSeconds,
                           _roamRadius)
};

} // namespace Morvik
