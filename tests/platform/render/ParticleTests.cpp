/*
 * Builds particle effects from JSON through the template loader and steps them by hand with
 * Simulate, so the tests choose how much time passes. Each test then reads back the particles, the
 * generated mesh or the emitting state and compares them with values worked out from the authored
 * fields. Ranges with equal ends, such as a lifetime of 0.5 to 0.5, take chance out of a value
 * where an exact number is wanted. No renderer runs here; the one test that needs a camera raises
 * its render signal itself.
 */
#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace Platform;

/// An effect made from authored fields, as content makes it, and stepped by hand.
class CParticleTest : public testing::Test
{
protected:
    // This body runs before the members are destroyed, so the effects are gone while Scene is
    // still whole. The flush comes second because it completes what DestroyAll asked for.
    ~CParticleTest() override
    {
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }
    CParticleSystem& Make(const std::string& fields, vec3 rotation = vec3(0))
    {
        // The fields text is spliced in unescaped, so it must be a complete JSON object with its
        // own braces. The tail then closes the component, the array and the template. The scene
        // holds the object, and callers get only a reference.
        CObject& object = CTemplateLoader().Instantiate(
            CJson::Parse(R"({"name": "Effect", "components": [{"type": "Platform::CParticleSystem", "fields": )" + fields + "}]}"), Scene);
        object.Transform().SetLocalEulerAngles(rotation);
        return object.RequireComponent<CParticleSystem>();
    }
    CScene Scene{"Particles"};
};

TEST_F(CParticleTest, ABurstFliesItsLifeThenTheEffectSaysItStoppedOnce)
{
    // Time adds up over the steps: at 0.05 s the burst is out, at 0.35 s the 0.1 s duration is
    // over but the particles have not reached 0.5 s, and at 0.65 s they are dead.
    auto& effect = Make(R"({"duration": 0.1, "bursts": [{"time": 0, "count": 12}], "lifetime": [0.5, 0.5], "speed": [2, 2]})");
    int stopped = 0;
    effect.Stopped().Connect(effect, [&] { ++stopped; });
    effect.Simulate(0.05f);
    EXPECT_EQ(effect.ParticleCount(), 12u);
    ASSERT_NE(effect.Mesh(), nullptr);
    EXPECT_EQ(effect.Mesh()->TriangleCount(), 12 * 2) << "a puff is a sprite";
    for (const auto& particle : effect.Particles())
    {
        EXPECT_NEAR(glm::length(particle.Velocity), 2.0f, 1e-4f);
    }
    effect.Simulate(0.3f);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsAlive());
    effect.Simulate(0.3f);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(effect.Mesh(), nullptr) << "nothing is drawn once the last particle is gone";
    // Steps an effect that has already finished, so a second notification would raise the count to
    // 2.
    effect.Simulate(0.3f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(CParticleTest, APuffFacesTheCameraThatDrawsItUnlessAShapeScaleLaysItFlat)
{
    auto& smoke = Make(R"({"duration": 0.1, "bursts": [{"time": 0, "count": 3}], "lifetime": [5, 5], "speed": [0, 0], "size": [1, 1],
                           "spin": 90})");
    // Both effects have size 1, so edge lengths follow from the scale alone: 1 for the smoke and 1
    // x 0.5 for the pool, whose thin axis is y.
    auto& pool = Make(R"({"duration": 0.1, "bursts": [{"time": 0, "count": 1}], "lifetime": [5, 5], "speed": [0, 0], "size": [1, 1],
                          "shapeScale": [0.5, 0.012, 0.5]})");
    EXPECT_TRUE(smoke.IsBillboarded());
    EXPECT_FALSE(pool.IsBillboarded());
    EXPECT_TRUE(smoke.Material()->Transparent) << "a sprite's corners are clear";
    smoke.Simulate(0.05f);
    pool.Simulate(0.05f);
    EXPECT_TRUE(pool.IsLaidFlat());
    EXPECT_TRUE(pool.Material()->Transparent);
    EXPECT_TRUE(pool.Material()->DoubleSided);
    ASSERT_EQ(pool.Mesh()->TriangleCount(), 2) << "a pool is a soft round sprite";
    {
        // It lies across the emitter's long axes, x and z, stretched by them, and stays there whatever the camera.
        const vec3* corner = pool.Mesh()->Data().Positions.data();
        EXPECT_NEAR(glm::length(corner[1] - corner[0]), 0.5f, 1e-4f);
        // The edges from corner 0 to corners 1 and 3 span the quad, so their cross product is its
        // normal. Taking the absolute value accepts either winding.
        EXPECT_NEAR(std::abs(glm::normalize(glm::cross(corner[1] - corner[0], corner[3] - corner[0])).y), 1, 1e-4f);
    }
    // A shape scale that only squashes a puff keeps the solid.
    auto& squashed = Make(R"({"duration": 0.1, "bursts": [{"time": 0, "count": 1}], "lifetime": [5, 5], "speed": [0, 0], "spin": 0,
                              "shapeScale": [1.4, 0.8, 0.15]})");
    squashed.Simulate(0.05f);
    EXPECT_FALSE(squashed.IsLaidFlat());
    EXPECT_EQ(squashed.Mesh()->TriangleCount(), 8) << "a squashed puff is an octahedron";

    CObject& eye = Scene.CreateObject("Eye");
    // Pitch and yaw are both turned so that the view direction lies along no world axis; a sprite
    // left facing an axis would fail the check below.
    eye.Transform().SetLocalEulerAngles(vec3(20, 70, 0));
    auto& camera = eye.AddComponent<CCamera>();
    // The smoke was last stepped before this camera existed, so its sprites can turn to it only
    // after that step. The signal has to be raised before the mesh data is read.
    CCamera::BeforeRender()(camera);
    const vec3 forward = eye.Transform().Rotation() * vec3(0, 0, 1);
    const auto& data = smoke.Mesh()->Data();
    ASSERT_EQ(data.Positions.size(), 12u);
    ASSERT_EQ(data.Uvs.size(), 12u);
    // Vertices come four to a sprite, 12 for the three, so each quad starts at a multiple of 4.
    for (std::size_t sprite = 0; sprite < 3; ++sprite)
    {
        const vec3* corner = &data.Positions[sprite * 4];
        const vec3 normal = glm::normalize(glm::cross(corner[1] - corner[0], corner[3] - corner[0]));
        EXPECT_NEAR(std::abs(glm::dot(normal, forward)), 1, 1e-4f);
        EXPECT_NEAR(glm::length(corner[1] - corner[0]), 1, 1e-4f);
    }
}

