#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"
#include "game/hits/Explosive.h"
#include "game/vfx/VfxId.h"
#include "game/world/paths/GridModifier.h"

#include <vector>

namespace Morvik
{

class CEnemyHealth;
class CScriptedVehicleModelHandler;
class CTransportDamageHandler;
class CTransportPart;
class CWaypoint;

/// A part of a wreck that is told when the wreck is swapped in.
class IOnVehicleActivation
{
public:
    virtual ~IOnVehicleActivation() = default;
    virtual void OnActivation() = 0;
};

/// A vehicle model that fades out after its destruction.
class IVehicleHaveDissolve
{
public:
    virtual ~IVehicleHaveDissolve() = default;
    /// 1 is fully visible, 0 gone.
    virtual void Dissolve(float alpha) = 0;
};

/// A vehicle model that cuts its area out of the agents' paths while it stands still, and puts it back.
class IVehicleModifyNavmesh
{
public:
    virtual ~IVehicleModifyNavmesh() = default;
    virtual void CutNavmesh() = 0;
    virtual void RestoreNavmesh() = 0;
};

/// The pooled scene model of any scripted vehicle or drone: an explosive whose blast deals what an enemy of the
/// mission can take.
class CVehicleModel : public CExplosive, public virtual OrvaneEngine::IOnReturnToPool
{
public:
    float Damage() const override;
    /// Puts the model on the waypoint, facing as it does.
    void SetSpawnPoint(const CWaypoint& waypoint);
    void Setup(CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler);
    /// Back to the pool that made it; a model no pool made stays where it is.
    void ReturnToPool();
    void OnReturnToPool() override;
    virtual void Destroy() = 0;

private:
    Platform::CServiceRef<CEnemyHealth> _enemyHealth;
};

/// The model of a scripted vehicle: its speeds, its hittable parts, its wreck and the area it cuts out of the paths.
/// Shots never blow it up as a plain explosive; its parts take the hits and count them.
class CScriptedVehicleModel : public CVehicleModel, public virtual OrvaneEngine::IOnGetFromPool
{
public:
    void OnGetFromPool() override;
    void OnReturnToPool() override;
    bool CanExplodeByShoot() const override { return false; }

    virtual float MaxSpeed() const { return _maxSpeed; }
    float Acceleration() const { return _acceleration; }
    virtual float TurningSpeed() const { return _turningSpeed; }
    EVfxId DestructionEffect() const { return _destructionEffect; }

    /// Gives every part the damage handler and readies the model to explode again.
    virtual void Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
                       CTimedExplosionHandler& timedExplosionHandler);
    virtual void CutNavmesh();
    virtual void RestoreNavmesh();
    /// The blast, the destruction effect and the wreck.
    void Destroy() override;

    CScriptedVehicleModelHandler& ModelHandler() const { return *_modelHandler; }
    CGridModifier* GridModifier() const { return _gridModifier.Get(); }
    /// Every hittable part below the model, switched off or not.
    const std::vector<CTransportPart*>& Parts();

private:
    float _maxSpeed = 8.0f;
    float _acceleration = 4.0f;
    float _turningSpeed = 2.0f;
    EVfxId _destructionEffect = EVfxId::ExplosionVan;
    Platform::CRef<CScriptedVehicleModelHandler> _modelHandler;
    Platform::COptionalRef<CGridModifier> _gridModifier;
    std::vector<CTransportPart*> _parts;
    bool _partsFound = false;

    AUTHORED_FIELDS_EXTEND(CScriptedVehicleModel, CExplosive, _maxSpeed, _acceleration, _turningSpeed, _destructionEffect, _modelHandler,
                           _gridModifier)
};

/// Swaps a vehicle between its whole model and its wreck, and carries the vehicle to where a crash animation left it.
class CScriptedVehicleModelHandler final : public Platform::CComponent
{
public:
    /// The wreck in place of the whole model; nothing for a model without a wreck.
    void SetDestroyed();
    /// The whole model again.
    void Clear();
    /// Moves the vehicle to the whole model's pose and zeroes the model's own offset.
    void SyncPositionToNormal();

    Platform::CObject& NormalModel() const { return *_normalModel; }
    Platform::CObject* DestroyedModel() const { return _destroyedModel.Get(); }

private:
    Platform::CRef<Platform::CObject> _normalModel;
    Platform::COptionalRef<Platform::CObject> _destroyedModel;
    std::vector<IOnVehicleActivation*> _vehicleActivators;
    bool _activatorsFound = false;

    AUTHORED_FIELDS(CScriptedVehicleModelHandler, _normalModel, _destroyedModel)
};

/// A wreck's piece that takes the pose the animated piece of the whole model had, so a rotor lies where it stopped.
class CVehicleSynchronizer final : public Platform::CComponent, public IOnVehicleActivation
{
public:
    void OnActivation() override;

private:
    Platform::COptionalRef<Platform::CObject> _targetToSynchronize;

    AUTHORED_FIELDS(CVehicleSynchronizer, _targetToSynchronize)
};

/// Paints a vehicle in one of its skins each time it leaves the pool.
class CVehicleSkinRandomizer final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool
{
public:
    void OnGetFromPool() override;

protected:
    void Awake() override;

private:
    /// Each skin is a tint over the renderers' own colours.
    std::vector<Platform::vec4> _materials;
    std::vector<Platform::CRef<Platform::CMeshRenderer>> _renderersToExclude;
    std::vector<Platform::CMeshRenderer*> _renderers;

    AUTHORED_FIELDS(CVehicleSkinRandomizer, _materials, _renderersToExclude)
};

} // namespace Morvik
