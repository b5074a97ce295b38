/*
 * Drives scenes through whole frames and checks what components, tasks and transforms report. Most
 * tests create a scene through the manager, attach components that write to the fixture's log,
 * step the frame loop and compare the log as text. Others read transforms or version counts
 * directly, without running a frame. Since the log is shared, the order of its entries is itself a
 * result, and tests clear it between steps.
 */
#include "platform/scene/Scene.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

/// Writes each callback it receives to a shared log.
class CRecorder final : public CComponent
{
public:
    // The log is held by reference and must outlive the component, which still writes to it while
    // being destroyed. The tag tells several recorders in one log apart.
    explicit CRecorder(std::vector<std::string>& log, std::string tag = "r") : _log(log), _tag(std::move(tag)) {}
    // A task with a guard at its start. The guard lives in the coroutine's frame and therefore
    // logs "clean-up" both when the task runs to its end and when it is cancelled during the wait;
    // "after wait" shows up in the first case alone.
    CTask<> WaitThenLog()
    {
        CScopeGuard guard([this] { Write("clean-up"); });
        co_await Delay(10);
        Write("after wait");
    }

    // Lets a test run code inside the update callback. It may stay empty.
    std::function<void()> OnUpdate;

protected:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void Start() override { Write("start"); }
    void Update() override
    {
        // Logged before the hook runs, so the entry is there even if the hook destroys the object.
        Write("update");
        if (OnUpdate)
        {
            OnUpdate();
        }
    }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const std::string& what) { _log.push_back(_tag + ":" + what); }
    std::vector<std::string>& _log;
    std::string _tag;
};

/// Frame callbacks declared in every way a component may have them: in a base, publicly, or in an override that
/// calls a base which has none of its own.
class CTickingBase : public CComponent
{
public:
    // Takes the log by reference, like the recorder, but its entries carry the object's name, so a
    // test sees which object was called.
    explicit CTickingBase(std::vector<std::string>& log) : Log(log) {}
    std::vector<std::string>& Log;

protected:
    void Update() override { Log.push_back(Object().Name() + ":update"); }
};

// Declares no callback itself; its Update comes from the base. A check that looked only at the
// most derived class would miss it.
class CInheritsTicking final : public CTickingBase
{
public:
    using CTickingBase::CTickingBase;
};

class CPublicLate final : public CComponent
{
public:
    explicit CPublicLate(std::vector<std::string>& log) : _log(log) {}
    // Public here although the other components keep their callbacks protected, so finding a
    // callback must not depend on its access level.
    void LateUpdate() override { _log.push_back(Object().Name() + ":late"); }

private:
    std::vector<std::string>& _log;
};

class CLateOverBase final : public CTickingBase
{
public:
    using CTickingBase::CTickingBase;

protected:
    void LateUpdate() override
    {
        // CTickingBase declares no LateUpdate, so this call reaches the one of CComponent. That
        // must be harmless and must not stop the override from being called in later frames.
        CTickingBase::LateUpdate();
        Log.push_back(Object().Name() + ":late");
    }
};

/// Has no frame callback of its own.
class CQuiet final : public CComponent
{
};

class CSceneTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // Base classes are built before members, so Loop does not exist yet at this point and the base
    // can do no more than bind to it.
    CSceneTest() : CFrameSteps(Loop) {}
    // Declared first and so destroyed last: components that log while the scenes are torn down
    // still find it alive.
    std::vector<std::string> Log;
    CScheduler Scheduler;
    CSceneManager Scenes;
    // Has to follow the scheduler and the scenes it is given, so that it is built after them and
    // destroyed before them.
    CFrameLoop Loop{Scheduler, Scenes};

    int Count(const std::string& entry) const { return static_cast<int>(std::count(Log.begin(), Log.end(), entry)); }
};

} // namespace

