/*
 * Binds small clock, reporter and cycle classes in containers and checks which instance each
 * request gets, when it is built and when it ends. Objects are built through their constructors
 * first, and their Inject methods run afterwards. A request goes to the container asked and then
 * to its parent, but an object's own dependencies come from the container that binds it. CReporter
 * keeps static state that the tests share, so a test that builds one first points Log at a list
 * that outlives the container.
 */
#include "platform/di/Container.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{

struct IClock
{
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

struct IReset
{
    virtual ~IReset() = default;
    virtual void Reset() = 0;
};

// With two interface bases, the IReset part lies at another address than the CClock itself, so
// instances have to be compared after a cast.
class CClock final : public IClock, public IReset
{
public:
    int Now() const override { return _now; }
    void Reset() override { _now = 0; }
    int _now = 42;
};

class CReporter final : public CLifetimeOwner, public CInjectable
{
public:
    explicit CReporter(IClock& clock) : Clock(clock) { ++Built; }
    // Writes through Log without a check, so Log must point at a living list whenever a reporter
    // is destroyed.
    ~CReporter() override { Log->push_back("reporter freed"); }
    IClock& Clock;
    static inline int Built = 0;
    static inline std::vector<std::string>* Log = nullptr;
};

class CInjectedClock final
{
public:
    void Inject(IClock& clock) { Clock = &clock; }
    IClock* Clock = nullptr;
};

class CCycleA;
class CCycleB final
{
public:
    // Taking A here and not in the constructor is what breaks the cycle, because CCycleA can only
    // be constructed once a CCycleB exists.
    void Inject(CCycleA& a) { A = &a; }
    CCycleA* A = nullptr;
};
class CCycleA final
{
public:
    explicit CCycleA(CCycleB& b) : B(b) {}
    CCycleB& B;
};

class COptional final
{
public:
    // The parameter types choose the lookup: a pointer may stay null when nothing is bound, and a
    // vector collects all bindings of the contract. A reference, as in the other classes, is
    // required.
    void Inject(IReset* reset, std::vector<IClock*> clocks)
    {
        Reset = reset;
        Clocks = std::move(clocks);
    }
    IReset* Reset = nullptr;
    std::vector<IClock*> Clocks;
};

class CNeedsMissing final
{
public:
    explicit CNeedsMissing(IReset& reset) : Reset(reset) {}
    IReset& Reset;
};

class CWantsNeedsMissing final
{
public:
    explicit CWantsNeedsMissing(CNeedsMissing& inner) : Inner(inner) {}
    CNeedsMissing& Inner;
};

} // namespace

TEST(CContainerTest, SeveralContractsShareOneInstanceAndDependenciesAreDeduced)
{
    // Declared before the container, so it is destroyed after it and the reporter's destructor can
    // still write to it.
    std::vector<std::string> log;
    CReporter::Log = &log;
    CContainer container;
    container.Bind<IClock, IReset, CClock>().To<CClock>().AsSingle();
    // No target or arguments are named: the container builds CReporter itself and finds from the
    // constructor that it needs an IClock.
    container.Bind<CReporter>().AsSingle();
    auto& reporter = container.Resolve<CReporter>();
    EXPECT_EQ(&reporter.Clock, &container.Resolve<IClock>());
    // The static_cast shifts the IReset address back to the start of the CClock, so equal pointers
    // mean one shared instance behind the contracts.
    EXPECT_EQ(static_cast<CClock*>(&container.Resolve<IReset>()), &container.Resolve<CClock>());
    EXPECT_EQ(&container.Resolve<CReporter>(), &reporter);
}

TEST(CContainerTest, TransientsAreNewEachTimeAndNonLazySinglesWaitForTheRoots)
{
    std::vector<std::string> log;
    CReporter::Log = &log;
    CContainer container;
    container.Bind<IClock>().To<CClock>().AsTransient();
    EXPECT_NE(&container.Resolve<IClock>(), &container.Resolve<IClock>());
    // Built is static and also counts reporters from tests that ran earlier, so it has to start
    // from zero here.
    CReporter::Built = 0;
    container.Bind<CReporter>().AsSingle().NonLazy();
    // NonLazy alone builds nothing. The reporter appears only when ResolveRoots runs, which leaves
    // time to add further bindings.
    EXPECT_EQ(CReporter::Built, 0);
    container.ResolveRoots();
    EXPECT_EQ(CReporter::Built, 1);
}

