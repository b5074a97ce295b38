/*
 * Runs sheet particles through two kinds of clock. The first fixture builds a canvas from YAML and
 * steps a frame loop, so a module starts, flies and lands its particles while callbacks fill
 * Spawned, Landed and Completed for the tests to compare. The second fixture makes one particle
 * without a module and hands it absolute times, which lets a test look at an exact moment of its
 * life. In both, equal Min and Max values fix the length of each phase, so the expected moments
 * can be worked out by adding.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/math/Noise.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/sheetparticles/UiSheetParticleModule.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace SheetParticleTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// A module over a canvas whose particle pops for 0.1 s, rests 0.1 s and flies 0.3 s.
class CSheetParticleTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base class is constructed before the member Loop, so at this point its constructor may
    // keep the reference but must not use the loop.
    CSheetParticleTest() : CFrameSteps(Loop)
    {
        // The phases add up to a life of 0.1 + 0.1 + 0.3 = 0.5 s, the figure behind the waiting
        // times in the tests. The template path points at the module's own child in this same
        // tree, so renaming Module or Particle means changing the path too.
        Loader.Instantiate(ParseYaml(R"(
name: Canvas
components: [{type: CRectTransform}]
children:
  - name: Target
    components: [{type: CRectTransform, fields: {anchoredPosition: [300, 700]}}]
  - name: Module
    components:
      - {type: CRectTransform}
      - {type: CUiSheetParticleModule, fields: {template: "Module/Particle#CUiSheetParticle"}}
    children:
      - name: Particle
        components:
          - {type: CRectTransform, fields: {sizeDelta: [60, 60]}}
          - type: CUiSheetParticle
            fields: {popDurationMinMax: {Min: 0.1, Max: 0.1}, stayTimeMinMax: {Min: 0.1, Max: 0.1}, moveDurationMinMax: {Min: 0.3, Max: 0.3}}
        children:
          - name: Image
            components: [{type: CRectTransform, fields: {sizeDelta: [60, 60]}}, {type: CUiImage}]
)",
                                     "Particles"),
                           Scene);
        Module = &Scene.Roots().front()->FindPath("Module")->RequireComponent<CUiSheetParticleModule>();
        Target = &Scene.Roots().front()->FindPath("Target")->RequireComponent<CRectTransform>();
        Frame();
    }

    // The landing callback comes first in the argument list and the spawn callback last. Both
    // record the particle's Step, which counts from 1, so the lists show order as well as number.
    SUniqueId Emit(int count, float overTime)
    {
        return Module->Emit(
            count, overTime, vec3(0), Target, [this](const SParticleModuleData& data) { Landed.push_back(data.Step); },
            [this](SUniqueId) { ++Completed; }, [this](const SParticleModuleData& data) { Spawned.push_back(data.Step); });
    }

    // Declaration order matters here: Loop is built from Scheduler and Scenes, and Scene refers
    // into Scenes, so each must follow what it depends on and be destroyed before it.
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CUiSheetParticleModule* Module = nullptr;
    CRectTransform* Target = nullptr;
    std::vector<int> Spawned;
    std::vector<int> Landed;
    int Completed = 0;
};

TEST_F(CSheetParticleTest, AnEmissionSpreadsItsStartsOverTimeAndCompletesOnceAfterTheLastLanding)
{
    Emit(10, 1);
    EXPECT_TRUE(Spawned.empty());
    Seconds(0.5f);
    // About half of the ten should be out after half of the 1 s spread. The bounds accept 4 to 7,
    // since the frame steps decide the exact number.
    EXPECT_GT(Spawned.size(), 3u);
    EXPECT_LT(Spawned.size(), 8u);
    // This makes 1.05 s in all: past the spread, so the tenth has started, but too early for its
    // 0.5 s life to be over, so completion must still be outstanding.
    Seconds(0.55f);
    EXPECT_EQ(Spawned, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Completed, 0);
    // At 1.65 s even a particle started at 1 s has landed, its life ending at 1.5 s.
    Seconds(0.6f);
    EXPECT_EQ(Landed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Module->RunningCount(), 0u);

    // No spread: all start in the next frame, reusing the parked particles.
    Emit(3, 0);
    // One pending entry stands for the whole emission, not one per particle, and even a spread of
    // zero waits for the next frame.
    EXPECT_TRUE(Module->PendingSpawns().size() == 1);
    Frame();
    EXPECT_EQ(Spawned.size(), 13u);
    EXPECT_TRUE(Module->PendingSpawns().empty());
}

TEST_F(CSheetParticleTest, AForcedBlendOutEndsTheEmissionWithTheParticlesAlreadyOut)
{
    Emit(10, 1);
    // 0.35 s is shorter than one 0.5 s life, so no particle can have landed by itself before the
    // blend-out.
    Seconds(0.35f);
    auto spawned = Spawned.size();
    ASSERT_GT(spawned, 0u);
    ASSERT_LT(spawned, 10u);
    ASSERT_EQ(Module->PendingSpawns().size(), 1u);
    // The entry's second value counts the particles still to start: with 3 out of 10 spawned it
    // would be 7.
    EXPECT_EQ(Module->PendingSpawns()[0].second, static_cast<int>(10 - spawned));
    Module->SetForcedBlendOut(0);
    EXPECT_TRUE(Module->PendingSpawns().empty());
    Seconds(0.1f);
    EXPECT_EQ(Spawned.size(), spawned);
    // Particles cut short still report a landing, and completion waits for those that came out,
    // not for the ten asked for.
    EXPECT_EQ(Landed.size(), spawned);
    EXPECT_EQ(Completed, 1);

    // Before anything started, the emission simply stops: none of its callbacks come.
    Emit(5, 1);
    // No frame has run since Emit, so none of the five is out and Completed keeps the 1 from the
    // first emission.
    Module->SetForcedBlendOut(0.3f);
    Seconds(1);
    EXPECT_EQ(Spawned.size(), spawned);
    EXPECT_EQ(Completed, 1);
}

TEST_F(CSheetParticleTest, AFadeOutDuringAnEmissionDimsTheParticlesOutAndCompletesWithTheLastOfThem)
{
    Emit(10, 1);
    Seconds(0.35f);
    auto spawned = Spawned.size();
    ASSERT_GT(spawned, 0u);
    Module->SetForcedBlendOut(0.3f);
    EXPECT_TRUE(Module->BlendOutForced());
    // 0.15 s of a 0.3 s fade leaves an alpha of 1 - 0.5 = 0.5; the tolerance below leaves room for
    // whole frame steps.
    Seconds(0.15f);
    // Half-way through the fade every particle still out is at about half its alpha, none has started since.
    ASSERT_EQ(Module->RunningCount(), spawned);
    for (auto* child : Module->Object().Children())
    {
        // Children that are not active are not on show, so their alpha says nothing about the
        // fade.
        if (child->ActiveSelf())
        {
            float alpha = child->FindPath("Image")->RequireComponent<CUiImage>().Color().a;
            EXPECT_NEAR(alpha, 0.5f, 0.1f);
        }
    }
    EXPECT_EQ(Completed, 0);
    // Now 0.35 s have passed since the fade began, more than its 0.3 s, so every particle that was
    // out must have reported its landing.
    Seconds(0.2f);
    EXPECT_EQ(Spawned.size(), spawned);
    EXPECT_EQ(Landed.size(), spawned);
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Module->RunningCount(), 0u);
}

TEST_F(CSheetParticleTest, AParticleFliesToWhereItsTargetLastStood)
{
    Emit(1, 0);
    Frame();
    CObject* particle = nullptr;
    for (auto* child : Module->Object().Children())
    {
        if (child->ActiveSelf())
        {
            particle = child;
        }
    }
    ASSERT_NE(particle, nullptr);
    // Pop and rest take 0.2 s, so the particle is about 0.1 s into its flight when the target goes
    // away.
    Seconds(0.3f);
    // The centre is copied before the target is destroyed; nothing after that may go through
    // Target.
    vec2 goal = Target->WorldRect().Center();
    Target->Object().Destroy();
    Seconds(0.1f);
    vec2 rest = vec2(particle->GetComponent<CUiSheetParticle>()->StayPos());
    vec2 now = vec2(particle->Transform().Position());
    // On its way along the line to where the target stood, and not back at its resting place.
    EXPECT_GT(glm::length(now - rest), 1.0f);
    // The dot product of two unit vectors is the cosine of the angle between them, so 1 means the
    // same direction. The length check above also keeps normalize away from a zero vector.
    EXPECT_NEAR(glm::dot(glm::normalize(now - rest), glm::normalize(goal - rest)), 1.0f, 1e-3f);
    Seconds(0.25f);
    EXPECT_EQ(Landed.size(), 1u);
}

/// One particle driven by hand, at times the test chooses.
class CSheetParticleLifeTest : public testing::Test
{
protected:
    // The caller's text is spliced into a YAML flow map after a comma, so it must be bare "key:
    // value" pairs without braces. With each phase fixed at 1 s, a particle refreshed at time 0
    // pops until 1, rests until 2 and flies until 3.
    CUiSheetParticle& Make(const std::string& fields)
    {
        auto& root = Loader.Instantiate(ParseYaml(R"(
name: Particle
components:
  - {type: CRectTransform, fields: {sizeDelta: [40, 20]}}
  - type: CUiSheetParticle
    fields: {popDurationMinMax: {Min: 1, Max: 1}, stayTimeMinMax: {Min: 1, Max: 1}, moveDurationMinMax: {Min: 1, Max: 1}, )" +
                                                      fields + R"(}
children:
  - name: Image
    components: [{type: CRectTransform, fields: {sizeDelta: [40, 20]}}, {type: CUiImage}]
)",
                                                  "Particle"),
                                        Scene);
        Target =
            &Loader
                 .Instantiate(
                     ParseYaml("name: Target\ncomponents: [{type: CRectTransform, fields: {anchoredPosition: [500, 0]}}]", "Target"), Scene)
                 .RequireComponent<CRectTransform>();
        auto& particle = root.RequireComponent<CUiSheetParticle>();
        // No module looks after this particle, so Init has to be called by hand before the first
        // Refresh.
        particle.Init();
        return particle;
    }
    // Turns the left edge of the drawn cell back into a column: 0.25 in a sheet of 4 columns gives
    // 1. Rounding absorbs the float error that a plain cast would cut down to the column before.
    static int Frame(const CUiSheetParticle& particle, int columns) { return static_cast<int>(std::lround(particle.Uvs()[0].x * columns)); }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CRectTransform* Target = nullptr;
};

TEST_F(CSheetParticleLifeTest, TheSheetPlaysItsRowAndStartsAgainEveryWholeSecond)
{
    auto& particle = Make("columns: 4, rows: 2, rowToDisplay: 2, fps: 30");
    particle.Refresh(0, vec3(0), *Target, 1, 0);
    // On a whole second the animation has advanced by nothing, so this reading is the particle's
    // own starting column, and the later ones are measured from it.
    particle.UpdateParticle(2.0, 0.016f);
    int first = Frame(particle, 4);
    // 0.05 s into a second is frame ceiling(1.5) = 2 after the particle's own offset; a thirtieth later, the next.
    particle.UpdateParticle(2.05, 0.016f);
    EXPECT_EQ(Frame(particle, 4), (first + 2) % 4);
    // 0.07 s times 30 is 2.1, which rounds up to 3.
    particle.UpdateParticle(2.07, 0.016f);
    EXPECT_EQ(Frame(particle, 4), (first + 3) % 4);
    particle.UpdateParticle(2.55, 0.016f); // ceiling(16.5) = 17
    EXPECT_EQ(Frame(particle, 4), (first + 1) % 4);
    // Counted from time zero this would be frame ceiling(91.5) = 92, a multiple of 4 and so back
    // at the first column. Two columns on shows that only the 0.05 s since the last whole second
    // counts.
    particle.UpdateParticle(3.05, 0.016f);
    EXPECT_EQ(Frame(particle, 4), (first + 2) % 4);
    // One of four columns is 0.25 wide, and the second of two rows spans 0.5 to 1 vertically.
    EXPECT_FLOAT_EQ(particle.Uvs()[3].x - particle.Uvs()[0].x, 0.25f);
    EXPECT_FLOAT_EQ(particle.Uvs()[0].y, 0.5f);
    EXPECT_FLOAT_EQ(particle.Uvs()[3].y, 1.0f);

    // The image draws the particle's quad with those coordinates.
    particle.UpdateMesh();
    const CUiMesh& mesh = particle.Image()->Mesh();
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    EXPECT_EQ(mesh.Indices, (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(mesh.Vertices[0].Position, vec2(-20, -10));
    EXPECT_EQ(mesh.Vertices[3].Position, vec2(20, 10));
    EXPECT_EQ(mesh.Vertices[1].Uv, particle.Uvs()[1]);
}

TEST_F(CSheetParticleLifeTest, APlacedBurstStartsItsFirstParticleBesideTheRewardAndArcsToTheTarget)
{
    auto& particle = Make("useEventPlacementPop: true, spawnOnLeftSide: true, horizontalDistanceMinMax: {Min: 200, Max: 200}, "
                          "verticalDistanceMinMax: {Min: 300, Max: 300}");
    // The offset may differ with each Refresh, so the range is checked over twenty of them.
    for (int round = 0; round < 20; ++round)
    {
        particle.Refresh(0, vec3(100, 100, 0), *Target, 2, 0);
        vec3 offset = particle.StayPos() - vec3(100, 100, 0);
        EXPECT_LE(offset.x, 0);
        EXPECT_GE(offset.x, -38);
        EXPECT_GE(offset.y, 0);
        EXPECT_LE(offset.y, 38);
    }
    particle.Refresh(0, vec3(100, 100, 0), *Target, 2, 3);
    // From the start at (100, 100) the offset is (-400, 600), twice the fixed distances of 200 and
    // 300.
    EXPECT_EQ(particle.StayPos(), vec3(-300, 700, 0));
    // Half-way through the flight, a linear flight stands 100 units above the straight line.
    particle.UpdateParticle(2.5, 0.016f);
    vec3 straight = glm::mix(particle.StayPos(), vec3(500, 0, 0), 0.125f); // InCubic at one half
    EXPECT_NEAR(particle.Transform().Position().x, straight.x, 0.5f);
    // The eased progress is 0.125, so the line is at y = 700 - 87.5 = 612.5 and the arc adds 100 *
    // (1 - 0.5625) = 43.75, giving 656.25. The 0.75 is 1 - 2 * 0.125; the full 100 belongs to the
    // middle of the distance, not of the time.
    EXPECT_NEAR(particle.Transform().Position().y, straight.y + 100 * (1 - 0.75f * 0.75f), 0.5f);
}

TEST_F(CSheetParticleLifeTest, PerlinJitterStartsOffCentreAndAZeroFadeEndsTheLifeOnTheNextTick)
{
    auto& particle = Make("usePerlin: true, popPerlinMagnitude: 50, popPerlinCurves: [{ease: Linear, from: 1, to: 1}]");
    particle.Refresh(0, vec3(0), *Target, 1, 0);
    EXPECT_TRUE(particle.UpdateParticle(0, 0));
    // The jitter is read from the image's local position, not from the particle's own transform.
    vec3 offset = particle.Image()->Transform().LocalPosition();
    // 50 times (1 - noise) for each axis: never zero for two axes at once, never more than the magnitude.
    EXPECT_GT(std::abs(offset.x) + std::abs(offset.y), 0.0f);
    EXPECT_LE(std::abs(offset.x), 50.0f);
    EXPECT_LE(std::abs(offset.y), 50.0f);

    // A fade of zero set at 0.5 still lets the update at exactly 0.5 return true; the first later
    // time returns false and deactivates the object.
    particle.SetForceBlendOutTime(0, 0.5);
    EXPECT_TRUE(particle.UpdateParticle(0.5, 0));
    EXPECT_FALSE(particle.UpdateParticle(0.51, 0.01f));
    EXPECT_FALSE(particle.Object().ActiveSelf());
}

TEST_F(CSheetParticleLifeTest, AParticleWithoutCurvesIsRefusedWithItsName)
{
    // The message has to be inspected, so the exception is caught by hand. FAIL returns from the
    // test and does not reach the handler.
    try
    {
        Make("moveScaleCurves: []");
        FAIL() << "an empty curve list was accepted";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("moveScaleCurves"), std::string::npos);
    }
}

} // namespace SheetParticleTests
