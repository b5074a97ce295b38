/*
 * Runs the framework inside the fixture's small application and checks which lines reach the
 * shared journal, and in what order. The usual path is to build the project context and the
 * scenes, attach tagged probes, let StartFramework run the first frame, then act on the scene and
 * compare lines or counts. That first frame already constructs, initializes and ticks, so a probe
 * may have one tick behind it before the test acts. The last part binds a service in the scene
 * itself, to check that it is still there while components clean up.
 */
#include "platform/content/Template.h"
#include "LifecycleFixture.h"

namespace LifecycleTests
{

/// A probe whose class the stored script order puts first.
class CEarlyProbe final : public CProbe
{
};
REGISTER_COMPONENT(CEarlyProbe);

// EnsureExistence works before a frame has run, but the binding in the project container is looked
// up only after one. The framework sits in the persistent scene, so unloading Boot leaves it
// alive.
TEST_F(CLifecycleTest, OneFrameworkExistsSurvivesSceneLoadsAndIsBoundInTheProjectContainer)
{
    auto& project = MakeProjectContext();
    auto& boot = MakeScene("Boot", false);
    auto& framework = COrvaneFrameworkInvoker::EnsureExistence();
    EXPECT_EQ(&COrvaneFrameworkInvoker::EnsureExistence(), &framework);
    EXPECT_EQ(framework.Object().Name(), "ProjectOrvaneFramework");
    EXPECT_EQ(&framework.Scene(), &Engine.Scenes.Persistent());
    Frame();
    EXPECT_EQ(&project.Container().Resolve<COrvaneFramework>(), &framework);
    Engine.Scenes.Unload(boot);
    Frame();
    EXPECT_TRUE(framework.IsAlive());
    EXPECT_EQ(&COrvaneFrameworkInvoker::EnsureExistence(), &framework);
}

// Construct runs parent first (a, then a.child), while initialize and tick run child first
// (a.child, then a). No initialize line appears until c, the last probe, has been constructed.
TEST_F(CLifecycleTest, ChildrenAreConstructedAndQueuedBeforeTheirParentAndABatchInitializesAfterEveryConstruct)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& a = scene.CreateObject("A");
    AddProbe<CParentProbe>(a, "a").Child.Tag = "a.child";
    AddProbe(a.CreateChild("B"), "b");
    auto& c = scene.CreateObject("C");
    // An inactive object is not skipped: c is constructed, initialized and ticked like the others.
    c.SetActive(false);
    AddProbe(c, "c");
    auto& framework = StartFramework();
    EXPECT_EQ(Journal.Lines,
              (std::vector<std::string>{"a:construct", "a.child:construct", "b:construct", "c:construct", "a.child:initialize",
                                        "a:initialize", "b:initialize", "c:initialize", "a.child:tick", "a:tick", "b:tick", "c:tick"}));
    // The plain child is a tickable, so it is registered for tear-down as well.
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Level"), 4u);
}

// The project container injects p, and p is not counted under Menu. The destroy callback comes
// from the framework's records for a scene, not from the object's own end, so the unload writes no
// destroy line. p still leaves the tick list and stays at the one tick of the start frame.
TEST_F(CLifecycleTest, ASceneWithoutContextIsServedByTheProjectContainerAndItsDestroyedTickablesStopTicking)
{
    MakeProjectContext();
    auto& scene = MakeScene("Menu", false);
    AddProbe(scene.CreateObject("P"), "p");
    auto& framework = StartFramework();
    EXPECT_EQ(Journal.Count("p:initialize"), 1);
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Menu"), 0u);
    Engine.Scenes.Unload(scene);
    Frame();
    Frame();
    EXPECT_EQ(Journal.Count("p:tick"), 1);
    EXPECT_EQ(Journal.Count("p:destroy"), 0);
    EXPECT_EQ(framework.TickableManager().Count(), 0u);
}

