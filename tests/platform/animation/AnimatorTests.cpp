/*
 * Checks the animation stack from the bottom up: curves, then clips read from YAML, then an
 * animator driving a small skeleton through state graphs, and last the rifle graph in the content
 * folder. Most tests share a fixture: clips are added by name, a graph that refers to them is set,
 * parameters are changed, and time is advanced by hand so that every step size is known. Results
 * are read back from bone transforms, state info, and two recorders, one for state hooks and one
 * for clip events. The rifle tests run on the scheduler and scene updates instead of direct calls
 * to Advance.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace Platform;

namespace
{

/// Counts what an animator's states tell it, as a state behaviour named in a graph.
class CCountingBehaviour final : public IAnimatorStateBehaviour
{
public:
    // Shared by all instances, because the graph creates the behaviours and a test has no handle
    // to them. It outlives a single test, so a test that reads it clears it first.
    static inline std::vector<std::string> Log;

    void OnStateEnter(CAnimator&, const SAnimatorStateInfo& state, int) override
    {
        Log.push_back(_tag + " enter " + std::string(state.Name));
    }
    void OnStateUpdate(CAnimator&, const SAnimatorStateInfo&, int) override { ++Updates; }
    void OnStateExit(CAnimator&, const SAnimatorStateInfo& state, int) override
    {
        Log.push_back(_tag + " exit " + std::string(state.Name));
    }
    void OnStateMachineEnter(CAnimator&, int) override { Log.push_back(_tag + " machine"); }

    int Updates = 0;

private:
    // Filled from the graph's "tag" field, which tells apart the lines of several states in the
    // one log.
    std::string _tag;

    AUTHORED_FIELDS(CCountingBehaviour, _tag)
};
// Makes the type known by name to graph YAML; a graph that names an unregistered type is refused
// with CContentError.
REGISTER_ANIMATOR_BEHAVIOUR(CCountingBehaviour);

/// Hears clip events on the animated object.
class CEventLog final : public CComponent, public IAnimationEventListener
{
public:
    void OnAnimationEvent(CAnimator& animator, const SAnimationEvent& event) override
    {
        // Recorded before the callback runs, so an event that makes the callback change state
        // still appears in the list.
        Names.push_back(event.Name());
        if (OnEvent)
        {
            OnEvent(animator, event);
        }
    }
    std::vector<std::string> Names;
    // Optional hook that lets a test act on the animator from inside event delivery; when it is
    // empty, events are only recorded.
    std::function<void(CAnimator&, const SAnimationEvent&)> OnEvent;
    int Count(const std::string& name) const { return static_cast<int>(std::count(Names.begin(), Names.end(), name)); }
};

/// A clip that moves one node along x from one value to another over its length.
std::string SlideClip(const std::string& name, const std::string& path, float from, float to, float length, bool loop,
                      const std::string& events = "[]")
{
    // Writes the clip as one flow-style YAML mapping with two position keys, at 0 and at the full
    // length. Equal from and to values give a constant pose, which makes blend weights easy to
    // read from x.
    return "{name: " + name + ", length: " + std::to_string(length) + ", loop: " + (loop ? "true" : "false") + ", tracks: [{path: " + path +
           ", property: position, keys: [[0, " + std::to_string(from) + ", 0, 0], [" + std::to_string(length) + ", " + std::to_string(to) +
           ", 0, 0]]}], events: " + events + "}";
}

// A Soldier with the bone chain Hips, Spine, Arm. Track paths start below the Soldier, as in
// "Hips/Spine/Arm". The members are references into one another, so their declaration order is
// also the order in which the scene, the bones and the components are built. The event log sits on
// the same object as the animator, which is where clip events are heard.
class CAnimatorTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    CScene& Scene = Scenes.Create("Level");
    CObject& Soldier = Scene.CreateObject("Soldier");
    CObject& Hips = Soldier.CreateChild("Hips");
    CObject& Spine = Hips.CreateChild("Spine");
    CObject& Arm = Spine.CreateChild("Arm");
    CAnimator& Animator = Soldier.AddComponent<CAnimator>();
    CEventLog& Events = Soldier.AddComponent<CEventLog>();
    std::map<std::string, std::shared_ptr<const CAnimationClip>> Clips;

    // Files the clip under the name given inside its YAML; a second clip of the same name replaces
    // the first. Tests add clips before the graph that refers to them.
    void AddClip(const std::string& yaml)
    {
        auto clip = CAnimationClip::FromJson(ParseYaml(yaml, "clip"), "clip");
        Clips[clip->Name()] = clip;
    }
    // Resolves clip names against the fixture's map instead of a content folder; a name that is
    // not there gives a null clip.
    void UseGraph(const std::string& yaml)
    {
        Animator.SetGraph(CAnimatorGraph::FromJson(ParseYaml(yaml, "graph.yaml"), "graph.yaml",
                                                   [this](std::string_view name) -> std::shared_ptr<const CAnimationClip>
                                                   {
                                                       auto found = Clips.find(std::string(name));
                                                       return found == Clips.end() ? nullptr : found->second;
                                                   }));
    }
    /// Advances in steps of at most the given size.
    void Run(float seconds, float step)
    {
        // The last step is whatever remains: Run(2, 0.3) makes six steps of 0.3 and one of about
        // 0.2. The small threshold keeps rounding residue from adding one more, nearly empty step.
        while (seconds > 1e-6f)
        {
            float now = std::min(step, seconds);
            Animator.Advance(now);
            seconds -= now;
        }
    }
    std::string Current(int layer = 0) const { return std::string(Animator.CurrentStateInfo(layer).Name); }
};

// A key's interpolation governs the stretch that starts at it: linear from 0 to 10, Hermite from
// 10 to 20, then 20 held until the key at time 3. Times before the first key or after the last one
// take the value of that key.
TEST(AnimationCurveTest, LinearHermiteAndConstantKeys)
{
    CAnimationCurve curve(1);
    const float zero[] = {0}, ten[] = {10}, twenty[] = {20};
    curve.AddKey(0, zero, EKeyInterpolation::Linear);
    curve.AddKey(1, ten, EKeyInterpolation::Hermite);
    curve.AddKey(2, twenty, EKeyInterpolation::Constant);
    const float five[] = {5};
    curve.AddKey(3, five, EKeyInterpolation::Linear);
    // Finish follows the last key, since a tangent worked out from neighbours needs the key on
    // either side.
    curve.Finish();
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    // Tangents worked out from the neighbours: (20 - 0) / 2 at the key of 10, (5 - 10) / 2 at the key of 20.
    // Hermite at t 0.5: h00 10 + h10 10 + h01 20 + h11 (-2.5).
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.5f * 10 + 0.125f * 10 + 0.5f * 20 + -0.125f * -2.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.9f), 20);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 5);
    // Time 3 already has a key, and the curve has been finished.
    EXPECT_THROW(curve.AddKey(3, ten, EKeyInterpolation::Linear), std::invalid_argument);
}

TEST(AnimationClipTest, ReadsEulerRotationsTangentsAndEventsAndNamesTheLineOfAMistake)
{
    auto clip = CAnimationClip::FromJson(ParseYaml(R"(
name: turn
tracks:
  - {path: Head, property: rotation, keys: [[0, 0, 0, 0], [1, 0, 90, 0]]}
  - {path: ., property: float, name: Flash, interpolation: hermite, keys: [{time: 0, value: 0, out: 2}, {time: 1, value: 1, in: 0}]}
events:
  - {time: 0.5, name: Half, text: turn, number: 3}
)",
                                                   "turn.yaml"),
                                         "turn.yaml");
    EXPECT_FLOAT_EQ(clip->Length(), 1); // the last key, when no length is given
    quat half = clip->SampleRotation(clip->Tracks()[0], 0.5f);
    // Rotation keys of three numbers are Euler degrees, so halfway between 0 and 90 about y is 45.
    EXPECT_NEAR(QuatToEuler(half).y, 45, 1e-3f);
    // Hermite with the given tangents: the first value and the incoming tangent are 0, which
    // leaves 0.125 times the out tangent 2 plus 0.5 times the end value 1, or 0.75.
    EXPECT_FLOAT_EQ(clip->SampleFloat(clip->Tracks()[1], 0.5f), 0.125f * 2 + 0.5f);
    ASSERT_EQ(clip->Events().size(), 1u);
    EXPECT_EQ(clip->Events()[0].Text, "turn");
    EXPECT_FLOAT_EQ(clip->Events()[0].Number, 3);

    try
    {
        // The key holds a time and only two of the three position components. It stands on the
        // third line of the text, and the message must point there as file and line.
        CAnimationClip::FromJson(ParseYaml("name: bad\ntracks:\n  - {path: A, property: position, keys: [[0, 1, 2]]}\n", "bad.yaml"),
                                 "bad.yaml");
        FAIL();
    }
    catch (const CContentError& error)
    {
        EXPECT_NE(std::string(error.what()).find("bad.yaml:3"), std::string::npos) << error.what();
    }
    // The event at 2 s lies past the clip's stated length of 1 s.
    EXPECT_THROW(CAnimationClip::FromJson(ParseYaml("name: e\nlength: 1\nevents: [{time: 2, name: Late}]\n", "e.yaml"), "e.yaml"),
                 CContentError);
}

// Follows one full round from Idle to Shoot and back. Idle holds Hips at x 0 and Shoot at x 1, so
// during the fade x equals the transition weight.
TEST_F(CAnimatorTest, ExitTimeTransitionCrossFadesWeightsAndPose)
{
    AddClip(SlideClip("idle", "Hips", 0, 0, 1, true));
    AddClip(SlideClip("shoot", "Hips", 1, 1, 0.5f, false));
    UseGraph(R"(
parameters: [{name: Fire, type: trigger}]
layers:
  - states:
      - {name: Idle, clip: idle, transitions: [{to: Shoot, when: [Fire], duration: 0.2}]}
      - {name: Shoot, clip: shoot, transitions: [{to: Idle, exitTime: 1, duration: 0.25}]}
)");
    Animator.Advance(0.3f);
    EXPECT_EQ(Current(), "Idle");
    Animator.SetTrigger("Fire");
    // This short step only starts the transition. Its 0.01 s does not count toward the fade: the
    // next 0.1 s of the 0.2 s duration gives a weight of exactly 0.5, not 0.55.
    Animator.Advance(0.01f);
    EXPECT_TRUE(Animator.IsInTransition(0));
    EXPECT_EQ(std::string(Animator.NextStateInfo(0).Name), "Shoot");
    // The trigger is used up when the transition starts, not when the fade ends.
    EXPECT_FALSE(Animator.GetBool("Fire")); // consumed
    Animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(Animator.TransitionWeight(0), 0.5f);
    EXPECT_NEAR(Hips.Transform().LocalPosition().x, 0.5f, 1e-5f);
    Animator.Advance(0.1f);
    EXPECT_FALSE(Animator.IsInTransition(0));
    EXPECT_EQ(Current(), "Shoot");
    EXPECT_FLOAT_EQ(Hips.Transform().LocalPosition().x, 1);
    // 0.2 s of the half-second clip have run; the exit comes at its end.
    EXPECT_NEAR(Animator.CurrentStateInfo(0).NormalizedTime, 0.4f, 1e-5f);
    // Brings Shoot to 0.49 s of its 0.5 s, just short of exit time 1; the following 0.02 s carries
    // it past.
    Animator.Advance(0.29f);
    EXPECT_FALSE(Animator.IsInTransition(0));
    Animator.Advance(0.02f);
    EXPECT_TRUE(Animator.IsInTransition(0));
    EXPECT_EQ(std::string(Animator.NextStateInfo(0).Name), "Idle");
    // Covers the whole 0.25 s fade back, after which Idle alone sets the pose.
    Animator.Advance(0.25f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(Hips.Transform().LocalPosition().x, 0);
}

TEST_F(CAnimatorTest, TriggersAreConsumedOnceAndWaitForATransitionThatTestsThem)
{
    AddClip(SlideClip("pose", "Hips", 0, 0, 1, true));
    UseGraph(R"(
parameters: [{name: Go, type: trigger}, {name: Ready, type: bool}]
layers:
  - states:
      - {name: A, clip: pose, transitions: [{to: B, when: [Go, Ready]}]}
      - {name: B, clip: pose, transitions: [{to: A, when: [Go]}]}
)");
    Animator.SetTrigger("Go");
    // A trigger is a flag, not a counter: setting it twice still pays for one transition.
    Animator.SetTrigger("Go");
    Animator.Advance(0.1f);
    EXPECT_EQ(Current(), "A"); // Ready is false: the trigger waits
    EXPECT_TRUE(Animator.GetBool("Go"));
    Animator.SetBool("Ready", true);
    Animator.Advance(0.1f);
    EXPECT_EQ(Current(), "B");
    // B's way back needs only Go, so staying in B shows that the first transition left no trigger
    // behind.
    Animator.Advance(0.1f);
    EXPECT_EQ(Current(), "B"); // set twice, used once
    Animator.SetTrigger("Go");
    // A reset before the next step withdraws the trigger, so the transition never sees it.
    Animator.ResetTrigger("Go");
    Animator.Advance(0.1f);
    EXPECT_EQ(Current(), "B");
}

// Idle goes to Walk without a fade, and the any-state transition then goes to Death with one. The
// different order of exit and enter hooks in the two cases is part of what is checked.
TEST_F(CAnimatorTest, AnyStateTransitionLeavesEveryStateOnceAndHooksRunInOrder)
{
    CCountingBehaviour::Log.clear();
    AddClip(SlideClip("pose", "Hips", 0, 0, 1, true));
    AddClip(SlideClip("fall", "Hips", 0, -1, 1, false));
    UseGraph(R"(
parameters: [{name: Dead, type: bool}, {name: Walk, type: bool}]
layers:
  - states:
      - {name: Idle, clip: pose, transitions: [{to: Walk, when: [Walk]}], behaviours: [{type: CCountingBehaviour, fields: {tag: a}}]}
      - {name: Walk, clip: pose, behaviours: [{type: CCountingBehaviour, fields: {tag: b}}]}
      - {name: Death, clip: fall, behaviours: [{type: CCountingBehaviour, fields: {tag: c}}]}
    anyState: [{to: Death, when: [Dead], duration: 0.1}]
)");
    std::vector<std::string> entered;
    // Connected after the graph is set, so the list begins with Walk, although the behaviours' log
    // also holds the start in Idle.
    Animator.StateEntered.Connect(Soldier, [&](const SAnimatorStateInfo& state, int) { entered.emplace_back(state.Name); });
    Animator.SetBool("Walk", true);
    Animator.Advance(0.1f);
    Animator.SetBool("Dead", true);
    for (int i = 0; i < 10; ++i)
    {
        Animator.Advance(0.1f);
    }
    EXPECT_EQ(Current(), "Death");
    EXPECT_EQ(entered, (std::vector<std::string>{"Walk", "Death"})); // the bool stays true, yet Death starts once
    // Every behaviour first hears of the state machine, whether or not its state ever runs.
    // Without a fade the old state exits before the new one enters; with a fade Death enters while
    // Walk is still blending out, so Walk exits last.
    EXPECT_EQ(CCountingBehaviour::Log, (std::vector<std::string>{"a machine", "b machine", "c machine", "a enter Idle", "a exit Idle",
                                                                 "b enter Walk", "c enter Death", "b exit Walk"}));
    // The first of the ten steps starts Death, and the other nine advance its clip to 0.9 s on the
    // slide from 0 to -1.
    EXPECT_NEAR(Hips.Transform().LocalPosition().x, -0.9f, 1e-4f);
    // Bad graphs fail while they are read: here an unregistered behaviour type, below a field that
    // the behaviour does not declare.
    EXPECT_THROW(UseGraph("layers: [{states: [{name: A, behaviours: [{type: CNoSuchBehaviour}]}]}]"), CContentError);
    EXPECT_THROW(UseGraph("layers: [{states: [{name: A, behaviours: [{type: CCountingBehaviour, fields: {nope: 1}}]}]}]"), CContentError);
}

TEST_F(CAnimatorTest, EventsFireExactlyOncePerPassWhateverTheSteps)
{
    AddClip(SlideClip("walk", "Hips", 0, 1, 1, true, "[{time: 0, name: Start}, {time: 0.25, name: Step}, {time: 1, name: End}]"));
    UseGraph(R"(
parameters: [{name: Speed, type: float, default: 1}]
layers:
  - states: [{name: Walk, clip: walk, speedParameter: Speed}]
)");
    struct SCase
    {
        float Seconds;
        float Step;
        float Speed;
        int Passes;
    };
    // Over 3.5 passes: Start at the first and at each wrap (4), Step in each pass (4), End at each of 3 wraps.
    const SCase cases[] = {{3.5f, 1.0f / 60.0f, 1, 4}, {3.5f, 0.7f, 1, 4}, {3.5f, 3.5f, 1, 4}, {1.75f, 0.1f, 2, 4}, {7.0f, 0.33f, 0.5f, 4}};
    for (const auto& c : cases)
    {
        // Cleared before Play, which restarts Walk from its beginning, so each case counts its own
        // Start and nothing of the last one.
        Events.Names.clear();
        Animator.SetFloat("Speed", c.Speed);
        Animator.Play("Walk");
        Run(c.Seconds, c.Step);
        EXPECT_EQ(Events.Count("Start"), c.Passes) << c.Step << " x" << c.Speed;
        EXPECT_EQ(Events.Count("Step"), c.Passes) << c.Step << " x" << c.Speed;
        EXPECT_EQ(Events.Count("End"), c.Passes - 1) << c.Step << " x" << c.Speed;
    }
    // A step that lands exactly on an event fires it once, not again from there.
    Events.Names.clear();
    Animator.Play("Walk");
    Animator.SetFloat("Speed", 1);
    // Stops at 0.25, exactly on Step. The next step runs from there to 0.75, short of End, so it
    // must add nothing.
    Animator.Advance(0.25f);
    Animator.Advance(0.5f);
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"Start", "Step"}));
    // Speed 0 holds the state, and no event repeats.
    Animator.SetFloat("Speed", 0);
    Run(5, 0.1f);
    EXPECT_EQ(Events.Names.size(), 2u);
}

// Covers events at the end of a clip that does not loop, and a listener that calls back into the
// animator while a step's events are being delivered.
TEST_F(CAnimatorTest, ClipThatDoesNotLoopFiresItsEndOnceAndAListenerMayChangeTheState)
{
    AddClip(SlideClip("shoot", "Hips", 0, 1, 0.5f, false, "[{time: 0.1, name: Shot}, {time: 0.5, name: End}]"));
    AddClip(SlideClip("idle", "Hips", 0, 0, 1, true, "[{time: 0.5, name: Breath}]"));
    UseGraph("layers: [{states: [{name: Shoot, clip: shoot}, {name: Idle, clip: idle}]}]");
    // Two seconds is four times the clip's length, yet End fires once and normalized time stays at
    // 1 instead of growing.
    Run(2, 0.3f);
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"Shot", "End"}));
    EXPECT_FLOAT_EQ(Animator.CurrentStateInfo(0).NormalizedTime, 1);

    Events.Names.clear();
    // Changes state from within event delivery, so the animator must drop what is left of the old
    // state's events in that step.
    Events.OnEvent = [](CAnimator& animator, const SAnimationEvent& event)
    {
        if (event.Name() == "Shot")
        {
            animator.Play("Idle");
        }
    };
    Animator.Play("Shoot");
    Animator.Advance(0.5f); // steps over Shot and End; Shot moves to Idle, so End never comes
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"Shot"}));
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(CAnimatorTest, OneDimensionalBlendMixesByItsParameter)
{
    AddClip(SlideClip("walk", "Hips", 1, 1, 1, true, "[{time: 0.5, name: WalkStep}]"));
    AddClip(SlideClip("run", "Hips", 3, 3, 0.5f, true, "[{time: 0.25, name: RunStep}]"));
    // The motions are listed with the higher threshold first, so the blend cannot rely on the
    // order in which they were written.
    UseGraph(R"(
parameters: [{name: Speed, type: float}]
layers:
  - states: [{name: Move, blend: {parameter: Speed, motions: [{clip: run, threshold: 1}, {clip: walk, threshold: 0}]}}]
)");
    struct SCase
    {
        float Speed;
        float X;
        float Length;
    };
    // At speed 0.25 the weights are 0.75 walk and 0.25 run: x is 0.75 * 1 + 0.25 * 3 = 1.5, and
    // the length is 0.75 * 1 + 0.25 * 0.5 = 0.875. Speeds outside the thresholds, -1 and 4, take
    // the nearest motion alone.
    const SCase cases[] = {{-1, 1, 1}, {0, 1, 1}, {0.25f, 1.5f, 0.875f}, {0.75f, 2.5f, 0.625f}, {1, 3, 0.5f}, {4, 3, 0.5f}};
    for (const auto& c : cases)
    {
        Animator.SetFloat("Speed", c.Speed);
        // A step of zero poses the object for the new parameter without moving the clips on.
        Animator.Advance(0);
        EXPECT_NEAR(Hips.Transform().LocalPosition().x, c.X, 1e-5f) << c.Speed;
        EXPECT_NEAR(Animator.CurrentStateInfo(0).Length, c.Length, 1e-5f) << c.Speed;
    }
    // Events come from the motion that leads the blend.
    Events.Names.clear();
    Animator.SetFloat("Speed", 0.25f);
    Animator.Play("Move");
    // One pass at the blended length of 0.875 s. Walk has the greater weight, so its event is
    // heard once and RunStep is not.
    Run(0.875f, 0.05f);
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"WalkStep"}));
}

TEST_F(CAnimatorTest, OverrideLayerMasksBonesByItsWeight)
{
    // A position that no clip holds, so the test can tell that the base layer's track replaces all
    // three axes.
    Arm.Transform().SetLocalPosition(vec3(0, 0, 5));
    AddClip(R"({name: walk, length: 1, loop: true, tracks: [
        {path: Hips, property: position, keys: [[0, 2, 0, 0]]},
        {path: Hips/Spine/Arm, property: position, keys: [[0, 2, 0, 0]]}]})");
    AddClip(R"({name: aim, length: 1, loop: true, tracks: [
        {path: Hips/Spine/Arm, property: position, keys: [[0, 0, 4, 0]]},
        {path: Hips, property: position, keys: [[0, 9, 9, 9]]},
        {path: Hips/Spine/Arm, property: rotation, keys: [[0, 0, 90, 0]]}]})");
    // The mask names Spine and takes in the bones below it, so Arm belongs to the Aim layer and
    // Hips does not. That is why the aim clip's own Hips track has no effect.
    UseGraph(R"(
layers:
  - {name: Base, states: [{name: Walk, clip: walk}]}
  - {name: Aim, mask: [Hips/Spine], weight: 1, states: [{name: Empty}, {name: Aim, clip: aim}]}
)");
    Animator.Advance(0.1f);
    EXPECT_EQ(Arm.Transform().LocalPosition(), vec3(2, 0, 0)); // the empty state overrides nothing
    Animator.Play("Aim", 1);
    Animator.Advance(0.1f);
    EXPECT_EQ(Hips.Transform().LocalPosition(), vec3(2, 0, 0)); // outside the mask
    EXPECT_EQ(Arm.Transform().LocalPosition(), vec3(0, 4, 0));
    EXPECT_NEAR(Arm.Transform().LocalEulerAngles().y, 90, 1e-3f);
    Animator.SetLayerWeight(1, 0.5f);
    Animator.Advance(0.1f);
    // Half of the base (2, 0, 0) and half of the layer's (0, 4, 0).
    EXPECT_NEAR(glm::length(Arm.Transform().LocalPosition() - vec3(1, 2, 0)), 0, 1e-5f);
    // Walk has no rotation track for Arm, so the layer blends from the bone's unrotated rest pose.
    // Blending from the 90 degrees written a frame earlier would have stayed at 90.
    EXPECT_NEAR(Arm.Transform().LocalEulerAngles().y, 45, 1e-3f);
}

TEST_F(CAnimatorTest, ComponentRunsOnTheSchedulerClockAndLibraryLoadsTheShippedRifle)
{
    // The shipped rifle graph.
    auto root = std::filesystem::path(TestSupport::ContentFolder()) / "animation";
    ASSERT_TRUE(std::filesystem::exists(root / "rifle" / "rifle.yaml")) << root;
    CAnimationLibrary library(root.string());
    auto graph = library.Graph("rifle/rifle");
    // Asking twice gives the same graph, and its states share their clips with the library's own
    // lookup.
    EXPECT_EQ(library.Graph("rifle/rifle"), graph);
    EXPECT_EQ(library.Clip("rifle/shoot").get(), graph->Layers()[0].States[2].Clip.get());
    // A path that leads out of the folder and a clip that does not exist both throw, rather than
    // giving null.
    EXPECT_THROW(library.Graph("../secrets"), CContentError);
    EXPECT_THROW(library.Clip("rifle/none"), CContentError);

    CObject& rifle = Scene.CreateObject("Rifle");
    CObject& bolt = rifle.CreateChild("Bolt");
    rifle.CreateChild("Magazine");
    auto& animator = rifle.AddComponent<CAnimator>();
    auto& events = rifle.AddComponent<CEventLog>();
    animator.SetGraph(graph);
    animator.SetBool("ZoomAction", true);
    for (int i = 0; i < 30; ++i)
    {
        // The scheduler moves the clock first, then the scene's updates let the animator use the
        // new time. Thirty such steps are half a second, enough to settle in Aim.
        Scheduler.Step(1.0f / 60.0f);
        Scene.RunUpdates();
    }
    EXPECT_EQ(std::string(animator.CurrentStateInfo(0).Name), "Aim");
    animator.SetTrigger("Shoot");
    float boltTurn = 0;
    for (int i = 0; i < 45; ++i)
    {
        Scheduler.Step(1.0f / 60.0f);
        Scene.RunUpdates();
        // Keeps the largest turn seen over the 45 steps, since the bolt need not still be turned
        // when they end.
        boltTurn = std::max(boltTurn, bolt.Transform().LocalEulerAngles().z);
    }
    EXPECT_NEAR(boltTurn, 70, 1e-2f);
    // Paused game time holds the rifle where it is.
    Scheduler.SetTimeScale(0);
    float held = animator.CurrentStateInfo(0).NormalizedTime;
    for (int i = 0; i < 30; ++i)
    {
        Scheduler.Step(1.0f / 60.0f);
        Scene.RunUpdates();
    }
    // Compared exactly: with the time scale at 0 no time at all may reach the animator.
    EXPECT_EQ(animator.CurrentStateInfo(0).NormalizedTime, held);
    Scheduler.SetTimeScale(1);
    for (int i = 0; i < 60; ++i)
    {
        Scheduler.Step(1.0f / 60.0f);
        Scene.RunUpdates();
    }
    // Each event of the shot appears once and in order, although the pause fell in the middle of
    // the run.
    EXPECT_EQ(events.Names, (std::vector<std::string>{"Shot", "Eject", "End"}));
    EXPECT_EQ(std::string(animator.CurrentStateInfo(0).Name), "Aim");
}

} // namespace

namespace
{

TEST_F(CAnimatorTest, AParameterSetBeforeTheFirstFrameOfANamedGraphIsKept)
{
    auto root = std::filesystem::path(TestSupport::ContentFolder()) / "animation";
    CAnimationLibrary library(root.string());
    // The template gives the graph only by name, unlike the test above, which sets the graph
    // object directly.
    CObject& rifle = CTemplateLoader().Instantiate(
        ParseYaml(
            "name: Rifle\ncomponents: [{type: CAnimator, fields: {controller: rifle/rifle}}]\nchildren: [{name: Bolt}, {name: Magazine}]\n",
            "rifle.yaml"),
        Scene);
    auto& animator = rifle.RequireComponent<CAnimator>();
    // The library that can turn the name into a graph is handed over before the first update runs.
    animator.Inject(&library);
    // Set up as it is made, before the scene has run a frame of it.
    animator.SetBool("ZoomAction", true);
    for (int i = 0; i < 30; ++i)
    {
        Scheduler.Step(1.0f / 60.0f);
        Scene.RunUpdates();
    }
    // Aim is reached only if ZoomAction, set before any update, survived the animator's setup.
    EXPECT_EQ(std::string(animator.CurrentStateInfo(0).Name), "Aim");
}

} // namespace
