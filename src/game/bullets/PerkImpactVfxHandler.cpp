/*
 * Places burn visuals for bullets that carry the fire-ammo bonus. Blasts get a scattered group of
 * flames on plain level surfaces, while direct hits get a single flame per shot attached to the
 * object struck. Both paths draw the same visual from the collection and do nothing without the
 * bonus or a live target.
 */
#include "game/bullets/PerkImpactVfxHandler.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/Transform.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/impacts/ImpactableObject.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

namespace
{
// Draws points in a cube until one falls inside the unit sphere, then scales it. (0.9, 0.9, 0) has
// a squared length of 1.62 and is drawn again; (0.5, 0.5, 0.5) has 0.75 and, with radius 0.5,
// becomes (0.25, 0.25, 0.25).
Platform::vec3 RandomInsideSphere(float radius)
{
    auto& random = Platform::CRandomSource::Global();
    Platform::vec3 point;
    do
    {
        point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(point, point) > 1.0f);
    return point * radius;
}
} // namespace

void CPerkImpactVfxHandler::TryShowExplosionFire(const SShootImpactInfo& impactInfo, CBaseBullet& bullet)
{
    if (!bullet.HasBonus(ServerData::EBonusValueId::FireAmmo) || !impactInfo.IsValid())
    {
        return;
    }
    // Flames spread around a blast on a plain surface of the level only: not on a character, a vehicle, something that
    // explodes on its own, or an object that takes hits and may break.
    if (!dynamic_cast<CImpactableObject*>(impactInfo.Impactable.Get()))
    {
        return;
    }
    // These flames do not touch the bullet's once-per-shot burn mark, so an earlier surface flame
    // does not hold them back.
    for (int i = 0; i < ExplosionBurnVfxCount; ++i)
    {
        auto& visual = _vfxCollection.Get<CTimedVisual>(EVfxId::CharacterBurn);
        visual.Setup(_vfxCollection);
        visual.SetPositionAndRotation(impactInfo.HitPoint + RandomInsideSphere(ExplosionFireRadius), Platform::quat(1, 0, 0, 0));
    }
}

void CPerkImpactVfxHandler::TryShowSurfaceFire(const SShootImpactInfo& impactInfo, CBaseBullet& bullet)
{
    // The mark must be tested last: it is spent only when the other checks pass, so striking a
    // character first does not use up the shot's flame.
    if (!bullet.HasBonus(ServerData::EBonusValueId::FireAmmo) || !impactInfo.IsValid() ||
        dynamic_cast<ICharacterBodyPart*>(impactInfo.Impactable.Get()) || !bullet.TryMarkBurnVfxSpawned())
    {
        return;
    }
    auto& visual = _vfxCollection.Get<CTimedVisual>(EVfxId::CharacterBurn);
    visual.Setup(_vfxCollection);
    // Parented to the object struck so the flame goes along with it, unlike the blast flames,
    // which get no parent here.
    visual.SetParent(impactInfo.Impactable->Transform());
    visual.SetPositionAndRotation(impactInfo.HitPoint, Platform::quat(1, 0, 0, 0));
}

} // namespace Morvik