TEST_F(CLifecycleTest, BetweenPassesAnInjectedComponentIsInitializedBeforeTheInjectionReturns)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& framework = StartFramework();
    // AddProbe alone leaves the component uninjected; the Inject call below is what constructs and
    // initializes it, with no Frame in between.
    auto& late = AddProbe(scene.CreateObject("Late"), "late");
    auto& container = scene.FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
    container.Inject(late);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"late:construct", "late:initialize"}));
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Level"), 1u);
    // No object is injected twice, so the framework never constructs or initializes it again.
    container.Inject(late);
    EXPECT_EQ(Journal.Lines.size(), 2u);
    // A plain object that code made itself goes through the same steps, with the container's scene name.
    CPlainChild plain;
    plain.Tag = "plain";
    // Set by hand because plain does not pass through Inject, and its Construct writes through
    // this pointer unchecked.
    plain.Journal = &Journal;
    framework.TryProcessOrvaneComponent(plain, container);
    EXPECT_EQ(Journal.Starting("plain:"), (std::vector<std::string>{"plain:construct", "plain:initialize"}));
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Level"), 2u);
    // plain is a local that ends before the fixture's Engine does, so the framework has to give up
    // its Level entries while plain still exists.
    framework.RemoveSceneObjectReferences(late.Object(), "Level");
    framework.DestroyScene("Level");
}

TEST_F(CLifecycleTest, ComponentsInjectedDuringADrainInitializeAfterTheBatchInTheSameDrain)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& a = AddProbe(scene.CreateObject("A"), "a");
    AddProbe(scene.CreateObject("B"), "b");
    // The hook runs inside a's Initialize, when b is already waiting in the batch. n is therefore
    // placed behind b, not between a and b.
    a.OnInitialize = [&]
    {
        auto& spawned = AddProbe(scene.CreateObject("N"), "n");
        scene.FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container().Inject(spawned);
    };
    StartFramework();
    EXPECT_EQ(Journal.Count("n:construct"), 1);
    auto initialized = std::vector<std::string>{};
    for (const auto& line : Journal.Lines)
    {
        if (line.ends_with(":initialize"))
        {
            initialized.push_back(line);
        }
    }
    EXPECT_EQ(initialized, (std::vector<std::string>{"a:initialize", "b:initialize", "n:initialize"}));
}

TEST_F(CLifecycleTest, TheStoredFrameworkBringsItsScriptOrderAndEqualOrdersKeepArrivalOrder)
{
    // The template must be stored before StartFramework, because the framework is made from the
    // template of this name and takes over its script order.
    auto& stored = Engine.Resources.AddTemplate("ProjectOrvaneFramework");
    // The order is keyed by the class name as text, so renaming CEarlyProbe means changing this
    // string too. With -10, early moves ahead of first although it was added after it; first and
    // second have no stored order and keep their places.
    stored.AddComponent<COrvaneFramework>().InitializableManager().ScriptExecutionOrder().AddAuthored("CEarlyProbe", -10);
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    AddProbe(scene.CreateObject("First"), "first");
    AddProbe<CEarlyProbe>(scene.CreateObject("Early"), "early");
    AddProbe(scene.CreateObject("Second"), "second");
    auto& framework = StartFramework();
    EXPECT_NE(&framework.Object(), &stored);
    auto initialized = Journal.Starting("");
    std::erase_if(initialized, [](const std::string& line) { return !line.ends_with(":initialize"); });
    EXPECT_EQ(initialized, (std::vector<std::string>{"early:initialize", "first:initialize", "second:initialize"}));
}

// The tick list starts as a, b. In the first frame a's tick appends n, and the loop still reaches
// it at index 2. In the second frame a takes itself out at index 0, b slides into index 0, and the
// loop goes on to index 1, which is n. The third frame ticks b and n again.
TEST_F(CLifecycleTest, ATickableAddedDuringATickIsTickedInThatFrameAndOneRemovedSkipsTheNextEntryOnce)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& a = AddProbe(scene.CreateObject("A"), "a");
    AddProbe(scene.CreateObject("B"), "b");
    auto& framework = StartFramework();
    Journal.Lines.clear();
    auto& container = scene.FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container();
    bool spawned = false;
    // Set after StartFramework, whose frame already ticks a once; set earlier, the hook would
    // spawn n in that frame.
    a.OnTick = [&]
    {
        if (!spawned)
        {
            spawned = true;
            container.Inject(AddProbe(scene.CreateObject("N"), "n"));
        }
        else
        {
            // Taken out at the current index, so the entry after it waits for the next frame.
            framework.RemoveSceneObjectReferences(a.Object(), "Level");
            a.Object().Destroy();
        }
    };
    Frame();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"a:tick", "n:construct", "n:initialize", "b:tick", "n:tick"}));
    Journal.Lines.clear();
    Frame();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"a:tick", "a:destroy", "n:tick"}));
    Journal.Lines.clear();
    Frame();
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"b:tick", "n:tick"}));
}