TEST_F(CSceneTest, CallbacksComeInOrderAndFollowActivity)
{
    auto& scene = Scenes.Create("Level");
    auto& object = scene.CreateObject("Enemy");
    object.AddComponent<CRecorder>(Log);
    Frame();
    // One frame is enough to take a new component from awake to its first update, and Start comes
    // before that update.
    EXPECT_EQ(Log, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update"}));
    Log.clear();
    object.SetActive(false);
    Frame();
    object.SetActive(true);
    // The frame run while inactive adds no update, and coming back repeats neither awake nor
    // start. Both entries appear without a further frame, so switching activity calls back at
    // once.
    EXPECT_EQ(Log, (std::vector<std::string>{"r:disable", "r:enable"}));
}

// The scene calls only the components with frame callbacks of their own, so each way of having one must be called, in
// the order the components were enabled, and a component switched off and on again must not be called twice.
TEST_F(CSceneTest, EveryComponentWithAFrameCallbackOfItsOwnIsCalledOnceAFrameInOrder)
{
    auto& scene = Scenes.Create("Level");
    auto& a = scene.CreateObject("A");
    a.AddComponent<CQuiet>();
    a.AddComponent<CInheritsTicking>(Log);
    auto& b = scene.CreateObject("B");
    b.AddComponent<CPublicLate>(Log);
    auto& c = scene.CreateObject("C");
    auto& late = c.AddComponent<CLateOverBase>(Log);
    Frame();
    // The two kinds run as separate passes: all updates first, then all late updates, each in the
    // order of enabling. That is why C's update comes before B's late update. The quiet component
    // on A leaves no trace.
    const std::vector<std::string> frame = {"A:update", "C:update", "B:late", "C:late"};
    EXPECT_EQ(Log, frame);
    Log.clear();
    // Off and on again with no frame between, which would leave a double entry if enabling added
    // the component without the earlier one being removed.
    late.SetEnabled(false);
    late.SetEnabled(true);
    b.SetActive(false);
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"A:update", "C:update", "C:late"}));
    Log.clear();
    b.SetActive(true);
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"A:update", "C:update", "C:late", "B:late"})) << "B was enabled again after C";
    Log.clear();
    a.Destroy();
    Frame();
    // Destroying A takes its update out and leaves the order of the others as it was.
    EXPECT_EQ(Log, (std::vector<std::string>{"C:update", "C:late", "B:late"}));
}

TEST_F(CSceneTest, AComponentOnAnInactiveBranchWakesOnlyWhenTheBranchIsActivated)
{
    auto& scene = Scenes.Create("Level");
    auto& parent = scene.CreateObject("Parent");
    // Switched off before the child exists, so the recorder is added to a branch that has not been
    // active with it yet.
    parent.SetActive(false);
    auto& child = parent.CreateChild("Child");
    child.AddComponent<CRecorder>(Log);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own switch is still on; it is the parent that makes it inactive in the
    // hierarchy.
    EXPECT_TRUE(child.ActiveSelf());
    Frame();
    EXPECT_TRUE(Log.empty());
    // The search passes over inactive objects unless told otherwise by the argument, as in the
    // next check.
    EXPECT_EQ(parent.GetComponentInChildren<CRecorder>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<CRecorder>(true), nullptr);
    parent.SetActive(true);
    // Awake and enable happen inside SetActive. Start is missing because no frame has run since.
    EXPECT_EQ(Log, (std::vector<std::string>{"r:awake", "r:enable"}));
}

TEST_F(CSceneTest, AnObjectDestroyedInsideItsOwnCallbackRunsItsCleanUpOnce)
{
    auto& scene = Scenes.Create("Level");
    auto& object = scene.CreateObject("Self-destructing");
    auto& recorder = object.AddComponent<CRecorder>(Log);
    CRef<CRecorder> ref = recorder;
    // The destroy call arrives while the component's own Update is running, and this lambda is
    // stored in that component. Both have to stay in memory until the callback has returned.
    recorder.OnUpdate = [&object] { object.Destroy(); };
    Frame();
    EXPECT_FALSE(ref);
    // Using a reference to something destroyed throws instead of touching freed memory.
    EXPECT_THROW(ref->IsEnabled(), CReferenceError);
    // A second frame would reveal a clean-up that was queued twice or an update sent to the
    // destroyed component.
    Frame();
    EXPECT_EQ(Count("r:destroy"), 1);
    EXPECT_EQ(Count("r:update"), 1);
}

TEST_F(CSceneTest, DestroyingAnObjectInTheMiddleOfAWaitRunsTheTasksCleanUpOnce)
{
    auto& scene = Scenes.Create("Level");
    auto& object = scene.CreateObject("Waiter");
    auto& recorder = object.AddComponent<CRecorder>(Log);
    // The handle is kept so that the task's state can still be asked for after its component is
    // gone.
    auto task = recorder.WaitThenLog();
    Frame();
    object.Destroy();
    // Checked before the next frame: destroying the object cancels the task right away.
    EXPECT_TRUE(task.IsCancelled());
    // Further frames give a resume that was wrongly left scheduled the chance to run and be
    // counted.
    for (int i = 0; i < 5; ++i)
    {
        Frame();
    }
    EXPECT_EQ(Count("r:clean-up"), 1);
    EXPECT_EQ(Count("r:after wait"), 0);
}

