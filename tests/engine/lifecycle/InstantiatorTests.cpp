/*
 * Checks copies made from templates and assets while the framework is already running. A copy is
 * injected through the level's container or its own object context, then constructed and
 * initialized at once, or queued if a drain is under way. The container that serves it also
 * decides whether it is recorded for tear-down, and so whether destroying it calls back. The
 * fixture keeps one enemy template and one fake bundle store for all these paths.
 */
#include "platform/content/Template.h"
#include "engine/lifecycle/contexts/ObjectContext.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "support/FakeBundles.h"
#include "LifecycleFixture.h"

namespace LifecycleTests
{

REGISTER_COMPONENT(CProbe);
REGISTER_COMPONENT(CJournalInstaller);

/// A probe whose construction fails, to break the injection of a tree in the middle.
class CBrokenProbe final : public CProbe
{
public:
    // The tag is an authored field, so the copy carries it and the logged message names the probe
    // that failed.
    void Construct() override { throw std::runtime_error("broken " + Tag); }
};
REGISTER_COMPONENT(CBrokenProbe);

/// What only an object context's own container binds.
struct SObjectContextMarker
{
};

class CMarkerInstaller final : public CBaseDiInstaller
{
public:
    void InstallBindings() override { Container().Bind<SObjectContextMarker>().AsSingle(); }
};
REGISTER_COMPONENT(CMarkerInstaller);

/// A probe that can only be injected by a container that binds the marker.
class CMarkedProbe final : public CProbe
{
public:
    // The unused marker parameter makes injection depend on that binding. This Inject hides the
    // one of CProbe, so the journal is passed on by hand.
    void Inject(CJournalService& service, SObjectContextMarker&) { SetJournal(service); }
};
REGISTER_COMPONENT(CMarkedProbe);

/// A configuration asset that is also a framework component.
class CTuningAsset final : public IConstructable, public IInitializable, public ITickable
{
public:
    // The steps below write through this pointer unchecked, so injection has to come before
    // Construct.
    void Inject(CJournalService& service) { Journal = service.Journal; }
    void Construct() override { Journal->Write(Name + ":construct"); }
    void Initialize() override { Journal->Write(Name + ":initialize"); }
    void Tick() override { Journal->Write(Name + ":tick"); }
    std::string Name = "tuning";
    SJournal* Journal = nullptr;
};

/// A started framework, a level with its scene context, and an enemy template with a gun child.
class CInstantiatorTest : public CLifecycleTest
{
protected:
    COrvaneFramework* Framework = nullptr;
    CScene* Level = nullptr;
    TestSupport::CFakeBundles Bundles;
    CObject* Enemy = nullptr;

    void SetUp() override
    {
        // The contexts and the level exist before the framework starts, so its first frame sets up
        // the level container that later copies are injected from.
        MakeProjectContext();
        Level = &MakeScene("Level", true);
        Framework = &StartFramework();
        Enemy = &AddTemplate("Enemy");
        AddProbe(*Enemy, "enemy");
        AddProbe(Enemy->CreateChild("Gun"), "gun");
        Journal.Lines.clear();
    }

    /// A built-in template that the bundles serve by its name.
    CObject& AddTemplate(const std::string& name)
    {
        auto& original = Engine.Resources.AddTemplate(name);
        Bundles.Add(name, original);
        return original;
    }
    CContainer& LevelContainer() const { return Level->FindRoot("SceneContext")->RequireComponent<CSceneContext>().Container(); }
    // Usable only after SetUp, as it dereferences Framework and, through LevelContainer, Level.
    COrvaneInstantiator MakeInstantiator() { return COrvaneInstantiator(*Framework, Bundles, LevelContainer()); }
};

TEST_F(CInstantiatorTest, ACopyMadeBetweenPassesIsInitializedBeforeInstantiateReturnsAndTheDestroyerUndoesItLastFirst)
{
    auto instantiator = MakeInstantiator();
    COrvaneDestroyer destroyer(*Framework, LevelContainer());
    // Without a parent the copy lands in Level, the scene of the container given to the
    // instantiator.
    auto& copy = instantiator.Instantiate(*Enemy, nullptr);
    EXPECT_EQ(&copy.Scene(), Level);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"enemy:construct", "gun:construct", "enemy:initialize", "gun:initialize"}));
    EXPECT_EQ(Framework->ReferencedComponents().CountFor("Level"), 2u);
    Frame();
    Journal.Lines.clear();
    // Goes backwards through the copy, gun before enemy, whereas unloading a scene calls back in
    // registration order.
    destroyer.Destroy(copy);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"gun:destroy", "enemy:destroy"}));
    EXPECT_FALSE(copy.IsAlive());
    Frame();
    EXPECT_EQ(Journal.Lines.size(), 2u);
    EXPECT_EQ(Framework->ReferencedComponents().CountFor("Level"), 0u);
}

