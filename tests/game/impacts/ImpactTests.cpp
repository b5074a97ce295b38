/*
 * Checks how a destroyable object loses health to different damage sources and how a timed visual
 * stops emitting, then gives back what was changed on it when it returns to its pool. Objects are
 * loaded from short inline YAML into a scene that the fixture clears at the end.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/hits/HitInfo.h"
#include "game/impacts/DestroyableObject.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

CHitInfo HitOf(EDamageSourceType source)
{
    return CHitInfo(10.0f, 2.0f, nullptr, source, vec3(0.0f), vec3(0, 0, 1), vec3(0.0f), 50.0f);
}

class CImpactTest : public testing::Test
{
protected:
    ~CImpactTest() override { Scene.DestroyAll(); }

    CScene Scene{"Level"};
    CTemplateLoader Loader;
};

TEST_F(CImpactTest, AnObjectWithoutDestroyVisualsCountsItsHealthDownButStaysStanding)
{
    CObject& crate = Loader.Instantiate(
        ParseYaml(
            "name: Crate\ncomponents:\n  - type: CDestroyableObject\n    fields: {healthPoint: 3, impactId: Wood, isShootThrough: false}\n",
            "crate.yaml"),
        Scene);
    auto& destroyable = crate.RequireComponent<CDestroyableObject>();
    EXPECT_EQ(destroyable.ImpactId(), EImpactId::Wood);
    EXPECT_FALSE(destroyable.IsShootThrough());
    EXPECT_FALSE(destroyable.IsReduceDamage());
    // A player's hit costs one point, 3 to 2, although the hit is built with 10 as its first
    // number. The explosion then takes both remaining points at once.
    destroyable.Hit(HitOf(EDamageSourceType::Player));
    EXPECT_EQ(destroyable.HealthPoint(), 2);
    destroyable.Hit(HitOf(EDamageSourceType::Explosion));
    EXPECT_EQ(destroyable.HealthPoint(), 0);
    EXPECT_TRUE(crate.ActiveSelf());
}

TEST_F(CImpactTest, ATimedVisualEmitsThenFadesOnGameTimeAndUndoesItsOverridesOnReturn)
{
    CObject& holder = Scene.CreateObject("Holder");
    CObject& first = Scene.CreateObject("First");
    CObject& second = Scene.CreateObject("Second");
    CObject& smoke =
        Loader.Instantiate(ParseYaml("name: Smoke\ncomponents:\n  - type: CTimedVisual\n    fields: {stopEmissionInSeconds: 1, "
                                     "endInSeconds: 1}\nchildren:\n  - name: Puff\n    components: [{type: CParticleSystem, fields: "
                                     "{looping: true, playOnAwake: false}}]\n",
                                     "smoke.yaml"),
                           Scene, &holder);
    auto& visual = smoke.RequireComponent<CTimedVisual>();
    auto& particles = *visual.ParticleSystems().at(0);
    // Two different ends of the range show later that both are scaled and both restored.
    particles.SetStartSize({0.1f, 0.3f});
    // Stopped first, so that emission seen after Setup was started by Setup.
    particles.Stop(true);
    OrvaneEngine::CRootEventBus bus;
    CVfxCollection collection(bus, Scene.CreateObject("Pool").AddComponent<CVfxPool>());
    visual.Setup(collection);
    EXPECT_TRUE(particles.IsEmitting());

    // Two parents in a row: the return must lead to the holder from before the first change, not
    // to First.
    visual.SetParent(first.Transform());
    visual.SetParent(second.Transform());
    visual.SetScaleStartParticleSize(2.0f);
    visual.SetLocalScale(3.0f);
    EXPECT_FLOAT_EQ(particles.StartSize().x, 0.2f);
    EXPECT_FLOAT_EQ(particles.StartSize().y, 0.6f);

    // Nothing moves it at a time scale of 0: the clock issues no step then.
    for (int i = 0; i < 59; ++i)
    {
        visual.Tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(particles.IsEmitting());
    visual.Tick(2.0f / 60.0f);
    EXPECT_FALSE(particles.IsEmitting());

    visual.OnReturnToPool();
    EXPECT_EQ(smoke.Parent(), &holder);
    EXPECT_EQ(smoke.Transform().LocalScale(), vec3(1.0f));
    EXPECT_FLOAT_EQ(particles.StartSize().x, 0.1f);
    EXPECT_FLOAT_EQ(particles.StartSize().y, 0.3f);
    // The emission time is wound back to its full second as well, ready for the next use.
    EXPECT_FLOAT_EQ(visual.EmissionTimeLeft(), 1.0f);
}

} // namespace