TEST(CContainerTest, AChildShadowsItsParentAndSinglesTakeDependenciesFromTheirOwnContainer)
{
    std::vector<std::string> log;
    CReporter::Log = &log;
    // The clocks stand before the containers so that they outlive them: the containers are handed
    // these instances by reference.
    CClock parentClock;
    CClock childClock;
    CContainer parent;
    parentClock._now = 1;
    parent.Bind<IClock>().FromInstance(parentClock);
    parent.Bind<CReporter>().AsSingle();
    CContainer child(&parent, "Scene");
    childClock._now = 2;
    child.Bind<IClock>().FromInstance(childClock);
    EXPECT_EQ(child.Resolve<IClock>().Now(), 2);
    // The child has no CReporter binding, so the parent's is used, and the reporter takes the
    // parent's clock (1) although the child that was asked has its own (2). Otherwise a single of
    // the parent would depend on which child asked first.
    EXPECT_EQ(child.Resolve<CReporter>().Clock.Now(), 1);
    // Inject runs once the outermost build is done, still from the container that built the object.
    child.Bind<CInjectedClock>().AsSingle();
    EXPECT_EQ(child.Resolve<CInjectedClock>().Clock, &childClock);
}

TEST(CContainerTest, InjectRunsAsASecondPhaseSoCyclesThroughItWork)
{
    CContainer container;
    container.Bind<CCycleA>().AsSingle();
    container.Bind<CCycleB>().AsSingle();
    auto& a = container.Resolve<CCycleA>();
    // The order is: CCycleB is constructed, CCycleA is constructed with it, and only then does
    // CCycleB::Inject receive the finished CCycleA. If Inject ran right after its own constructor,
    // it would ask for a CCycleA that is still being built.
    EXPECT_EQ(a.B.A, &a);
}

TEST(CContainerTest, OptionalAndListParametersOfInject)
{
    CContainer container;
    CClock one;
    CClock two;
    container.Bind<IClock>().FromInstance(one);
    container.Bind<IClock>().FromInstance(two);
    // Create builds a COptional without any binding for it, yet still resolves the parameters of
    // its Inject.
    auto& optional = container.Create<COptional>();
    EXPECT_EQ(optional.Reset, nullptr);
    ASSERT_EQ(optional.Clocks.size(), 2u);
    EXPECT_EQ(optional.Clocks[1], &two);
    // Two bindings are fine for a list but ambiguous for a single request, which throws instead of
    // picking one.
    EXPECT_THROW(container.Resolve<IClock>(), CResolveError);
}

TEST(CContainerTest, AMissingBindingNamesTheWholeChain)
{
    CContainer container;
    container.Bind<CNeedsMissing>().AsSingle();
    container.Bind<CWantsNeedsMissing>().AsSingle();
    try
    {
        container.Resolve<CWantsNeedsMissing>();
        FAIL();
    }
    catch (const CResolveError& error)
    {
        std::string message = error.what();
        EXPECT_NE(message.find("no binding for"), std::string::npos) << message;
        EXPECT_NE(message.find("IReset"), std::string::npos) << message;
        // The chain runs from the inner class outwards, so the arrow after CNeedsMissing points to
        // the class that asked for it.
        EXPECT_NE(message.find("CNeedsMissing <- "), std::string::npos) << message;
        EXPECT_NE(message.find("CWantsNeedsMissing"), std::string::npos) << message;
    }
}

