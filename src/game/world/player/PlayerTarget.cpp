/*
 * Joins the rotation rig and the health into one target. The aim point is fetched from the rig at
 * each call, so it follows the player, and hits pass straight to the health. Both are held by
 * reference and must outlive this object.
 */
#include "game/world/player/PlayerTarget.h"

#include "platform/scene/Transform.h"
#include "engine/random/RandomItemProvider.h"
#include "engine/random/StandardRandom.h"
#include "data/missions/EBodyPart.h"
#include "game/world/player/PlayerHealth.h"
#include "game/world/player/PlayerRotation.h"

namespace Morvik
{

Platform::CTransform& CPlayerTarget::Transform()
{
    return _playerRotation.Position();
}

Platform::CTransform& CPlayerTarget::Transform() const
{
    return _playerRotation.Position();
}

ServerData::EBodyPart CPlayerTarget::GetHitPart()
{
    // The player has no zones: a shot at them goes for the body.
    return ServerData::EBodyPart::UpperBody;
}

Platform::vec3 CPlayerTarget::GetMissPoint()
{
    // The offsets run along the aim transform's own axes, so the miss points turn with it.
    const Platform::CTransform& aim = _playerRotation.Position();
    const Platform::vec3 position = aim.Position();
    switch (OrvaneEngine::CRandomItemProviderExtension::StandardRandom().Random().Next(3))
    {
    case 0:
        return position + aim.Right();
    case 1:
        return position - aim.Right();
    default:
        return position + aim.Up();
    }
}

Platform::SUniqueId CPlayerTarget::HitId() const
{
    return _playerHealth.HitId();
}

void CPlayerTarget::Hit(const CHitInfo& hitInfo)
{
    _playerHealth.Hit(hitInfo);
}

} // namespace Morvik
