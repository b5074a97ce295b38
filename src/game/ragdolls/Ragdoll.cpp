/*
 * Passes each stage of a ragdoll's life on to its parts. The order of use is the pool's take-out,
 * Link, Fall, then ApplyHit, since Fall zeroes the velocities a hit adds to, and later Recover.
 * Two callbacks move the model's bones: the physics step for falling parts and LateUpdate for
 * recovering ones, and each part's own state decides which of them acts. Going back to the pool
 * unlinks the parts.
 */
#include "game/ragdolls/Ragdoll.h"

#include "platform/content/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "game/hits/Effect.h"

namespace Morvik
{

REGISTER_COMPONENT(CRagdoll);
REGISTER_COMPONENT(CRagdollPool);

const std::vector<CRagdollBodyPart*>& CRagdoll::BodyParts() const
{
    // The list is gathered on the first call and kept, so a part added under the object later is
    // not picked up.
    if (!_bodyParts)
    {
        _bodyParts = Object().GetComponentsInChildren<CRagdollBodyPart>(true);
    }
    return *_bodyParts;
}

void CRagdoll::OnGetFromPool()
{
    _poolParent = Platform::CRef<Platform::CObject>(Object().Parent());
    _hasPoolParent = true;
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->Setup();
    }
}

void CRagdoll::Link(CCharacterModel& characterModel)
{
    CCharacterBodyPartCollection& collection = characterModel.BodyPartsCollection();
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->Setup();
    }
    // Needs its own loop: each part must finish Setup in its first pose before Link moves it or a
    // neighbour its joint connects to.
    for (CRagdollBodyPart* part : BodyParts())
    {
        if (collection.HasBodyPart(part->Part()))
        {
            part->Link(collection.GetBodyPart(part->Part()));
        }
    }
}

void CRagdoll::Fall()
{
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->Fall();
    }
}

void CRagdoll::Recover(float portion)
{
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->Recover(portion);
    }
}

void CRagdoll::ApplyHit(const SBodyPartHitInfo& hitInfo)
{
    if (CRagdollBodyPart* part = GetBodyPartOrDefault(hitInfo.BodyPart))
    {
        part->ApplyForce(hitInfo.HitPoint, hitInfo.HitForce * AdditionalForceCoef);
    }
}

CRagdollBodyPart* CRagdoll::GetBodyPartOrDefault(ServerData::EBodyPart bodyPart) const
{
    for (CRagdollBodyPart* part : BodyParts())
    {
        if (part->Part() == bodyPart)
        {
            return part;
        }
    }
    return nullptr;
}

void CRagdoll::SetParent(Platform::CTransform* newParent)
{
    // With no new parent and no stored pool parent this is null.
    Platform::CObject* parent = newParent ? &newParent->Object() : (_hasPoolParent ? _poolParent.Get() : nullptr);
    Object().SetParent(parent, true);
}

void CRagdoll::OnReturnToPool()
{
    if (_hasPoolParent && Object().Parent() != _poolParent.Get())
    {
        Object().SetParent(_poolParent.Get(), true);
    }
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->Unlink();
    }
}

void CRagdoll::OnEnable()
{
    // The flag is never cleared, so enabling again adds no second connection. Without a physics
    // world the flag stays false and the next enable tries again.
    if (!_followsSteps && Platform::CPhysicsWorld::HasCurrent())
    {
        _followsSteps = true;
        Platform::CPhysicsWorld::Current().Stepped().Connect(*this, [this] { FollowPhysics(); });
    }
}

void CRagdoll::FollowPhysics()
{
    // The connection outlasts a disable, so steps that arrive while the ragdoll is off are dropped
    // here.
    if (!IsActiveAndEnabled())
    {
        return;
    }
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->FollowPhysics();
    }
}

void CRagdoll::LateUpdate()
{
    for (CRagdollBodyPart* part : BodyParts())
    {
        part->BlendRecovery();
    }
}

} // namespace Morvik