TEST(CContainerTest, HooksSeeEachInjectionOnceAndDisposalEndsLifetimesNewestFirst)
{
    std::vector<std::string> log;
    CReporter::Log = &log;
    int hooked = 0;
    {
        CContainer container;
        container.AddInjectionHook(
            [&](const SInjected& injected, CContainer&)
            {
                // As gives null for an object of another class, so only reporters are counted.
                if (injected.As<CReporter>())
                {
                    ++hooked;
                }
            });
        container.Bind<IClock>().To<CClock>().AsSingle();
        auto& reporter = container.Create<CReporter>();
        // Create has already injected this reporter, so the repeated call must not reach the hook
        // again.
        container.Inject(reporter);
        container.Bind<CReporter>().AsSingle();
        container.Resolve<CReporter>();
        auto token = reporter.Lifetime().Token();
        reporter.Lifetime().OnEnd([&log] { log.push_back("reporter ended"); });
    }
    // One for the reporter from Create and one for the second reporter that Resolve builds from
    // the binding. The extra Inject adds nothing.
    EXPECT_EQ(hooked, 2);
    ASSERT_GE(log.size(), 2u);
    // The resolved reporter is the newer one and goes first, writing only "reporter freed". Then
    // the created one ends its lifetime, and its OnEnd callback runs before its destructor body,
    // or the second entry would be another "reporter freed".
    EXPECT_EQ(log[0], "reporter freed");
    EXPECT_EQ(log[1], "reporter ended");
}

namespace
{

/// A component that takes a dependency through Inject and is later found through a base only.
class CNeedsClock final : public CComponent
{
public:
    void Inject(IClock& clock) { Clock = &clock; }
    IClock* Clock = nullptr;
};

} // namespace

TEST(CContainerTest, AComponentInjectedThroughABaseIsInjectedAsItsOwnClass)
{
    CScene scene("Level");
    auto& component = scene.CreateObject("Holder").AddComponent<CNeedsClock>();
    CContainer container;
    CClock clock;
    container.Bind<IClock>().FromInstance(clock);
    const std::type_info* seen = nullptr;
    int hooked = 0;
    container.AddInjectionHook(
        [&](const SInjected& injected, CContainer&)
        {
            seen = injected.Type;
            ++hooked;
        });
    // The static type is now CComponent, which has no clock to ask for. The container has to go by
    // the object's real class to reach CNeedsClock::Inject.
    CComponent& base = component;
    container.Inject(base);
    // The same object under its own class: it counts as injected already, so hooked stays at 1.
    container.Inject(component);
    EXPECT_EQ(component.Clock, &clock);
    EXPECT_EQ(hooked, 1);
    ASSERT_NE(seen, nullptr);
    // Compares the type_info objects and not their addresses, since one type may have more than
    // one such object.
    EXPECT_EQ(*seen, typeid(CNeedsClock));
}

namespace
{

/// A service that creates objects and so needs the container that binds it.
class CMaker final
{
public:
    explicit CMaker(CContainer& container) : Container(container) {}
    CContainer& Container;
};

} // namespace

TEST(CContainerTest, AServiceThatTakesTheContainerGetsTheOneThatBindsIt)
{
    CContainer parent;
    parent.Bind<CMaker>().AsSingle();
    CContainer child(&parent, "Scene");
    EXPECT_EQ(&child.Resolve<CMaker>().Container, &parent);
    // A container answers for its own type without a binding, and the child gives itself and not
    // its parent.
    EXPECT_EQ(child.TryResolve<CContainer>(), &child);
}

// A child container may outlive its parent (a scene that hangs under another while both unload): it then stands
// alone, and asking it for what only the parent had is a plain missing binding.
TEST(ContainerLifetime, AChildOutlivingItsParentNoLongerReachesIt)
{
    struct SOnlyInParent
    {
    };
    // Held by pointer so that it can be destroyed first. As plain locals the child, declared
    // later, would go before its parent.
    auto parent = std::make_unique<Platform::CContainer>();
    parent->Bind<SOnlyInParent>().AsSingle();
    Platform::CContainer child(parent.get());
    // Also builds the single inside the parent, so the last check shows that the child does not
    // hand out an object that died with it.
    EXPECT_NE(child.TryResolve<SOnlyInParent>(), nullptr);
    parent.reset();
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(child.TryResolve<SOnlyInParent>(), nullptr);
}