TEST_F(CLifecycleTest, UnloadingASceneUnticksEachComponentBeforeItsDestroyCallbackInRegistrationOrder)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& a = AddProbe(scene.CreateObject("A"), "a");
    auto& b = AddProbe(scene.CreateObject("B"), "b");
    auto& framework = StartFramework();
    // Holds the tick count seen inside each destroy callback. Starting from two entries, 1 then 0
    // means that a probe is taken out just before its own callback. Callbacks before removal would
    // give 2 and 1, and removing both first would give 0 and 0.
    std::vector<std::size_t> ticking;
    a.OnDestroyed = [&] { ticking.push_back(framework.TickableManager().Count()); };
    b.OnDestroyed = [&] { ticking.push_back(framework.TickableManager().Count()); };
    Journal.Lines.clear();
    Engine.Scenes.Unload(scene);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"a:destroy", "b:destroy"}));
    EXPECT_EQ(ticking, (std::vector<std::size_t>{1, 0}));
    // The unload has used up the records of Level, so tearing down again, by name or for all
    // scenes, calls nobody a second time.
    framework.DestroyScene("Level");
    framework.DestroyAllScenes();
    EXPECT_EQ(Journal.Count("a:destroy"), 1);
    EXPECT_EQ(framework.ReferencedComponents().CountFor("Level"), 0u);
}

/// A probe that starts a long wait when it initializes, with a clean-up that must run exactly once.
class CWaitingProbe final : public CProbe
{
public:
    void Initialize() override
    {
        // The base version runs first, so the initialize line is written before the wait starts.
        CProbe::Initialize();
        Wait().Forget();
    }

private:
    CTask<> Wait()
    {
        // The guard lives in the coroutine's frame, so it runs when the body ends and also when
        // the suspended task is destroyed. It writes through this, so the probe's tag and journal
        // pointer must still exist at that moment.
        CScopeGuard cleanUp([this] { Write("clean-up"); });
        co_await Delay(100);
        Write("resumed");
    }
};

TEST_F(CLifecycleTest, ObjectsDestroyedInTheirOwnCallbackMidWaitOrWithTheirSceneRunTheirCleanUpOnce)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    auto& selfDestroying = AddProbe(scene.CreateObject("Self"), "self");
    AddProbe<CWaitingProbe>(scene.CreateObject("Waiting"), "waiting");
    auto& withScene = AddProbe<CWaitingProbe>(scene.CreateObject("WithScene"), "with-scene");
    // Destroying the object again from its own callback must not start a second round. The tick
    // hook below calls Destroy once more after the references are removed, and the journal still
    // shows a single self:destroy.
    selfDestroying.OnDestroyed = [&] { selfDestroying.Object().Destroy(); };
    selfDestroying.OnTick = [&]
    {
        COrvaneFrameworkInvoker::EnsureExistence().RemoveSceneObjectReferences(selfDestroying.Object(), "Level");
        selfDestroying.Object().Destroy();
    };
    withScene.OnDestroyed = [&] { withScene.Object().Destroy(); };
    StartFramework();
    // Destroying the object directly ends its wait and runs the clean-up, but writes no
    // waiting:destroy, because OnObjectDestroy is called by the framework.
    scene.FindRoot("Waiting")->Destroy();
    Frame();
    // self leaves the tick list during the start frame, which changes the entries that frame
    // reaches, so the comparison after the unload starts from the count read here.
    int ticksBeforeUnload = Journal.Count("with-scene:tick");
    Engine.Scenes.Unload(scene);
    for (int i = 0; i < 3; ++i)
    {
        Frame();
    }
    EXPECT_EQ(Journal.Count("self:tick"), 1);
    EXPECT_EQ(Journal.Count("self:destroy"), 1);
    EXPECT_EQ(Journal.Count("with-scene:tick"), ticksBeforeUnload);
    EXPECT_EQ(Journal.Count("with-scene:destroy"), 1);
    EXPECT_EQ(Journal.Count("waiting:clean-up"), 1);
    EXPECT_EQ(Journal.Count("with-scene:clean-up"), 1);
    EXPECT_EQ(Journal.Count("waiting:destroy"), 0);
    EXPECT_EQ(Journal.Starting("waiting:resumed").size() + Journal.Starting("with-scene:resumed").size(), 0u);
}

