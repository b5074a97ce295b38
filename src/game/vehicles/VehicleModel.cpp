/*
 * Looks after a pooled vehicle model through its use: setup links it to the mission's handlers and
 * its parts, destruction swaps the whole model for the wreck, and the next take from the pool
 * swaps it back. Searches below the object are made once and kept across uses, so pieces added
 * later are not found.
 */
#include "game/vehicles/VehicleModel.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Transform.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionHandler.h"
#include "game/vehicles/transport/TransportPart.h"
#include "game/world/points/Waypoint.h"

#include <algorithm>

namespace Morvik
{

float CVehicleModel::Damage() const
{
    // Without the service, as after the return to the pool, the blast deals 0.
    return _enemyHealth ? _enemyHealth->EnemyHealth() : 0.0f;
}

void CVehicleModel::SetSpawnPoint(const CWaypoint& waypoint)
{
    const Platform::CTransform& point = waypoint.Transform();
    Transform().SetPositionAndRotation(point.Position(), point.Rotation());
}

void CVehicleModel::Setup(CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler, CTimedExplosionHandler& timedExplosionHandler)
{
    _enemyHealth = &enemyHealth;
    SetExplosionHandler(&explosionHandler);
    SetTimedExplosionHandler(&timedExplosionHandler);
}

void CVehicleModel::ReturnToPool()
{
    if (auto* pooled = Object().GetComponent<OrvaneEngine::CPooledObject>())
    {
        pooled->ReturnToPool();
    }
}

void CVehicleModel::OnReturnToPool()
{
    _enemyHealth = nullptr;
}

void CScriptedVehicleModel::OnGetFromPool()
{
    // A model destroyed in its last use still shows the wreck, so the swap is undone here.
    _modelHandler->Clear();
}

void CScriptedVehicleModel::OnReturnToPool()
{
    CVehicleModel::OnReturnToPool();
    if (_gridModifier)
    {
        _gridModifier->Clear();
    }
}

void CScriptedVehicleModel::Setup(CTransportDamageHandler& damageHandler, CEnemyHealth& enemyHealth, CExplosionHandler& explosionHandler,
                                  CTimedExplosionHandler& timedExplosionHandler)
{
    CVehicleModel::Setup(enemyHealth, explosionHandler, timedExplosionHandler);
    for (CTransportPart* part : Parts())
    {
        part->SetDamageHandler(damageHandler);
    }
    // Destroy leaves the model marked as exploded; a reused one must lose that mark.
    ResetExplosion();
}

void CScriptedVehicleModel::CutNavmesh()
{
    if (_gridModifier)
    {
        _gridModifier->CutOut();
    }
}

void CScriptedVehicleModel::RestoreNavmesh()
{
    // Reverts only an existing cut, so a vehicle being cleared may call this even if it never cut
    // anything.
    if (_gridModifier && _gridModifier->HasCutOut())
    {
        _gridModifier->Revert();
    }
}

void CScriptedVehicleModel::Destroy()
{
    SetExploded(true);
    Explosion();
    if (ExplosionHandler())
    {
        ExplosionHandler()->PlayExplosionVfx(Transform(), _destructionEffect);
    }
    _modelHandler->SetDestroyed();
}

const std::vector<CTransportPart*>& CScriptedVehicleModel::Parts()
{
    // A flag and not an empty list marks the search as done, so a model without parts is not
    // searched each time.
    if (!_partsFound)
    {
        _partsFound = true;
        _parts = Object().GetComponentsInChildren<CTransportPart>(true);
    }
    return _parts;
}

void CScriptedVehicleModelHandler::SetDestroyed()
{
    if (!_destroyedModel)
    {
        return;
    }
    _normalModel->SetActive(false);
    _destroyedModel->SetActive(true);
    if (!_activatorsFound)
    {
        _activatorsFound = true;
        _vehicleActivators = _destroyedModel->GetComponentsInChildren<IOnVehicleActivation>(true);
    }
    // Told on each destruction, after the wreck is switched on, so a synchronized piece takes its
    // pose afresh for this use.
    for (IOnVehicleActivation* activator : _vehicleActivators)
    {
        activator->OnActivation();
    }
}

void CScriptedVehicleModelHandler::Clear()
{
    _normalModel->SetActive(true);
    if (_destroyedModel)
    {
        _destroyedModel->SetActive(false);
    }
}

void CScriptedVehicleModelHandler::SyncPositionToNormal()
{
    Platform::CTransform& normal = _normalModel->Transform();
    // Order matters when the whole model is a direct child. With the handler at x 10 and the model
    // at local x 5, unrotated and unscaled, the handler moves to 15 and the zeroed offset leaves
    // the model at 15; zeroing first would lose the 5.
    Transform().SetPositionAndRotation(normal.Position(), normal.Rotation());
    normal.SetLocalPosition(Platform::vec3(0));
    normal.SetLocalRotation(Platform::quat(1, 0, 0, 0));
}

void CVehicleSynchronizer::OnActivation()
{
    if (!_targetToSynchronize)
    {
        return;
    }
    const Platform::CTransform& target = _targetToSynchronize->Transform();
    // Local poses are copied, so the piece matches its target in the world only if their parents
    // line up.
    Transform().SetLocalPosition(target.LocalPosition());
    Transform().SetLocalRotation(target.LocalRotation());
}

void CVehicleSkinRandomizer::Awake()
{
    _renderers = Object().GetComponentsInChildren<Platform::CMeshRenderer>(true);
}

void CVehicleSkinRandomizer::OnGetFromPool()
{
    if (_materials.empty())
    {
        return;
    }
    // The upper bound has to be exclusive: with 3 skins the index may run from 0 to 2.
    const int index = Platform::CRandomSource::Global().Range(0, static_cast<int>(_materials.size()));
    const Platform::vec4 skin = _materials[static_cast<std::size_t>(index)];
    for (Platform::CMeshRenderer* renderer : _renderers)
    {
        // Excluded renderers keep the tint they have.
        const bool excluded = std::ranges::any_of(_renderersToExclude, [renderer](const auto& ref) { return ref.Get() == renderer; });
        if (!excluded)
        {
            renderer->Instance()._tint = skin;
        }
    }
}

REGISTER_COMPONENT(CScriptedVehicleModelHandler);
REGISTER_COMPONENT(CVehicleSynchronizer);
REGISTER_COMPONENT(CVehicleSkinRandomizer);

} // namespace Morvik
