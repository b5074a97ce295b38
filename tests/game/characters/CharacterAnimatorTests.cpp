/*
 * Drives CCharacterAnimator over small graphs written in YAML and checks what reaches the animator
 * beneath it: parameters, shot and end callbacks, and the idle variant. The constructor builds the
 * clips, and UseGraph then resolves a graph's clip names among them, so a test calls it before
 * driving the character. Time moves in two ways: the event test advances the animator directly,
 * while the variant test steps the scheduler and runs the scene's updates.
 */
#include "game/characters/CharacterAnimator.h"

#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Morvik;
using namespace Platform;

namespace
{

// Every parameter the game drives, and a shooting clip that raises its shot events.
constexpr const char* GraphYaml = R"(
parameters: [{name: IsHurt, type: bool}, {name: IsCrouching, type: bool}, {name: InCombat, type: bool}, {name: IsClimbing, type: bool},
             {name: Run, type: bool}, {name: Shoot, type: bool}, {name: Recover, type: trigger}, {name: Paralysis, type: trigger},
             {name: AnimationSpeed, type: float}, {name: MoveAnimationSpeed, type: float}, {name: Alerted, type: bool},
             {name: Driving, type: bool}, {name: Sitting, type: bool}, {name: Special, type: trigger}, {name: WalkDirection, type: float},
             {name: AnimationVariant, type: int}, {name: IsMounting, type: bool}, {name: MountAngle, type: float},
             {name: IsParachuting, type: bool}]
layers:
  - states:
      - {name: Idle, clip: idle, transitions: [{to: Shooting, when: [Shoot], duration: 0.2}]}
      - {name: Shooting, clip: shoot, transitions: [{to: Idle, when: [{parameter: Shoot, mode: ifNot}], duration: 0.2}]}
)";

class CCharacterAnimatorTest : public testing::Test
{
protected:
    // The clips carry no tracks, since only their length and events matter here. The shooting
    // clip's first event, at 0.1 s, falls inside the graph's 0.2 s fade and the second, at 0.5 s,
    // well after it.
    CCharacterAnimatorTest()
    {
        Clips["idle"] = CAnimationClip::FromJson(ParseYaml("{name: idle, length: 1, loop: true, tracks: []}", "idle"), "idle");
        Clips["shoot"] = CAnimationClip::FromJson(
            ParseYaml("{name: shoot, length: 1, loop: true, tracks: [], events: [{time: 0.1, name: animation_Shoot}, "
                      "{time: 0.5, name: animation_Shoot}, {time: 0.9, name: animation_End}]}",
                      "shoot"),
            "shoot");
    }

    // The lookup uses at(), so a graph that names a clip missing from Clips throws instead of
    // running without it.
    void UseGraph(const char* yaml)
    {
        Animator.SetGraph(CAnimatorGraph::FromJson(ParseYaml(yaml, "character.yaml"), "character.yaml",
                                                   [this](std::string_view name) { return Clips.at(std::string(name)); }));
    }

    CScheduler Scheduler;
    CScene Scene{"Characters"};
    // These references are initialised in declaration order, each from the one above, so Scene
    // must stay before Soldier and Soldier before its components.
    CObject& Soldier = Scene.CreateObject("Soldier");
    CAnimator& Animator = Soldier.AddComponent<CAnimator>();
    CCharacterAnimator& Character = Soldier.AddComponent<CCharacterAnimator>();
    std::map<std::string, std::shared_ptr<const CAnimationClip>> Clips;
};

TEST_F(CCharacterAnimatorTest, MovesRunAtTheAnimationSpeedTimesTheirOwn)
{
    UseGraph(GraphYaml);
    Character.Run(1.2f);
    // Before the game's time scale is given, the moves stand still.
    EXPECT_FLOAT_EQ(Animator.GetFloat(CCharacterAnimator::MoveAnimationSpeedName), 0.0f);
    Character.SetAnimationSpeed(0.5f);
    EXPECT_FLOAT_EQ(Animator.GetFloat(CCharacterAnimator::AnimationSpeedName), 0.5f);
    // The run's own 1.2 times the animation speed of 0.5 gives 0.6, though Run was called first:
    // the move's speed is remembered and applied when the scale arrives.
    EXPECT_FLOAT_EQ(Animator.GetFloat(CCharacterAnimator::MoveAnimationSpeedName), 0.6f);
    EXPECT_TRUE(Animator.GetBool(CCharacterAnimator::RunName));
}

TEST_F(CCharacterAnimatorTest, ShotEventsFireOnlyOnceTheShootingClipHasSettled)
{
    UseGraph(GraphYaml);
    int shots = 0;
    int ends = 0;
    Character.Shoot([&] { ++shots; }, [&] { ++ends; });
    // The first shot event comes 0.1 s in, while the clip is still being faded in: no shot.
    Animator.Advance(0.01f);
    // Together with the first step this makes 0.01 + 15/60 = 0.26 s, past the event at 0.1 s and
    // the fade, but short of the one at 0.5 s.
    for (int i = 0; i < 15; ++i)
    {
        Animator.Advance(1.0f / 60);
    }
    EXPECT_EQ(shots, 0);
    // The second comes at 0.5 s, after the fade: one shot; the end at 0.9 s.
    for (int i = 0; i < 50; ++i)
    {
        // Fifty more frames bring the total to about 1.09 s. The clip loops after 1 s, so a longer
        // run would reach its first event again at 1.1 s and count a second shot.
        Animator.Advance(1.0f / 60);
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(CCharacterAnimatorTest, AGraphThatLacksParametersIsNamedWithWhatIsMissing)
{
    // Holds one parameter of the wrong type and one correct one, and leaves out the rest, so a
    // single message has to cover both kinds of fault.
    const std::string partial = R"(
parameters: [{name: IsHurt, type: float}, {name: Run, type: bool}]
layers:
  - states:
      - {name: Idle, clip: idle}
)";
    auto graph = CAnimatorGraph::FromJson(ParseYaml(partial, "partial.yaml"), "partial.yaml",
                                          [this](std::string_view name) { return Clips.at(std::string(name)); });
    try
    {
        CCharacterAnimator::CheckGraph(*graph, "enemies/soldier");
        FAIL() << "a partial graph passed";
    }
    catch (const std::invalid_argument& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("enemies/soldier"), std::string::npos);
        EXPECT_NE(message.find("IsHurt is a Float, not a Bool"), std::string::npos);
        EXPECT_NE(message.find("missing Shoot"), std::string::npos);
        // Run is declared correctly, so it must not be listed among the missing ones.
        EXPECT_EQ(message.find("missing Run"), std::string::npos);
    }
    UseGraph(GraphYaml);
    EXPECT_NO_THROW(CCharacterAnimator::CheckGraph(*Animator.Graph(), "full"));
}

TEST_F(CCharacterAnimatorTest, TheIdleVariantTurnsOverTwiceASecondWithinItsCount)
{
    UseGraph(GraphYaml);
    Character.SetMaxRandomVariantCount(3);
    std::set<int> seen;
    // At two turns a second, 20 s gives about 40 turns, ample for all three variants to come up.
    for (int frame = 0; frame < 60 * 20; ++frame)
    {
        Scheduler.Step(1.0f / 60);
        Scene.RunUpdates();
        seen.insert(Animator.GetInteger(CCharacterAnimator::AnimationVariantName));
    }
    // Comparing whole sets checks both sides at once: every variant has appeared, and none at or
    // above the count of 3.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

} // namespace