/// A probe whose construction fails.
class CFailingProbe final : public CProbe
{
public:
    // Throws before anything is written, so this probe leaves no construct line and is recognized
    // by its tag in the logged message.
    void Construct() override { throw std::runtime_error("cannot build the " + Tag); }
};

// The exception ends the work on Broken, so the probe after the failing one is not even
// constructed, while Next goes through its whole pass.
TEST_F(CLifecycleTest, ASceneThatThrowsIsLoggedAsReadableAndLeavesTheRestUndoneWhileTheNextSceneStillRuns)
{
    MakeProjectContext();
    auto& broken = MakeScene("Broken", true);
    AddProbe<CFailingProbe>(broken.CreateObject("Fails"), "turret");
    AddProbe(broken.CreateObject("After"), "after");
    auto& next = MakeScene("Next", true);
    AddProbe(next.CreateObject("Fine"), "fine");
    StartFramework();
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("cannot build the turret"), std::string::npos) << Errors.Lines()[0];
    // TearDown fails the test for any logged line that is left, so the expected error is removed
    // once it has been checked.
    Errors.Clear();
    EXPECT_EQ(Journal.Starting("after:").size(), 0u);
    EXPECT_EQ(Journal.Count("fine:initialize"), 1);
}

TEST_F(CLifecycleTest, ScenesLoadedLaterAreInitializedWhenTheyAreAnnounced)
{
    MakeProjectContext();
    StartFramework();
    auto& scene = MakeScene("Later", true);
    AddProbe(scene.CreateObject("P"), "p");
    EXPECT_EQ(Journal.Lines.size(), 0u);
    // Creating and filling the scene changes nothing for a running framework. This call does the
    // whole pass before it returns, and no tick line follows because no frame has run.
    Engine.Scenes.MarkLoaded(scene);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"p:construct", "p:initialize"}));
}

} // namespace LifecycleTests

namespace LifecycleTests
{

/// A scene service that components tell when they go.
class CRoster final : public CLifetimeOwner
{
public:
    void Leave(const std::string& who) { Left.push_back(who); }
    std::vector<std::string> Left;
};

class CRosterInstaller final : public CBaseDiInstaller
{
public:
    void InstallBindings() override { Container().Bind<CRoster>().AsSingle(); }
};

/// A component that uses its scene's service in its own clean-up.
class CRosterMember final : public CProbe
{
public:
    // Declaring Inject here hides the version of CProbe, so the journal has to be passed on
    // through SetJournal; without it, Write would throw.
    void Inject(CJournalService& service, CRoster& roster)
    {
        SetJournal(service);
        _roster = &roster;
    }
    // Points at a vector of the test, which can still be read when the roster is gone. It must be
    // set before the component ends, since OnDestroy writes through it unchecked.
    std::vector<std::string>* Record = nullptr;

protected:
    void OnDestroy() override
    {
        _roster->Leave(Tag);
        *Record = _roster->Left;
    }

private:
    CRoster* _roster = nullptr;
};

TEST_F(CLifecycleTest, ASceneContainerOutlivesTheCleanUpOfEveryObjectOfItsScene)
{
    MakeProjectContext();
    auto& scene = MakeScene("Level", true);
    // Added before the framework starts, so that CRoster is bound by the time the member asks for
    // it.
    scene.FindRoot("SceneContext")->AddComponent<CRosterInstaller>();
    std::vector<std::string> left;
    AddProbe<CRosterMember>(scene.CreateObject("Member"), "member").Record = &left;
    StartFramework();
    // The member holds the roster by raw pointer, so a container that went first would leave that
    // pointer dangling in OnDestroy.
    Engine.Scenes.Unload(scene);
    Frame();
    EXPECT_EQ(left, std::vector<std::string>{"member"});
}

} // namespace LifecycleTests
