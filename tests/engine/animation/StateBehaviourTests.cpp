/*
 * Runs the behaviours attached to animator states: random floats, random variants and delayed
 * triggers. Each test writes a small state graph as YAML, gives it to the animator and then steps
 * game time frame by frame, or enters a state directly with Play. The behaviours write their
 * results into the animator's parameters, which the tests read back. The global random source is
 * seeded before each test, so the draws are the same in each run.
 */
#include "platform/animation/Animator.h"
#include "platform/content/Yaml.h"
#include "platform/core/RandomSource.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <set>

using namespace Platform;

namespace
{

class CStateBehaviourTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    // Character and Animator are references to objects that live in Scenes, so Scenes has to be
    // declared before them.
    CObject& Character = Scenes.Create("Level").CreateObject("Character");
    CAnimator& Animator = Character.AddComponent<CAnimator>();

    void SetUp() override { CRandomSource::Global().Reseed(7); }
    void UseGraph(const std::string& yaml) { Animator.SetGraph(CAnimatorGraph::FromJson(ParseYaml(yaml, "graph.yaml"), "graph.yaml", {})); }
    /// One frame of game time.
    void Frame(float seconds = 1.0f / 60.0f)
    {
        Scheduler.Step(seconds);
        // The animator gets the scheduler's delta after the step, so the time scale reaches the
        // state behaviours too.
        Animator.Advance(Scheduler.DeltaTime());
    }
};

TEST_F(CStateBehaviourTest, RandomFloatIsDrawnOncePerEntryAndAgainOnLeavingWhenAsked)
{
    // Blend leaves its settings out and so draws on entry, from 1 to 2. Tail turns the draw on
    // entry off and the one on leaving on, with its own range from 5 to 6.
    UseGraph(R"(
parameters: [{name: Blend, type: float}, {name: Tail, type: float}, {name: Go, type: trigger}]
layers:
  - states:
      - name: Idle
        behaviours:
          - {type: CGenerateRandomFloat, fields: {property: Blend}}
          - {type: CGenerateRandomFloat, fields: {property: Tail, triggerOnStart: false, triggerOnEnd: true, Value: {minValue: 5, maxValue: 6}}}
        transitions: [{to: Other, when: [Go]}]
      - {name: Other, transitions: [{to: Idle, when: [Go]}]}
)");
    // Holds one Blend value per entry; a size of 5 at the end shows that each entry drew a new
    // one.
    std::set<float> drawn;
    for (int entry = 0; entry < 5; ++entry)
    {
        float value = Animator.GetFloat("Blend");
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 2);
        for (int i = 0; i < 10; ++i)
        {
            Frame();
            EXPECT_EQ(Animator.GetFloat("Blend"), value); // updates do not draw again
        }
        drawn.insert(value);
        float tail = Animator.GetFloat("Tail");
        Animator.SetTrigger("Go"); // leave Idle
        Frame();
        EXPECT_NE(Animator.GetFloat("Tail"), tail);
        EXPECT_GE(Animator.GetFloat("Tail"), 5);
        Animator.SetTrigger("Go"); // and enter it again
        Frame();
    }
    EXPECT_EQ(drawn.size(), 5u);
}

TEST_F(CStateBehaviourTest, RandomVariantNeverRepeatsUnlessAllowed)
{
    struct SCase
    {
        int MaxValue;
        bool WithoutRepetitions;
        std::set<int> Allowed;
    };
    // The maximum is exclusive and the value before each draw is 2. With maximum 4 and no
    // repetitions that leaves 0, 1 and 3; with maximum 1 it leaves 0; with maximum 0 there is
    // nothing to draw, so the 2 stays.
    const SCase cases[] = {{4, true, {0, 1, 3}}, {4, false, {0, 1, 2, 3}}, {1, true, {0}}, {0, true, {2}}};
    for (const auto& c : cases)
    {
        UseGraph(
            "parameters: [{name: Variant, type: int}]\nlayers: [{states: [{name: Idle, behaviours: [{type: CSetRandomValueOnStart, fields: "
            "{property: Variant, maxValue: " +
            std::to_string(c.MaxValue) + ", withoutRepetitions: " + (c.WithoutRepetitions ? "true" : "false") + "}}]}]}]");
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
        {
            // Puts the previous value back to 2, so each of the 200 draws excludes the same
            // number.
            Animator.SetInteger("Variant", 2);
            Animator.Play("Idle");
            seen.insert(Animator.GetInteger("Variant"));
        }
        EXPECT_EQ(seen, c.Allowed) << c.MaxValue << (c.WithoutRepetitions ? " without" : " with") << " repetitions";
    }
}

TEST_F(CStateBehaviourTest, TriggerFiresOnceBetweenItsDelaysAndWaitsWhileTimeStands)
{
    UseGraph(R"(
parameters: [{name: Fidget, type: trigger}, {name: Back, type: trigger}]
layers:
  - states:
      - {name: Wait, behaviours: [{type: CTriggerAfterTime, fields: {property: Fidget}}], transitions: [{to: Fidget, when: [Fidget]}]}
      - {name: Fidget, transitions: [{to: Wait, when: [Back]}]}
)");
    int fidgets = 0;
    Animator.StateEntered.Connect(Character, [&](const SAnimatorStateInfo& state, int) { fidgets += state.IsName("Fidget") ? 1 : 0; });
    for (int round = 0; round < 4; ++round)
    {
        double entered = Scheduler.Time();
        // The limit of 3 seconds ends the loop if the trigger never fires; the assertion after it
        // then reports the round.
        while (fidgets == round && Scheduler.Time() - entered < 3)
        {
            Frame();
        }
        ASSERT_EQ(fidgets, round + 1);
        double waited = Scheduler.Time() - entered;
        EXPECT_GE(waited, 1.0);
        // The delay lies between 1 and 2 seconds, with two frames allowed for the trigger to fire
        // and the transition to be taken.
        EXPECT_LE(waited, 2.0 + 2.0 / 60.0);
        // 300 frames are 5 seconds, well past the longest delay, so a timer still running after
        // its state was left would show.
        for (int i = 0; i < 300; ++i)
        {
            Frame(); // standing in Fidget: nothing fires again
        }
        EXPECT_EQ(fidgets, round + 1);
        Animator.SetTrigger("Back");
        Frame();
    }
    // At time scale 0 the delay does not run.
    Scheduler.SetTimeScale(0);
    // At the normal scale these 600 frames would be 10 seconds, enough for the trigger to fire
    // several times over.
    for (int i = 0; i < 600; ++i)
    {
        Frame();
    }
    EXPECT_EQ(fidgets, 4);
    EXPECT_EQ(std::string(Animator.CurrentStateInfo(0).Name), "Wait");
    Scheduler.SetTimeScale(1);
    // 130 frames are about 2.17 seconds, longer than the longest delay and its two frames.
    for (int i = 0; i < 130; ++i)
    {
        Frame();
    }
    EXPECT_EQ(fidgets, 5);
}

} // namespace
