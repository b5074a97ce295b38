/*
 * Checks the simple pool on its own, through the life of a copy: made on demand, taken, returned,
 * reused and destroyed. Each pool is created from a component of a built-in template, and its
 * copies report to the journal when they are taken and returned. The tests read that journal
 * together with the active flags, the parent's children and the pool's used and free lists,
 * clearing the journal between steps where only the next step matters. A last test covers
 * CMonoPool, a keyed store that needs none of this setup.
 */
#include "engine/pools/MonoPool.h"
#include "PoolTestSupport.h"

namespace PoolTests
{

// These components are declared in the shared header but registered in this source file; the JSON
// templates of the collection tests name CPoolPart and CPoolItem by type.
REGISTER_COMPONENT(CPoolPart);
REGISTER_COMPONENT(CPoolActivator);
REGISTER_COMPONENT(CPoolInitProbe);
REGISTER_COMPONENT(CPoolItem);

/// A simple pool of a built-in crate template, making its copies under an object of the level.
class CSimplePoolTest : public CPoolTest
{
protected:
    CSimplePoolTest()
    {
        // No bundle is needed here, but this call also creates the Instantiator that every pool is
        // built with.
        StartBundles({});
        Template = &MakeTemplate("crate");
        Parent = &Level->CreateObject("Crates");
    }

    // The template must carry a CPoolItem: without one GetComponent has no component to give, and
    // Create refuses a null template.
    std::unique_ptr<CSimpleEnginePool> MakePool(const CObject& itemTemplate)
    {
        return CSimpleEnginePool::Create(*Instantiator, itemTemplate.GetComponent<CPoolItem>(), CRef<CObject>(*Parent));
    }

    CObject* Template = nullptr;
    CObject* Parent = nullptr;
};

TEST_F(CSimplePoolTest, AReturnedCopyIsParkedSwitchedOffAndComesBackSwitchedOnAndToldAgain)
{
    auto pool = MakePool(*Template);
    // Creating the pool makes no copies; the first appears with the first Get.
    EXPECT_EQ(Parent->ChildCount(), 0u);
    CPooledObject& first = pool->Get();
    EXPECT_EQ(Parent->ChildCount(), 1u);
    EXPECT_EQ(first.Object().Parent(), Parent);
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_TRUE(first.HasPool());
    EXPECT_EQ(pool->UsedObjects(), std::vector<CPooledObject*>{&first});
    // The root's part hears before the child's, and the same order holds on return.
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"crate:get", "crate/child:get"}));

    Journal.Lines.clear();
    pool->Return(first);
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_TRUE(pool->UsedObjects().empty());
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"crate:return", "crate/child:return"}));

    Journal.Lines.clear();
    EXPECT_EQ(&pool->Get(), &first);
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_EQ(Parent->ChildCount(), 1u);
    EXPECT_EQ(Journal.Lines, (std::vector<std::string>{"crate:get", "crate/child:get"}));
    // The first copy is in use again, so the pool has to make a second one, which becomes child 1
    // of the parent.
    EXPECT_EQ(&pool->Get<CPoolItem>().Object(), &Parent->Child(1));
    // The template has no CPoolActivator, so a copy cannot supply one.
    EXPECT_THROW(pool->Get<CPoolActivator>(), CResolveError);
}

TEST_F(CSimplePoolTest, ReturnAllGivesBackTheLastTakenFirstSoItComesOutFirstAgain)
{
    auto pool = MakePool(*Template);
    std::vector<CPooledObject*> taken{&pool->Get(), &pool->Get(), &pool->Get()};
    for (std::size_t i = 0; i < taken.size(); ++i)
    {
        // All copies start with the template's tag, so they are renamed to tell them apart. Their
        // child parts keep "crate/child" and are filtered out by the "copy" prefix below.
        taken[i]->Object().RequireComponent<CPoolPart>().Tag = "copy" + std::to_string(i);
    }
    Journal.Lines.clear();
    pool->ReturnAll();
    EXPECT_EQ(Journal.Starting("copy"), (std::vector<std::string>{"copy2:return", "copy1:return", "copy0:return"}));
    // Free copies come out in the order they went in: copy2 was returned first, so it is the first
    // to be taken.
    EXPECT_EQ(&pool->Get(), taken[2]);
    EXPECT_EQ(&pool->Get(), taken[1]);
}

TEST_F(CSimplePoolTest, AnActivatorSwitchesInPlaceOfTheActiveFlag)
{
    auto& activated = MakeTemplate("barrel");
    activated.AddComponent<CPoolActivator>();
    auto pool = MakePool(activated);
    CPooledObject& copy = pool->Get();
    auto& activator = copy.Object().RequireComponent<CPoolActivator>();
    pool->Return(copy);
    // The activator only notes the state, so the flag stays on even though the copy has been
    // returned.
    EXPECT_TRUE(copy.Object().ActiveSelf());
    // Parked when made, switched on when taken, off when returned.
    EXPECT_EQ(activator.States, (std::vector<bool>{false, true, false}));
}

