/*
 * Turns an explosive's authored values into a blast run by the explosion handler, with tuning
 * taken from override providers below it in the scene.
 */
#include "game/hits/Explosive.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/hits/ExplosionHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

float CExplosive::ExplosionForce() const
{
    float force = _explosionForce;
    for (auto* overrides : Object().GetComponentsInChildren<CExplosiveOverridesProvider>(true))
    {
        // Multipliers compound: a force of 30 with providers of 1.5 and 2 gives 90.
        force *= overrides->RagdollForceMultiplier();
    }
    return force;
}

bool CExplosive::TryGetCharacterMaterialHitReaction(CMaterialHitReactionPreset& preset) const
{
    for (auto* overrides : Object().GetComponentsInChildren<CExplosiveOverridesProvider>(true))
    {
        if (overrides->CharacterHitReactionPreset())
        {
            preset = *overrides->CharacterHitReactionPreset();
            return true;
        }
    }
    // The caller's preset is left untouched when no provider has a look.
    return false;
}

void CExplosive::Explosion()
{
    if (!_explosionHandler)
    {
        throw Platform::CReferenceError(Object().Name() + " explodes without an explosion handler");
    }
    const CCameraShakeSignal shake(_cameraShakePower, _cameraShakeDuration);
    // No effects and no ignored id are passed, so the blast may find this explosive too.
    _explosionHandler->Explosion(EDamageSourceType::Explosion, Transform().Position(), _radiusExplosion, ExplosionForce(), Damage(), this,
                                 _radiusAlert, shake, nullptr, std::nullopt);
}

bool CExplosive::TryExplode()
{
    if (_exploded)
    {
        return false;
    }
    // Set before the blast, so that a hit coming back from it finds the explosive already spent.
    _exploded = true;
    Explosion();
    return true;
}

REGISTER_COMPONENT(CExplosiveOverridesProvider);

} // namespace Morvik