TEST_F(CSceneTest, UnloadingASceneDestroysItsObjectsAndTheirTasks)
{
    auto& scene = Scenes.Create("Level");
    auto& root = scene.CreateObject("Root");
    auto& first = root.AddComponent<CRecorder>(Log, "a");
    // A second recorder one level down shows that unloading reaches the whole tree and not just
    // the root objects.
    auto& second = root.CreateChild("Child").AddComponent<CRecorder>(Log, "b");
    auto one = first.WaitThenLog();
    auto two = second.WaitThenLog();
    Frame();
    Scenes.Unload(scene);
    Frame();
    EXPECT_EQ(Count("a:clean-up"), 1);
    EXPECT_EQ(Count("b:clean-up"), 1);
    EXPECT_EQ(Count("a:destroy"), 1);
    EXPECT_EQ(Count("b:destroy"), 1);
    // The name is free again after unloading, and the lookup answers with null instead of
    // throwing.
    EXPECT_EQ(Scenes.Find("Level"), nullptr);
}

TEST_F(CSceneTest, TheActiveSceneIsAnnouncedWhenItChangesOnly)
{
    std::vector<std::string> active;
    // The listener sits in the persistent scene. In Boot or Map it could be destroyed with its
    // scene, and the connection it owns would end before the last announcement.
    auto& listener = Scenes.Persistent().CreateObject("Listener").AddComponent<CRecorder>(Log);
    Scenes.ActiveSceneChanged.Connect(listener, [&](CScene* scene) { active.push_back(scene->Name()); });
    auto& boot = Scenes.Create("Boot");
    // Creating a second scene leaves the active one alone: Boot became active by being the first,
    // and Map has to be set.
    auto& map = Scenes.Create("Map");
    Scenes.SetActiveScene(map);
    // Setting the scene that is already active must stay silent, which is why Map appears once in
    // the list.
    Scenes.SetActiveScene(map);
    // Unloading the active scene falls back to one still loaded, here Boot, and announces it.
    Scenes.Unload(map);
    EXPECT_EQ(active, (std::vector<std::string>{"Boot", "Map", "Boot"}));
    EXPECT_EQ(Scenes.ActiveScene(), &boot);
}

TEST_F(CSceneTest, AnObjectKeptAcrossLoadsSurvivesItsScene)
{
    auto& scene = Scenes.Create("Boot");
    auto& keeper = scene.CreateObject("Framework");
    keeper.AddComponent<CRecorder>(Log);
    // Must come before the unload. It moves the object, with its components, to the persistent
    // scene, where it is found as a root later.
    Scenes.KeepAcrossLoads(keeper);
    Scenes.Unload(scene);
    Frame();
    EXPECT_EQ(Count("r:destroy"), 0);
    // The component is not just alive but still called: the one frame after the unload gave one
    // update.
    EXPECT_EQ(Count("r:update"), 1);
    EXPECT_EQ(Scenes.Persistent().FindRoot("Framework"), &keeper);
}

TEST_F(CSceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    auto& scene = Scenes.Create("Level");
    auto& a = scene.CreateObject("A");
    a.Transform().SetLocalPosition({10, 0, 0});
    a.Transform().SetLocalEulerAngles({0, 90, 0});
    auto& b = scene.CreateObject("B");
    b.Transform().SetLocalPosition({10, 0, 5});
    // With true the world pose is kept, so the local position is recomputed against a parent that
    // is moved and turned.
    b.SetParent(&a, true);
    auto kept = b.Transform().Position();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.z, 5, 1e-4);
    auto& c = scene.CreateObject("C");
    c.Transform().SetLocalPosition({0, 0, 1});
    // With false the local values stay: (0, 0, 1) is now read in A's space, which gives 10 + 1 =
    // 11 on x and 0 on z.
    c.SetParent(&a, false);
    // Rotated 90 degrees about Y, the parent's forward is +X.
    auto moved = c.Transform().Position();
    EXPECT_NEAR(moved.x, 11, 1e-4);
    EXPECT_NEAR(moved.z, 0, 1e-4);
    // B was attached first and has index 0.
    EXPECT_EQ(c.SiblingIndex(), 1u);
    c.SetAsFirstSibling();
    EXPECT_EQ(&a.Child(0), &c);
    // C is a child of A, so this would close a loop in which neither has a root.
    EXPECT_THROW(a.SetParent(&c), std::invalid_argument);
}

