/*
 * Turns a trigger entry into a splash effect, using the character's hit id to tell whether it has
 * already made one.
 */
#include "game/ragdolls/RagdollWaterSplash.h"

#include "platform/content/Template.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/ragdolls/RagdollBodyPart.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CRagdollWaterSplash);

void CRagdollWaterSplash::OnTriggerEnter(Platform::CCollider& other)
{
    // A collider with no linked ragdoll part above it skips the id check, so it splashes on every
    // entry.
    if (auto* part = other.Object().GetComponentInParent<CRagdollBodyPart>(); part && part->LinkedBodyPart())
    {
        const Platform::SUniqueId hitId = part->LinkedBodyPart()->HitId();
        if (std::find(_splashed.begin(), _splashed.end(), hitId) != _splashed.end())
        {
            return;
        }
        _splashed.push_back(hitId);
    }
    if (!_vfxCollection)
    {
        return;
    }
    auto& splash = _vfxCollection->Get<CTimedVisual>(EVfxId::WaterSplash);
    splash.Setup(*_vfxCollection);
    // The splash appears at the point of the collider nearest this object's position, unrotated.
    splash.SetPositionAndRotation(other.ClosestPoint(Transform().Position()), Platform::quat(1, 0, 0, 0));
}

} // namespace Morvik
