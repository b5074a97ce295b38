#include "engine/sheetparticles/UiSheetParticleModule.h"
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace SheetParticleTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// A module over a canvas whose particle pops for 0.1 s, rests 0.1 s and flies 0.3 s.
class CSheetParticleTest : public testing::Test
{
protected:
    CSheetParticleTest()
    {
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
)",
                                     "Particles"),
                           Scene);
        Module = &Scene.Roots().front()->FindPath("Module")->RequireComponent<CUiSheetParticleModule>();
        Target = &Scene.Roots().front()->FindPath("Target")->RequireComponent<CRectTransform>();
        Frame();
    }

    void Frame() { Loop.RunFrame(1.0f / 60.0f); }
    void Seconds(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
        {
            Frame();
        }
    }
    SUniqueId Emit(int count, float overTime)
    {
        return Module->Emit(
            count, overTime, vec3(0), Target, [this](const SParticleModuleData& data) { Landed.push_back(data.Step); },
            [this](SUniqueId) { ++Completed; }, [this](const SParticleModuleData& data) { Spawned.push_back(data.Step); });
    }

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
    EXPECT_GT(Spawned.size(), 3u);
    EXPECT_LT(Spawned.size(), 8u);
    Seconds(0.55f);
    EXPECT_EQ(Spawned, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Completed, 0);
    Seconds(0.6f);
    EXPECT_EQ(Landed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Module->RunningCount(), 0u);

    // No spread: all start in the next frame, reusing the parked particles.
    Emit(3, 0);
    EXPECT_TRUE(Module->PendingSpawns().size() == 1);
    Frame();
    EXPECT_EQ(Spawned.size(), 13u);
    EXPECT_TRUE(Module->PendingSpawns().empty());
}

TEST_F(CSheetParticleTest, AForcedBlendOutEndsTheEmissionWithTheParticlesAlreadyOut)
{
    Emit(10, 1);
    Seconds(0.35f);
    auto spawned = Spawned.size();
    ASSERT_GT(spawned, 0u);
    ASSERT_LT(spawned, 10u);
    ASSERT_EQ(Module->PendingSpawns().size(), 1u);
    EXPECT_EQ(Module->PendingSpawns()[0].second, static_cast<int>(10 - spawned));
    Module->SetForcedBlendOut(0);
    EXPECT_TRUE(Module->PendingSpawns().empty());
    Seconds(0.1f);
    EXPECT_EQ(Spawned.size(), spawned);
    EXPECT_EQ(Landed.size(), spawned);
    EXPECT_EQ(Completed, 1);

    // Before anything started, the emission simply stops: none of its callbacks come.
    Emit(5, 1);
    Module->SetForcedBlendOut(0.3f);
    Seconds(1);
    EXPECT_EQ(Spawned.size(), spawned);
    EXPECT_EQ(Completed, 1);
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
    Seconds(0.3f);
    vec2 goal = Target->WorldRect().Center();
    Target->Object().Destroy();
    Seconds(0.35f);
    EXPECT_EQ(Landed.size(), 1u);
    // Its last frame stood within a few units of the goal.
    EXPECT_LT(glm::length(vec2(particle->Transform().Position()) - goal), 40.0f);
}

} // namespace SheetParticleTests