TEST_F(CSceneTest, TheWorldMatrixRotationAndScaleFollowEveryChangeAboveThemAndAReparenting)
{
    auto& scene = Scenes.Create("Level");
    auto& root = scene.CreateObject("Root");
    auto& arm = root.CreateChild("Arm");
    auto& hand = arm.CreateChild("Hand");
    auto& other = scene.CreateObject("Other");
    hand.Transform().SetLocalEulerAngles({0, 0, 30});
    hand.Transform().SetLocalScale({1, 2, 1});
    // Works out the hand's pose from the local values along the chain, root first, and compares it
    // with what the transform returns. The result does not rest on cached values, so a cache that
    // missed a change shows up as a difference.
    const auto expectPose = [&](const std::vector<const CObject*>& chain, const char* step)
    {
        quat rotation(1, 0, 0, 0);
        vec3 scale(1);
        for (const CObject* object : chain)
        {
            rotation = rotation * object->Transform().LocalRotation();
            // Scales multiply axis by axis, without regard to the rotations between them;
            // LossyScale is expected to do the same.
            scale *= object->Transform().LocalScale();
        }
        // A quaternion and its negative are the same rotation, so the size of the dot product is
        // compared with 1 instead of the four components.
        EXPECT_GT(std::abs(glm::dot(hand.Transform().Rotation(), rotation)), 1 - 1e-5f) << step;
        EXPECT_LT(glm::length(hand.Transform().LossyScale() - scale), 1e-5f) << step;
        EXPECT_LT(glm::length(hand.Transform().Forward() - rotation * vec3(0, 0, 1)), 1e-5f) << step;
        // Subtracting the position leaves just rotation and scale. Scale is applied before
        // rotation; the other order would give another point, since the scales are uneven.
        const vec3 reach = hand.Transform().TransformPoint(vec3(1, 2, 3)) - hand.Transform().Position();
        EXPECT_LT(glm::length(reach - rotation * (scale * vec3(1, 2, 3))), 1e-4f) << step;
    };
    expectPose({&root, &arm, &hand}, "as built");
    root.Transform().SetLocalEulerAngles({0, 90, 0});
    expectPose({&root, &arm, &hand}, "the root turned");
    // Two changes above with no look in between.
    arm.Transform().SetLocalEulerAngles({90, 0, 0});
    root.Transform().SetLocalScale({3, 3, 3});
    expectPose({&root, &arm, &hand}, "the arm turned and the root grew");
    other.Transform().SetLocalEulerAngles({0, 0, -45});
    other.Transform().SetLocalScale({1, 1, 4});
    // Keeps the local values, so the expected pose follows from the new chain alone.
    hand.SetParent(&other, false);
    expectPose({&other, &hand}, "moved under another parent");
    hand.Transform().SetLocalEulerAngles({0, 0, 60});
    hand.Transform().SetLocalScale({2, 1, 1});
    expectPose({&other, &hand}, "the hand itself turned and grew");
    // The old parent no longer carries it; the new one does.
    root.Transform().SetLocalEulerAngles({0, 45, 0});
    other.Transform().SetLocalEulerAngles({0, 60, 0});
    expectPose({&other, &hand}, "the old and the new parent turned");
}

/// Counts how often its transform told it of a change.
struct SCountingFollower final : ITransformFollower
{
    void OnFollowedChanged() override { ++Told; }
    int Told = 0;
};