TEST_F(CParticleTest, TheRateEmitsOverTheDurationAndALoopKeepsOn)
{
    // 90 frames of 1/60 s make 1.5 s, but emission ends after 1 s, giving 20 x 1 particles. A
    // lifetime of 5 s lets none die, so the live count equals the number emitted.
    auto& once = Make(R"({"duration": 1, "rate": 20, "lifetime": [5, 5]})");
    for (int frame = 0; frame < 90; ++frame)
    {
        once.Simulate(1.0f / 60.0f);
    }
    EXPECT_EQ(once.ParticleCount(), 20u);
    // Two seconds at 20 a second give 40, twice what a single duration allows. The maximum of 500
    // keeps the cap out of the result.
    auto& looping = Make(R"({"duration": 1, "looping": true, "rate": 20, "lifetime": [5, 5], "maxParticles": 500})");
    for (int frame = 0; frame < 120; ++frame)
    {
        looping.Simulate(1.0f / 60.0f);
    }
    EXPECT_EQ(looping.ParticleCount(), 40u);
    looping.Stop();
    // Another half second of emission would have added 10, and no particle is yet old enough to
    // die.
    looping.Simulate(0.5f);
    EXPECT_EQ(looping.ParticleCount(), 40u) << "a stopped effect emits no more";
}

TEST_F(CParticleTest, AConeFliesAboutTheObjectsUpAndGravityPullsDown)
{
    // Up turned to +x, as an impact placed along a wall's normal.
    auto& cone = Make(R"({"shape": "Cone", "angle": 20, "bursts": [{"count": 50}], "speed": [3, 3], "lifetime": [2, 2]})", vec3(0, 0, -90));
    cone.Simulate(0.01f);
    ASSERT_EQ(cone.ParticleCount(), 50u);
    for (const auto& particle : cone.Particles())
    {
        // The speed is exactly 3, so x / 3 is the cosine of the angle from +x. It must be at least
        // cos 20°, about 0.94.
        EXPECT_GE(particle.Velocity.x / 3.0f, std::cos(glm::radians(20.0f)) - 1e-3f);
    }
    auto& falling = Make(R"({"shape": "Point", "bursts": [{"count": 5}], "speed": [0, 0], "gravity": 1, "lifetime": [2, 2]})");
    falling.Simulate(0.01f);
    // The short step releases the burst and this one lets it fall. One unit per second squared
    // would move the particles only about one unit, so passing -4 shows that the field scales a
    // stronger pull.
    falling.Simulate(1.0f);
    for (const auto& particle : falling.Particles())
    {
        EXPECT_LT(particle.Position.y, -4.0f);
    }
}

TEST_F(CParticleTest, AWindCarriesRisingSmokeDownwindAsItClimbs)
{
    auto& smoke = Make(
        R"({"shape": "Point", "bursts": [{"count": 5}], "speed": [0, 0], "gravity": -0.1, "wind": [0.5, 0, -0.25], "lifetime": [5, 5]})");
    smoke.Simulate(0.01f);
    for (int step = 0; step < 100; ++step)
    {
        smoke.Simulate(0.02f);
    }
    for (const auto& particle : smoke.Particles())
    {
        EXPECT_GT(particle.Position.y, 0.5f);
        // Particles start at the origin without speed, so sideways motion comes from the wind
        // alone and keeps its ratio: 0.5 to -0.25 is -2.
        EXPECT_NEAR(particle.Position.x, -2.0f * particle.Position.z, 1e-3f);
        EXPECT_GT(particle.Position.x, 0.2f);
    }
}

