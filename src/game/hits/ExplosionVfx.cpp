/*
 * Plays blast visuals from the collection, either at a fixed point or on a transform. The barrel
 * and the vehicle call the transform form themselves after their blast, as Explosion does not.
 */
#include "platform/scene/Transform.h"
#include "game/hits/ExplosionHandler.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

void CExplosionHandler::PlayExplosionVfx(Platform::vec3 explosionPosition, EVfxId vfx)
{
    if (vfx == EVfxId::None)
    {
        return;
    }
    auto& visual = _vfxCollection.Get<CTimedVisual>(vfx);
    visual.Setup(_vfxCollection);
    // The identity rotation: a bare point has no orientation to pass on.
    visual.SetPositionAndRotation(explosionPosition, Platform::quat(1, 0, 0, 0));
}

void CExplosionHandler::PlayExplosionVfx(Platform::CTransform& transform, EVfxId vfx)
{
    // An explosive authored without a visual of its own.
    if (vfx == EVfxId::None)
    {
        return;
    }
    auto& visual = _vfxCollection.Get<CTimedVisual>(vfx);
    visual.Setup(_vfxCollection);
    visual.SetTransform(transform);
}

} // namespace Morvik
