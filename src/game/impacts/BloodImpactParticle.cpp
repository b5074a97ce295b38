/*
 * Sprays blood from a hit and leaves a splash where its drops land. CBloodImpactParticle::Setup
 * picks the drop count, scale and splash size by the kind of bullet and hands them to
 * CBloodSplashCollision, which sets up the particle system and registers a collision callback.
 * Each collision reported later takes a splash visual from the collection and turns it to face the
 * surface.
 */
#include "game/impacts/BloodImpactParticle.h"

#include "platform/content/Template.h"
#include "engine/random/RandomItemProvider.h"
#include "engine/random/StandardRandom.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/Layer.h"

#include <glm/gtx/quaternion.hpp>

namespace Morvik
{

REGISTER_COMPONENT(CBloodSplashCollision);
REGISTER_COMPONENT(CBloodImpactParticle);

void CBloodSplashCollision::Setup(CVfxCollection& vfxCollection, int particlesCount, float multiplierSize,
                                  SParticleSizeRange bloodSplashSize)
{
    _vfxCollection = &vfxCollection;
    _bloodSplashSize = bloodSplashSize;
    _bloodSpread->SetBurstCount(particlesCount);
    // The scale is set outright rather than multiplied, so a later Setup with 1 undoes the
    // enlargement of a bloody bullet.
    Transform().SetLocalScale(Platform::vec3(multiplierSize));
    // The callback captures this component, so it must not run after the component is gone.
    _bloodSpread->SetCollisionAction(CLayerMask::Environment(),
                                     [this](Platform::vec3 point, Platform::vec3 normal) { OnParticleCollision(point, normal); });
}

void CBloodSplashCollision::OnParticleCollision(Platform::vec3 point, Platform::vec3 normal)
{
    if (!_vfxCollection)
    {
        return;
    }
    auto& splash = _vfxCollection->Get<CTimedVisual>(EVfxId::BloodSplash);
    splash.Setup(*_vfxCollection);
    // A normal too short to normalize would give invalid numbers, so the surface is then taken for
    // a floor. A real floor's normal (0, 1, 0) also gives forward (0, -1, 0); its dot with up is
    // -1, beyond the 0.999 limit, so Forward serves as up.
    const Platform::vec3 forward = glm::length(normal) > 1e-5f ? -glm::normalize(normal) : Platform::vec3(0, -1, 0);
    // Looking along the reversed normal with world up, unless the two are parallel (a floor), where forward decides alone.
    const Platform::vec3 up = std::abs(glm::dot(forward, Platform::Up)) > 0.999f ? Platform::Forward : Platform::Up;
    splash.SetPositionAndRotation(point, glm::quatLookAtLH(forward, up));
    splash.SetStartParticleSize(_bloodSplashSize);
}

void CBloodImpactParticle::Setup(CVfxCollection& vfxCollection, bool bloodyBullet)
{
    Platform::CRandomSource& random = OrvaneEngine::CRandomItemProviderExtension::StandardRandom().Random();
    const SParticleSizeRange range = bloodyBullet ? _bonusBloodSplashSize : _baseBloodSplashSize;
    // A spray draws one size range of its own within the configured bounds, so splashes of one hit look alike.
    const float a = random.Range(range.Min, range.Max);
    const float b = random.Range(range.Min, range.Max);
    // The two draws come in any order, so they are sorted: 0.3 and then 0.1 give a range of 0.1 to
    // 0.3.
    const SParticleSizeRange size{std::min(a, b), std::max(a, b)};
    _bloodSplashCollision->Setup(vfxCollection, bloodyBullet ? _particlesBonusCount : _particlesBaseCount,
                                 bloodyBullet ? _multiplierSize : 1.0f, size);
}

} // namespace Morvik