TEST_F(CParticleTest, ABillowIsALumpyCloudLitFromAboveWhereTheSoftSpriteIsARoundEvenGlow)
{
    // Round its middle, the soft sprite's cover is the same in every direction and the billow's comes and goes
    // with its lobes; the billow's top is lighter than its underside, as sky lights a cloud.
    const auto coverRound = [](const CImage& image, float radius)
    {
        // Takes 32 alpha samples around a circle. The radius is a share of half the width, used
        // for both axes, so it must stay below 1 and the image is taken to be square.
        std::vector<int> cover;
        for (int step = 0; step < 32; ++step)
        {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / 32.0f;
            const float half = static_cast<float>(image.Width()) * 0.5f;
            const int x = static_cast<int>(half + std::cos(angle) * radius * half);
            const int y = static_cast<int>(half + std::sin(angle) * radius * half);
            cover.push_back(image.At(x, y).a);
        }
        return cover;
    };
    const auto spread = [](const std::vector<int>& values)
    { return *std::ranges::max_element(values) - *std::ranges::min_element(values); };
    const CImage soft = CParticleSystem::PuffImage(EPuffLook::Soft);
    const CImage billow = CParticleSystem::PuffImage(EPuffLook::Billow);
    EXPECT_LT(spread(coverRound(soft, 0.7f)), 12);
    EXPECT_GT(spread(coverRound(billow, 0.7f)), 120);
    const int middle = billow.Width() / 2;
    // Compares two rows equally far from the top and bottom edges: with a width and height of 64
    // they would be 10 and 54.
    EXPECT_GT(billow.At(middle, middle / 3).r, billow.At(middle, billow.Height() - middle / 3).r + 20);
}

TEST_F(CParticleTest, AFixedSeedTakesNothingFromTheGamesRandomNumbersAndEmitsTheSameEveryTime)
{
    const std::string fields = R"({"seed": 7, "bursts": [{"count": 6}], "speed": [1, 3], "lifetime": [1, 2]})";
    // This copy keeps the generator's state from before the effects are made. Drawing one number
    // from each shows whether making them advanced the global one.
    CRandomSource before = CRandomSource::Global();
    auto& first = Make(fields);
    auto& second = Make(fields);
    EXPECT_EQ(CRandomSource::Global().NextUInt64(), before.NextUInt64());
    first.Simulate(0.01f);
    second.Simulate(0.01f);
    ASSERT_EQ(first.ParticleCount(), 6u);
    for (std::size_t i = 0; i < first.ParticleCount(); ++i)
    {
        // Exact equality is intended: the same seed and the same steps must repeat every draw,
        // although speed has a real range here.
        EXPECT_EQ(first.Particles()[i].Velocity, second.Particles()[i].Velocity);
    }
    // Without one, an effect takes its seed from the global generator.
    before = CRandomSource::Global();
    Make(R"({"bursts": [{"count": 6}]})");
    EXPECT_NE(CRandomSource::Global().NextUInt64(), before.NextUInt64());
}

TEST_F(CParticleTest, APrewarmedEffectStartsInFullFlowAndAPlainOneFromNothing)
{
    // Left without outer braces so that the prewarm field can be appended for one effect only.
    const std::string flow = R"("looping": true, "rate": 4, "lifetime": [5, 5], "speed": [1, 1], "shape": "Point")";
    // Six seconds of prewarming exceed the five-second lifetime, so the first particles have
    // already died and the count has levelled off. No Simulate call is needed to see them.
    auto& warm = Make("{" + flow + R"(, "prewarm": 6})");
    auto& cold = Make("{" + flow + "}");
    EXPECT_NEAR(static_cast<float>(warm.ParticleCount()), 20.0f, 1.0f); // four a second for a lifetime of five
    EXPECT_EQ(cold.ParticleCount(), 0u);
    float farthest = 0;
    for (const auto& particle : warm.Particles())
    {
        farthest = std::max(farthest, glm::length(particle.Position));
    }
    // At speed 1 the distance equals the age. With a particle every 0.25 s, the oldest should be
    // close to 5, which shows that prewarming moved the particles as well as emitting them.
    EXPECT_GT(farthest, 4.5f);
}

TEST_F(CParticleTest, TheMaximumCapsWhatIsAlive)
{
    auto& capped = Make(R"({"bursts": [{"count": 100}], "maxParticles": 30, "lifetime": [1, 1]})");
    capped.Simulate(0.01f);
    EXPECT_EQ(capped.ParticleCount(), 30u);
}

} // namespace
