#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace Platform;

namespace
{

struct SBlastCase
{
    const char* Template;
    /// How wide the fire must spread, in metres, to read as a fireball through the scope.
    float Width;
};

// A blast is placed where its explosive stands, on the ground: a fireball that starts there sinks half its flames into
// the ground and the wreck, and all a player sees in the first moments is sparks and a glow. Its fire must stand on the
// ground, lit up and spread wide, while the smoke is still thin.
TEST(ExplosionContent, TheFireballOfABlastOnTheGroundStandsAboveItAndSpreadsWideInItsFirstMoments)
{
    const SBlastCase cases[] = {{"ExplosionGasTank", 2.5f}, {"ExplosionVan", 3.5f}};
    for (const SBlastCase& blast : cases)
    {
        SCOPED_TRACE(blast.Template);
        CScene scene("Yard");
        const auto source =
            std::filesystem::path(TestSupport::ContentFolder()) / "templates/effects" / (std::string(blast.Template) + ".yaml");
        CObject& effect = CTemplateLoader().Instantiate(LoadYamlFile(source.string()), scene);
        CObject* fireball = effect.FindPath("Fireball");
        ASSERT_NE(fireball, nullptr);
        auto& fire = fireball->RequireComponent<CParticleSystem>();
        fire.Play();
        for (int frame = 0; frame < 18; ++frame)
        {
            fire.Simulate(1.0f / 60.0f);
        }
        ASSERT_GE(fire.ParticleCount(), 16u);
        float lowest = 1e9f;
        float left = 1e9f;
        float right = -1e9f;
        for (const auto& particle : fire.Particles())
        {
            lowest = std::min(lowest, particle.Position.y);
            left = std::min(left, particle.Position.x - particle.Size / 2);
            right = std::max(right, particle.Position.x + particle.Size / 2);
        }
        EXPECT_GT(lowest, 0.3f) << "a flame's middle sinks into the ground";
        EXPECT_GE(right - left, blast.Width);
        // Still bright: far from the end of its life, when it has faded to nothing.
        EXPECT_GT(fire.StartColor().a, 0.9f);
        const auto youngest = std::ranges::min(fire.Particles(), {}, [](const auto& particle) { return particle.Lifetime; });
        EXPECT_GE(youngest.Lifetime, 0.6f) << "the fire is gone before the first second is half over";
        scene.DestroyAll();
    }
}

} // namespace
