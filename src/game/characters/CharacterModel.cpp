/*
 * Places a pooled character model at its spawn point and follows it in and out of the pool.
 * OnGetFromPool notes the parent and marks the model in use; OnReturnToPool puts that parent back
 * and marks it parked.
 */
#include "game/characters/CharacterModel.h"

#include "platform/content/Template.h"
#include "game/vfx/VfxId.h"
#include "game/world/paths/AgentPathWalker.h"
#include "game/world/points/ParachuteSpawnPoint.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

void CCharacterModel::Awake()
{
    _pathWalker = Object().GetComponentInChildren<CAgentPathWalker>(true);
}

CAgentPathWalker& CCharacterModel::PathWalker() const
{
    if (!_pathWalker)
    {
        throw Platform::CReferenceError("Character model " + Object().Name() + " has no CAgentPathWalker");
    }
    return *_pathWalker;
}

EVfxId CCharacterModel::ShootVfx() const
{
    return static_cast<EVfxId>(_shootVfx);
}

void CCharacterModel::SetSpawnPoint(const CWaypoint& waypoint)
{
    Platform::CTransform& transform = Transform();
    if (const auto* parachute = dynamic_cast<const CParachuteSpawnPoint*>(&waypoint))
    {
        // A parachute point without a source falls through to the ground placement below.
        if (Platform::CObject* source = parachute->SourcePoint().Get())
        {
            transform.SetPositionAndRotation(source->Transform().Position(), source->Transform().Rotation());
            return;
        }
    }
    const Platform::CTransform& point = waypoint.Transform();
    transform.SetPositionAndRotation(point.Position(), point.Rotation());
    // Snapping follows the placement, since it is the new position that has to meet the plane. A
    // model without a path walker throws here, but not on the parachute branch.
    PathWalker().SnapToPlane();
}

void CCharacterModel::ReturnToPool()
{
    // The flag starts true, so a model does nothing here until OnGetFromPool has run.
    if (_inPool)
    {
        return;
    }
    if (OrvaneEngine::CPooledObject* pooled = _pooledObject ? _pooledObject.Get() : GetComponent<OrvaneEngine::CPooledObject>())
    {
        pooled->ReturnToPool();
    }
    // A model no pool made is parked all the same, so that no one uses it twice.
    _inPool = true;
}

void CCharacterModel::OnGetFromPool()
{
    _inPool = false;
    _originalParent = Object().Parent();
}

void CCharacterModel::OnReturnToPool()
{
    _inPool = true;
    // The model may have been hung elsewhere while in use.
    if (Object().Parent() != _originalParent)
    {
        Object().SetParent(_originalParent.Get(), true);
    }
}

REGISTER_COMPONENT(CCharacterModel);

} // namespace Morvik