TEST_F(CSceneTest, AMoveReachesEveryTransformBelowThatWasLookedAtSinceItsLastChange)
{
    auto& scene = Scenes.Create("Level");
    auto& root = scene.CreateObject("Root");
    auto& arm = root.CreateChild("Arm");
    auto& hand = arm.CreateChild("Hand");
    auto& other = root.CreateChild("Other");
    arm.Transform().SetLocalPosition({1, 0, 0});
    hand.Transform().SetLocalPosition({1, 0, 0});
    SCountingFollower follower;
    // Following counts as a look at the hand, so the first move of the root already has to be
    // reported.
    hand.Transform().AddFollower(follower);

    std::uint64_t seen = hand.Transform().Version();
    root.Transform().SetLocalPosition({0, 5, 0});
    // Told within the setter itself, from two levels up and without a frame.
    EXPECT_EQ(follower.Told, 1);
    // Nobody looked in between: the second change joins the first, on the hand and on everything else below.
    root.Transform().SetLocalPosition({0, 7, 0});
    arm.Transform().SetLocalPosition({2, 0, 0});
    EXPECT_EQ(follower.Told, 1);
    EXPECT_NE(hand.Transform().Version(), seen);
    seen = hand.Transform().Version();
    // Looked at, so the next change above reaches it again, however far up.
    root.Transform().SetLocalPosition({0, 9, 0});
    EXPECT_EQ(follower.Told, 2);
    EXPECT_NE(hand.Transform().Version(), seen);

    // A branch nobody looked at is skipped but stays dirty: its world values follow the latest move.
    std::uint64_t otherSeen = other.Transform().Version();
    root.Transform().SetLocalPosition({0, 1, 0});
    // The root alone looked at: its next move walks down again but stops at the children, unseen since.
    static_cast<void>(root.Transform().Version());
    root.Transform().SetLocalPosition({0, 2, 0});
    EXPECT_NE(other.Transform().Version(), otherSeen);
    EXPECT_NEAR(other.Transform().Position().y, 2, 1e-6);
    // The local offsets add up: 2 from the arm plus 1 from the hand. Both moves made while nobody
    // looked are included.
    EXPECT_NEAR(hand.Transform().Position().x, 3, 1e-6);
    EXPECT_NEAR(hand.Transform().Position().y, 2, 1e-6);

    // Reading world values counts as looking, and so does starting to follow.
    root.Transform().SetLocalPosition({0, 3, 0});
    EXPECT_NEAR(hand.Transform().Position().y, 3, 1e-6);
    root.Transform().SetLocalPosition({0, 4, 0});
    EXPECT_NEAR(hand.Transform().Position().y, 4, 1e-6);
    SCountingFollower late;
    other.Transform().AddFollower(late);
    root.Transform().SetLocalPosition({0, 6, 0});
    EXPECT_EQ(late.Told, 1);

    // A child made under a branch nobody looked at hears of the next move once it is looked at.
    root.Transform().SetLocalPosition({0, 8, 0});
    auto& finger = hand.CreateChild("Finger");
    SCountingFollower fingerFollower;
    finger.Transform().AddFollower(fingerFollower);
    root.Transform().SetLocalPosition({0, 10, 0});
    EXPECT_EQ(fingerFollower.Told, 1);
    EXPECT_NEAR(finger.Transform().Position().y, 10, 1e-6);
    // The followers are locals while the transforms belong to the fixture's scene, which lives
    // longer. Left attached, they would be pointers to dead objects when the scene is torn down.
    hand.Transform().RemoveFollower(follower);
    other.Transform().RemoveFollower(late);
    finger.Transform().RemoveFollower(fingerFollower);
}