TEST_F(CSimplePoolTest, APartUnderASwitchedOffObjectHearsNothing)
{
    // Changed before the pool copies the template, so each copy starts with its child off. The
    // deeper object is not switched off itself; being under one that is keeps its part silent.
    Template->Child(0).SetActive(false);
    Template->Child(0).CreateChild("Deeper").AddComponent<CPoolPart>().Tag = "crate/child/deeper";
    auto pool = MakePool(*Template);
    pool->Get();
    EXPECT_EQ(Journal.Lines, std::vector<std::string>{"crate:get"});
}

TEST_F(CSimplePoolTest, DisposeDestroysEveryCopyAndThePoolGoesOnWithNewOnes)
{
    auto pool = MakePool(*Template);
    CRef<CObject> a(pool->Get().Object());
    CRef<CObject> b(pool->Get().Object());
    CRef<CObject> c(pool->Get().Object());
    // One copy free and two in use, so Dispose is tested on both kinds.
    pool->Return(c->RequireComponent<CPooledObject>());
    pool->Dispose();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_TRUE(pool->UsedObjects().empty());
    EXPECT_EQ(pool->FreeCount(), 0u);
    CRef<CObject> fresh(pool->Get().Object());
    EXPECT_TRUE(fresh);

    // The pool owns its copies: used or free, they go with it.
    CRef<CObject> parked(pool->Get().Object());
    // Leaves one copy free while fresh is still in use when the pool is destroyed.
    pool->Return(*parked);
    pool.reset();
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(parked);
}

TEST_F(CSimplePoolTest, ACopyReturnsItselfToThePoolThatMadeItAndOnlyOnce)
{
    auto& withInit = MakeTemplate("gate");
    withInit.AddComponent<CPoolInitProbe>();
    auto pool = MakePool(withInit);
    CPooledObject& copy = pool->Get();
    copy.ReturnToPool();
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_FALSE(copy.Object().ActiveSelf());

    // Returned twice, it would be handed out to two users; the second return is refused.
    copy.ReturnToPool();
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_EQ(&pool->Get(), &copy);
    // The action handed over at pool init does the same as returning the copy directly: it leaves
    // the used list and becomes the one free copy.
    copy.Object().RequireComponent<CPoolInitProbe>().ReturnAction(copy.Object());
    EXPECT_EQ(pool->FreeCount(), 1u);
    EXPECT_TRUE(pool->UsedObjects().empty());

    // No pool made the template itself, so it has nowhere to go.
    auto& original = Template->RequireComponent<CPooledObject>();
    EXPECT_FALSE(original.HasPool());
    // Without a pool the call does nothing, and the template is not switched off.
    original.ReturnToPool();
    EXPECT_TRUE(Template->ActiveSelf());
}

TEST_F(CSimplePoolTest, APoolNeedsATemplateWithAPooledObject)
{
    auto& plain = Engine.Resources.AddTemplate("plain");
    auto& item = plain.AddComponent<CPoolItem>();
    // Both cases give the same error: no component at all, and a component whose object has no
    // CPooledObject.
    for (const CComponent* itemTemplate : {static_cast<const CComponent*>(nullptr), static_cast<const CComponent*>(&item)})
    {
        try
        {
            CSimpleEnginePool::Create(*Instantiator, itemTemplate);
            // Reached only if Create did not throw.
            ADD_FAILURE();
        }
        catch (const CResolveError& error)
        {
            EXPECT_STREQ(error.what(), "Null item template");
        }
    }
}

TEST_F(CSimplePoolTest, CopiesOfAPoolWithoutAParentGoWhereTheTemplateIs)
{
    auto& holder = Level->CreateObject("Holder");
    auto& placed = holder.CreateChild("Placed");
    placed.AddComponent<CPooledObject>();
    // No parent is passed, so the copy becomes a sibling of the template under Holder.
    auto pool = CSimpleEnginePool::Create(*Instantiator, placed.GetComponent<CPooledObject>());
    EXPECT_EQ(pool->Get().Object().Parent(), &holder);
}

TEST(CMonoPoolTest, KeepsTheFirstValueOfAKey)
{
    CMonoPool<int, std::string> pool;
    // A missing key yields a default value and is not stored by the lookup, since the TryAdd that
    // follows still succeeds.
    EXPECT_EQ(pool.Get(1), "");
    EXPECT_TRUE(pool.TryAdd(1, "first"));
    EXPECT_FALSE(pool.TryAdd(1, "second"));
    EXPECT_EQ(pool.Get(1), "first");
}

} // namespace PoolTests