TEST_F(CInstantiatorTest, ACopyMadeDuringADrainJoinsItAfterTheSortedBatch)
{
    auto instantiator = MakeInstantiator();
    auto& next = MakeScene("Next", true);
    auto& spawner = AddProbe(next.CreateObject("Spawner"), "spawner");
    AddProbe(next.CreateObject("Other"), "other");
    // The copy is made while the batch of Next is running, so enemy and gun line up behind other
    // instead of being initialized inside Instantiate.
    spawner.OnInitialize = [&] { instantiator.Instantiate(*Enemy, &next.CreateObject("Holder")); };
    Engine.Scenes.MarkLoaded(next);
    auto initialized = Journal.Lines;
    std::erase_if(initialized, [](const std::string& line) { return !line.ends_with(":initialize"); });
    EXPECT_EQ(initialized, (std::vector<std::string>{"spawner:initialize", "other:initialize", "enemy:initialize", "gun:initialize"}));
}

// The marker is bound by the copy's own context, so a constructed turret proves that this
// container injected it. Nothing is counted under Level, and so the destroyer writes no
// turret:destroy. The tick count stays at 1, from the single frame before the destruction.
TEST_F(CInstantiatorTest, AnObjectContextServesItsCopyWhichIsNotRegisteredForTearDownYetStopsTickingOnceDestroyed)
{
    auto instantiator = MakeInstantiator();
    COrvaneDestroyer destroyer(*Framework, LevelContainer());
    auto& withContext = AddTemplate("Turret");
    withContext.AddComponent<CObjectContext>();
    withContext.AddComponent<CMarkerInstaller>();
    AddProbe<CMarkedProbe>(withContext, "turret");
    auto& copy = instantiator.Instantiate(withContext, nullptr);
    auto& context = copy.RequireComponent<CObjectContext>();
    EXPECT_EQ(context.Container().Parent(), &LevelContainer());
    EXPECT_EQ(context.Container().SceneName(), "");
    EXPECT_EQ(Journal.Starting("turret:"), (std::vector<std::string>{"turret:construct", "turret:initialize"}));
    EXPECT_EQ(Framework->ReferencedComponents().CountFor("Level"), 0u);
    Frame();
    destroyer.Destroy(copy);
    Frame();
    Frame();
    EXPECT_EQ(Journal.Count("turret:tick"), 1);
    EXPECT_EQ(Journal.Count("turret:destroy"), 0);
}

TEST_F(CInstantiatorTest, ACopiedAssetIsInjectedAndProcessedAtOnceAndLeavesTheTickListWithItsLastOwner)
{
    auto instantiator = MakeInstantiator();
    // Injected already, by a container the framework does not watch: its copy must still be injected.
    CTuningAsset original;
    CJournalService service{&Journal};
    CContainer unwatched;
    unwatched.Bind<CJournalService>().FromInstance(service);
    unwatched.Inject(original);
    // Clears what the first injection set. A copy that was not injected again would have no
    // journal to write to in Construct.
    original.Journal = nullptr;
    original.Name = "copy";
    auto copy = instantiator.Instantiate(original);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"copy:construct", "copy:initialize"}));
    Frame();
    // The framework does not keep the asset alive: once this owner lets go, the next frame no
    // longer ticks it and its entry is gone from the list.
    copy.reset();
    Frame();
    EXPECT_EQ(Journal.Count("copy:tick"), 1);
    EXPECT_EQ(Framework->TickableManager().Count(), 0u);
}

TEST_F(CInstantiatorTest, ALinkedTemplateIsCopiedUnderItsParentAndAnInjectionErrorStopsOnlyTheRestOfItsTree)
{
    auto instantiator = MakeInstantiator();
    auto& parent = Level->CreateObject("Parent");
    // Despite the variable's name, this is the probe on the root of the copy, tagged enemy, not
    // the one on its Gun child.
    auto& gun = instantiator.Instantiate<CProbe>(CBundleLink(7, "Enemy"), &parent, EBundleCacheType::TemporaryCache);
    EXPECT_EQ(gun.Tag, "enemy");
    EXPECT_EQ(gun.Object().Parent(), &parent);
    EXPECT_EQ(&gun.Object().RequireComponent<CProbe>(), &gun);
    // A link that cannot be found throws to the caller, unlike an injection error, which is logged
    // while the copy is still returned.
    EXPECT_THROW(instantiator.Instantiate<CProbe>(CBundleLink(7, "Missing"), nullptr, EBundleCacheType::None), std::runtime_error);

    auto& broken = AddTemplate("Broken");
    AddProbe<CBrokenProbe>(broken, "first");
    AddProbe(broken.CreateChild("Later"), "later");
    Journal.Lines.clear();
    // The first probe throws in Construct, so the child probe after it gets no step at all and the
    // journal stays empty, but the copy itself remains alive.
    auto& copy = instantiator.Instantiate(broken, nullptr);
    EXPECT_TRUE(copy.IsAlive());
    EXPECT_EQ(Journal.Lines.size(), 0u);
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("broken first"), std::string::npos);
    // The expected error is taken out, or TearDown would fail the test on it.
    Errors.Clear();
}

} // namespace LifecycleTests