TEST_F(CSceneTest, AChangeOfShapeMovesTheCountsOfItsObjectAndItsAncestorsOnly)
{
    auto& scene = Scenes.Create("Level");
    auto& root = scene.CreateObject("Root");
    auto& branch = root.CreateChild("Branch");
    auto& leaf = branch.CreateChild("Leaf");
    auto& other = scene.CreateObject("Other");
    auto& otherChild = other.CreateChild("OtherChild");
    struct SCounts
    {
        // Tree counts cover an object and everything below it; parts counts cover the object's own
        // components and activity.
        std::uint64_t RootTree, RootParts, BranchTree, BranchParts, LeafParts, OtherTree;
    };
    auto counts = [&]
    {
        return SCounts{root.HierarchyVersion(), root.PartsVersion(), branch.HierarchyVersion(),
                       branch.PartsVersion(),   leaf.PartsVersion(), other.HierarchyVersion()};
    };
    struct SChange
    {
        const char* What;
        std::function<void()> Apply;
        // Which counts are expected to move, in the order root tree, branch tree, branch parts,
        // leaf parts, other tree.
        bool Root, Branch, BranchOwn, Leaf, Other;
    };
    // The rows build on one another and must run in this order. The second needs the component
    // added by the first, and after "moved away" the leaf hangs under the other tree, so later
    // changes there no longer touch the root. Destroying its new parent takes the leaf along,
    // hence the leaf's count moves too.
    std::vector<SChange> changes = {
        {"a component added below", [&] { leaf.AddComponent<CRecorder>(Log); }, true, true, false, true, false},
        {"a component switched off", [&] { leaf.GetComponent<CRecorder>()->SetEnabled(false); }, true, true, false, true, false},
        {"a component on the branch", [&] { branch.AddComponent<CRecorder>(Log); }, true, true, true, false, false},
        {"a child made", [&] { leaf.CreateChild("New"); }, true, true, false, false, false},
        {"switched off", [&] { leaf.SetActive(false); }, true, true, false, true, false},
        {"moved among siblings", [&] { branch.CreateChild("Sibling").SetAsFirstSibling(); }, true, true, false, false, false},
        {"moved away", [&] { leaf.SetParent(&otherChild); }, true, true, false, true, true},
        {"another tree", [&] { otherChild.AddComponent<CRecorder>(Log); }, false, false, false, false, true},
        {"destroyed", [&] { otherChild.Destroy(); }, false, false, false, true, true},
    };
    for (const auto& change : changes)
    {
        SCounts before = counts();
        change.Apply();
        SCounts after = counts();
        // Asks just whether a count moved, not by how much, so a change may raise it in several
        // steps.
        EXPECT_EQ(after.RootTree != before.RootTree, change.Root) << change.What;
        // No row touches the root's own components, so this count stays put even when its tree
        // count moves.
        EXPECT_EQ(after.RootParts != before.RootParts, false) << change.What;
        EXPECT_EQ(after.BranchTree != before.BranchTree, change.Branch) << change.What;
        EXPECT_EQ(after.BranchParts != before.BranchParts, change.BranchOwn) << change.What;
        EXPECT_EQ(after.LeafParts != before.LeafParts, change.Leaf) << change.What;
        EXPECT_EQ(after.OtherTree != before.OtherTree, change.Other) << change.What;
    }
}

TEST_F(CSceneTest, EulerAnglesRoundTripInZXYOrder)
{
    // The x angles stay within 90 degrees of level, 350 being the same as -10, because beyond that
    // another set of angles describes the same rotation. 350 also has to come back as 350 and not
    // as -10.
    for (vec3 angles : {vec3(30, 45, 60), vec3(0, 270, 0), vec3(350, 10, 5), vec3(0, 0, 0)})
    {
        vec3 back = QuatToEuler(EulerToQuat(angles));
        EXPECT_NEAR(back.x, angles.x, 1e-2);
        EXPECT_NEAR(back.y, angles.y, 1e-2);
        EXPECT_NEAR(back.z, angles.z, 1e-2);
    }
    // Z is applied first: roll the right axis up, then yaw it.
    vec3 right = EulerToQuat({0, 90, 90}) * vec3(1, 0, 0);
    // The roll takes (1, 0, 0) to (0, 1, 0), and the yaw about Y leaves that alone, so y is 1. Yaw
    // first would give (0, 0, -1), which the roll does not change, and y would be 0.
    EXPECT_NEAR(right.y, 1, 1e-5);
}

TEST_F(CSceneTest, FindsComponentsByInterfaceOnAncestorsAndDescendants)
{
    auto& scene = Scenes.Create("Level");
    auto& root = scene.CreateObject("Root");
    auto& leaf = root.CreateChild("Body").CreateChild("Head");
    leaf.AddComponent<CRecorder>(Log);
    // The path starts with the root's own name and uses a slash for each step down.
    EXPECT_EQ(scene.Find("Root/Body/Head"), &leaf);
    // Searching for the base class finds the recorder two levels down, so the type asked for need
    // not be the exact one.
    EXPECT_NE(root.GetComponentInChildren<CComponent>(), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<CRecorder>().size(), 1u);
    root.AddComponent<CRecorder>(Log, "root");
    // The upward search begins at the object itself: the leaf's own recorder wins over the one
    // just added to the root.
    EXPECT_EQ(leaf.GetComponentInParent<CRecorder>(), leaf.GetComponent<CRecorder>());
    // The type asked for is not a component here, yet the lookup compiles and finds nothing. The
    // requiring form then throws where the Get forms return null.
    EXPECT_THROW(root.RequireComponent<CFrameLoop>(), CReferenceError);
}
