/*
 * Checks when the manager runs the objects handed to it and in which order, using small objects
 * that write their names to a log. With no scope open an added object is initialized at once; an
 * open scope makes it wait until the scope is released or executed. Execute sorts the waiting
 * batch by script order, while ExecuteUntilAllComponentsAreInitialized keeps arrival order.
 */
#include "engine/lifecycle/InitializablesManager.h"

#include "platform/core/lifetime/Lifetime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InitializablesTests
{

using namespace OrvaneEngine::OrvaneFramework;

/// Writes its name when it is initialized; it may own a lifetime, to stand for an object that can be destroyed.
class CNamed : public IInitializable, public Platform::CLifetimeOwner
{
public:
    // The log is kept by pointer, so it has to outlive the object; the tests declare it first.
    CNamed(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}
    void Initialize() override { _log->push_back(_name); }
    SFrameworkComponentRef Ref() { return SFrameworkComponentRef::Of(*this); }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

// Adds nothing but a type of its own, because script orders are given per class.
class CEarly final : public CNamed
{
    using CNamed::CNamed;
};
class CLate final : public CNamed
{
    using CNamed::CNamed;
};

TEST(CInitializablesManagerTest, NestedTemplateScopesReleaseOnlyWhenTheLastClosesAndThenJoinAnOpenPass)
{
    std::vector<std::string> log;
    CInitializablesManager manager;
    manager.Initialize();
    CNamed outer(log, "outer");
    CNamed inner(log, "inner");
    CNamed now(log, "now");
    // The scopes are told apart by the addresses of these two variables; their values play no
    // part.
    int outerKey = 0;
    int innerKey = 0;
    manager.Add(now.Ref());
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    manager.StartTemplateInitializationScope(&outerKey);
    manager.Add(outer.Ref());
    manager.StartTemplateInitializationScope(&innerKey);
    manager.Add(inner.Ref());
    // Closing the inner scope releases nothing, not even inner itself, because the outer one is
    // still open. The log stays at its one entry, now.
    manager.StopTemplateInitializationScope(&innerKey);
    EXPECT_EQ(log.size(), 1u);
    // Opened before the outer template scope closes, so outer and inner join this pass and wait
    // for Execute instead of running at the close.
    manager.StartInitializationScope();
    manager.StopTemplateInitializationScope(&outerKey);
    EXPECT_EQ(log.size(), 1u);
    manager.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"now", "outer", "inner"}));
    EXPECT_FALSE(manager.IsInitializationScopeRunning());
}

TEST(CInitializablesManagerTest, ABatchIsSortedByScriptOrderWithTiesInArrivalOrderAndTheDestroyedAreDropped)
{
    std::vector<std::string> log;
    CInitializablesManager manager;
    manager.ScriptExecutionOrder().SetScriptOrder<CEarly>(-5);
    manager.ScriptExecutionOrder().SetScriptOrder<CLate>(10);
    manager.Initialize();
    CLate late1(log, "late1");
    CNamed plain(log, "plain");
    CEarly early(log, "early");
    CLate late2(log, "late2");
    CNamed gone(log, "gone");
    manager.StartInitializationScope();
    // The objects are added through base pointers, yet the sort goes by their real class. Arrival
    // is late1, plain, early, late2 (gone aside); -5 puts early first, plain without an order
    // lands before 10, and the two at 10 keep their arrival order.
    for (auto* named : std::vector<CNamed*>{&late1, &plain, &gone, &early, &late2})
    {
        manager.Add(named->Ref());
    }
    // Ended while already queued, so the check for destroyed objects has to happen when the batch
    // runs, not when it is filled.
    gone.Lifetime().End();
    manager.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "plain", "late1", "late2"}));
    EXPECT_LT(CScriptOrderComparer(manager.ScriptExecutionOrder()).Compare<IOrvaneFrameworkComponent>(early, late1), 0);
}

TEST(CInitializablesManagerTest, TheUnsortedDrainKeepsArrivalOrderEvenWithAScriptOrder)
{
    std::vector<std::string> log;
    CInitializablesManager manager;
    manager.ScriptExecutionOrder().SetScriptOrder<CEarly>(-5);
    manager.Initialize();
    CLate late(log, "late");
    CEarly early(log, "early");
    manager.StartInitializationScope();
    manager.Add(late.Ref());
    manager.Add(early.Ref());
    // Sorting would put early first because of its -5; this drain leaves late in front and closes
    // the scope as well.
    manager.ExecuteUntilAllComponentsAreInitialized();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "early"}));
    EXPECT_FALSE(manager.IsInitializationScopeRunning());
}

} // namespace InitializablesTests
