/*
 * Checks a tree of event buses, one root with its children, each holding subscribers and filters.
 * A signal sent on either kind of bus is first shown to the filters of the root and the children;
 * if none refuses, the root's subscribers are called and then those of each child in creation
 * order. Subscribers are matched by the static type used for the send. A subscription ends by its
 * id, by method and receiver, or with its owner's lifetime. Many tests change the buses in the
 * middle of a delivery, where order and ownership matter most.
 */
#include "platform/core/AllocationCount.h"
#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvaneEngine;
using Platform::CLifetimeOwner;

namespace
{

// Left open for deriving, so that a derived signal can show that delivery does not climb to the
// base class.
struct CPingSignal : IEventBusSignal
{
    int Value = 0;
};
struct CDerivedPingSignal final : CPingSignal
{
};
struct CTouchSignal final : IInputSignal
{
};
struct COtherSignal final : IEventBusSignal
{
};

/// A root with two scene buses, and a log of who was called.
class CEventBusTest : public testing::Test
{
protected:
    CRootEventBus Root;
    // Both children are made from Root, which must come first, and the order in which they are
    // made is the order in which they hear a signal.
    std::shared_ptr<CChildEventBus> First = CChildEventBus::Create(Root);
    std::shared_ptr<CChildEventBus> Second = CChildEventBus::Create(Root);
    std::vector<std::string> Log;

    SSubscriptionId Record(IEventBus& bus, std::string name)
    {
        // The name is captured by copy because the parameter is gone by the time a signal arrives.
        return bus.Subscribe<CPingSignal>([this, name](const CPingSignal&) { Log.push_back(name); });
    }
};

// A receiver with a lifetime of its own: subscriptions made with it end when it does. It writes to
// a log it does not own, which must outlive it.
class CListener final : public CLifetimeOwner
{
public:
    explicit CListener(std::vector<std::string>& log, std::string name = "listener") : _log(log), _name(std::move(name)) {}
    void OnPing(const CPingSignal&) { _log.push_back(_name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Gives a fixed answer and counts the questions, so a test can tell a filter that was skipped from
// one that accepted.
class CFilter final : public ISignalPreprocessor<>
{
public:
    explicit CFilter(bool accept) : Accept(accept) {}
    bool IsSignalValid(const IEventBusSignal&) override
    {
        ++Asked;
        return Accept;
    }
    bool Accept;
    int Asked = 0;
};

} // namespace

TEST_F(CEventBusTest, DeliversByTheExactStaticType)
{
    int pings = 0, markers = 0, others = 0;
    Root.Subscribe<CPingSignal>([&](const CPingSignal& signal) { pings += signal.Value; });
    Root.Subscribe<IEventBusSignal>([&](const IEventBusSignal&) { ++markers; });
    Root.Subscribe<COtherSignal>([&](const COtherSignal&) { ++others; });

    CDerivedPingSignal derived;
    derived.Value = 5;
    Root.Send(derived);                         // as the derived class: nobody subscribed to that
    Root.Send<CPingSignal>(derived);            // as its base: the base's subscribers
    Root.Send<IEventBusSignal>(COtherSignal{}); // as the marker: only the marker's subscribers
    // Only the send as CPingSignal added its 5. Had the send as the derived class counted too, the
    // sum would be 10.
    EXPECT_EQ(pings, 5);
    EXPECT_EQ(markers, 1);
    EXPECT_EQ(others, 0);
    Root.Send(CTouchSignal{}); // nobody subscribed: nothing happens
}

TEST_F(CEventBusTest, ASignalSentOnAChildReachesTheRootFirstThenEveryChildInCreationOrder)
{
    // Subscribed in the reverse of the expected order, so the log shows that the tree decides the
    // order and not the time of subscribing.
    Record(*Second, "second");
    Record(*First, "first");
    Record(Root, "root");
    Second->Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "first", "second"}));
}

TEST_F(CEventBusTest, SubscriptionsMadeDuringADeliveryJoinOnlyBusesWhoseTurnIsStillToCome)
{
    bool added = false;
    Root.Subscribe<CPingSignal>(
        [&](const CPingSignal&)
        {
            // Without the flag the second send would add both subscribers again.
            if (!added)
            {
                added = true;
                Record(Root, "late root");
                Record(*Second, "late second");
            }
            Log.push_back("root");
        });
    Root.Send(CPingSignal{});
    // The root had begun its turn, so its late subscriber waits for the next signal. Second had
    // not, so its new one is called by this very send.
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "late second"}));
    Log.clear();
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "late root", "late second"}));
}

TEST_F(CEventBusTest, ARemovedSubscriptionIsNeverCalledAgainEvenByTheDeliveryUnderWay)
{
    // The ids are filled in after the remover is subscribed. It captures them by reference and
    // reads them when the signal arrives.
    SSubscriptionId sameBus, laterBus;
    Root.Subscribe<CPingSignal>(
        [&](const CPingSignal&)
        {
            // The root is already walking its subscribers here, so being part of the walk is not
            // enough: the removal has to be noticed before the call is made.
            Root.Unsubscribe(sameBus);
            Second->Unsubscribe(laterBus);
            Log.push_back("remover");
        });
    sameBus = Record(Root, "same bus");
    laterBus = Record(*Second, "later bus");
    Record(*Second, "kept");
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"remover", "kept"}));
}

TEST_F(CEventBusTest, ANewSubscriptionTakesThePlaceFreedLast)
{
    Record(Root, "A");
    auto b = Record(Root, "B");
    auto c = Record(Root, "C");
    Record(Root, "D");
    Root.Unsubscribe(b);
    Record(Root, "E"); // B's place
    Root.Send(CPingSignal{});
    // Calls follow places and not age: E is the newest but stands between A and C.
    EXPECT_EQ(Log, (std::vector<std::string>{"A", "E", "C", "D"}));

    Log.clear();
    Root.Unsubscribe(c);
    // This place belongs to E by now. The old id must not match it, or E would be removed in B's
    // stead.
    Root.Unsubscribe(SSubscriptionId{b}); // removed before: ignored
    Record(Root, "F");                    // C's place
    Record(Root, "G");                    // a new place at the end
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"A", "E", "F", "D", "G"}));
}

TEST_F(CEventBusTest, UnsubscribeIgnoresIdsThatAreNotTheBussOwn)
{
    auto onChild = Record(*First, "child");
    // The id is First's own. Neither the parent nor the sibling may take it for theirs, and an
    // empty id or one made up removes nothing either.
    Root.Unsubscribe(onChild);
    Second->Unsubscribe(onChild);
    Root.Unsubscribe(SSubscriptionId{});
    Root.Unsubscribe(SSubscriptionId{987654321});
    Root.Send(CPingSignal{});
    // The right bus removes it, and doing so twice is harmless. Only the send before this line is
    // logged.
    First->Unsubscribe(onChild);
    First->Unsubscribe(onChild);
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"child"}));
}

TEST_F(CEventBusTest, ASubscriberThatThrowsEndsTheDeliveryAndReachesTheSender)
{
    Record(Root, "before");
    Root.Subscribe<CPingSignal>([](const CPingSignal&) { throw std::runtime_error("subscriber failed"); });
    Record(Root, "after");
    Record(*First, "child");
    // The exception leaves through the child's Send, where the signal started, after skipping the
    // rest of the root's subscribers and those of the child.
    EXPECT_THROW(First->Send(CPingSignal{}), std::runtime_error);
    EXPECT_EQ(Log, (std::vector<std::string>{"before"}));
}

TEST_F(CEventBusTest, ASignalSentByASubscriberIsDeliveredWholeBeforeTheOuterDeliveryGoesOn)
{
    Root.Subscribe<CPingSignal>(
        [&](const CPingSignal&)
        {
            Log.push_back("ping");
            // The nested send goes through the whole tree before it returns, so First hears the
            // other signal before the ping that is still on its way to it.
            Root.Send(COtherSignal{});
        });
    First->Subscribe<COtherSignal>([&](const COtherSignal&) { Log.push_back("other"); });
    Record(*First, "child ping");
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"ping", "other", "child ping"}));
}

TEST_F(CEventBusTest, ClearingAChildEmptiesItButKeepsItInTheRootsList)
{
    Record(*First, "first");
    Record(*Second, "second");
    First->AddTaskHandler<int>([](const int&) {});
    CFilter refuse(false);
    First->AddGlobalSignalPreprocessor(refuse);
    First->Clear();
    EXPECT_EQ(Root.ChildCount(), 2u);
    // Had the refusing filter survived the clearing, this send would be dropped and second would
    // not be logged.
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"second"}));
    EXPECT_EQ(refuse.Asked, 0);
    // The only handler for int went with the clearing, and a task that finds no handler throws.
    EXPECT_THROW(Root.ProcessTask(1), std::runtime_error);
}

TEST_F(CEventBusTest, ClearingTheRootForgetsItsChildrenAndKeepsItsOwnSubscribers)
{
    Record(Root, "root");
    Record(*First, "first");
    Root.Clear();
    EXPECT_EQ(Root.ChildCount(), 0u);
    First->Send(CPingSignal{}); // a forgotten child still sends through the root
    EXPECT_EQ(Log, (std::vector<std::string>{"root"}));
    auto third = CChildEventBus::Create(Root);
    Record(*third, "third");
    Root.Send(CPingSignal{});
    // The root is logged once for each send. First still has its subscriber but is no longer in
    // the list that is walked, while a child made after the clearing is.
    EXPECT_EQ(Log, (std::vector<std::string>{"root", "root", "third"}));
}

TEST_F(CEventBusTest, ChangingTheChildListDuringASendFailsThatSend)
{
    // The root's own subscribers run before the children are walked, so they may add one.
    std::shared_ptr<CChildEventBus> made;
    Root.Subscribe<CPingSignal>([&](const CPingSignal&) { made = CChildEventBus::Create(Root); });
    // This send succeeds because the new child joins the list before the walk over it begins.
    Root.Send(CPingSignal{});
    First->Subscribe<CPingSignal>([&](const CPingSignal&) { made = CChildEventBus::Create(Root); });
    // First's subscriber runs inside the walk over the children, so this time the list changes
    // under it, and the send throws instead of going on.
    EXPECT_THROW(Root.Send(CPingSignal{}), std::logic_error);

    // A child dropped by the root while its own subscribers run stays whole until they have run.
    Root.Clear();
    auto child = CChildEventBus::Create(Root);
    // Watches the child without keeping it alive. After the reset below, the root's list is what
    // holds it.
    std::weak_ptr<CChildEventBus> weak = child;
    // The root lets go of the child while the child's handlers are running. The delivery must hold
    // on to it, or the second handler would be called from a dead bus. The changed list makes the
    // send throw afterwards, and the child is gone by then.
    child->Subscribe<COtherSignal>([&](const COtherSignal&) { Root.Clear(); });
    child->Subscribe<COtherSignal>([&](const COtherSignal&) { Log.push_back("still whole"); });
    child.reset();
    EXPECT_THROW(Root.Send(COtherSignal{}), std::logic_error);
    EXPECT_EQ(Log, (std::vector<std::string>{"still whole"}));
    EXPECT_TRUE(weak.expired());
}

TEST_F(CEventBusTest, AnyRefusingFilterDropsTheSignalForEveryBus)
{
    Record(Root, "root");
    CFilter accept(true), refuse(false), never(true);
    Root.AddGlobalSignalPreprocessor(accept);
    Second->AddGlobalSignalPreprocessor(refuse);
    Second->AddGlobalSignalPreprocessor(never);
    // Filters are asked before subscribers, so a refusal on Second silences even the root's own
    // subscriber.
    Root.Send(CPingSignal{});
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(accept.Asked, 1);
    EXPECT_EQ(refuse.Asked, 1);
    EXPECT_EQ(never.Asked, 0); // the first refusal ends the check

    Second->RemoveGlobalSignalPreprocessor(refuse);
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"root"}));
}

TEST_F(CEventBusTest, AFilterAddedTwiceIsAskedTwiceAndRemovedOneOccurrenceAtATime)
{
    CFilter filter(true);
    // The list of filters allows repeats. The first send asks twice, the second asks once more
    // after one removal, which makes 3, and the third does not ask.
    Root.AddGlobalSignalPreprocessor(filter);
    Root.AddGlobalSignalPreprocessor(filter);
    Root.Send(CPingSignal{});
    EXPECT_EQ(filter.Asked, 2);
    Root.RemoveGlobalSignalPreprocessor(filter);
    Root.Send(CPingSignal{});
    EXPECT_EQ(filter.Asked, 3);
    Root.RemoveGlobalSignalPreprocessor(filter);
    Root.RemoveGlobalSignalPreprocessor(filter); // not there: ignored
    Root.Send(CPingSignal{});
    EXPECT_EQ(filter.Asked, 3);
}

TEST_F(CEventBusTest, AFilterAddedDuringACheckIsNotAskedInIt)
{
    CFilter late(false);
    struct CAdder final : ISignalPreprocessor<>
    {
        IEventBus* Bus;
        ISignalPreprocessor<>* Late;
        bool IsSignalValid(const IEventBusSignal&) override
        {
            // Puts a refusing filter on the bus in the middle of the check. If it were asked at
            // once, the ping would be dropped and the log would stay empty.
            Bus->AddGlobalSignalPreprocessor(*Late);
            return true;
        }
    } adder;
    adder.Bus = &Root;
    adder.Late = &late;
    Root.AddGlobalSignalPreprocessor(adder);
    Record(Root, "root");
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"root"}));
    EXPECT_EQ(late.Asked, 0);
}

TEST_F(CEventBusTest, AGlobalFilterCanRefuseInputSignalsByTheirRunTimeClassOnAnyBus)
{
    struct CInputLock final : ISignalPreprocessor<>
    {
        // The cast looks at the object itself, so an input signal is recognized even when it is
        // sent as the plain marker type.
        bool IsSignalValid(const IEventBusSignal& signal) override { return dynamic_cast<const IInputSignal*>(&signal) == nullptr; }
    } lock;
    int touches = 0, pings = 0;
    Root.Subscribe<CTouchSignal>([&](const CTouchSignal&) { ++touches; });
    Root.Subscribe<IEventBusSignal>([&](const IEventBusSignal&) { ++pings; });
    // The lock sits on the root in the first round and on a child in the second, while the sends
    // start at the root both times.
    for (IEventBus* bus : {static_cast<IEventBus*>(&Root), static_cast<IEventBus*>(First.get())})
    {
        bus->AddGlobalSignalPreprocessor(lock);
        Root.Send(CTouchSignal{});
        Root.Send<IEventBusSignal>(CTouchSignal{});
        Root.Send<IEventBusSignal>(COtherSignal{});
        bus->RemoveGlobalSignalPreprocessor(lock);
    }
    EXPECT_EQ(touches, 0);
    // One COtherSignal gets through in each of the two rounds; the touches sent as the marker do
    // not.
    EXPECT_EQ(pings, 2);
}

TEST_F(CEventBusTest, PerTypeFiltersAreAskedForTheirTypeOnTheRootAndOnChildren)
{
    struct CPingFilter final : ISignalPreprocessor<CPingSignal>
    {
        int Limit = 0;
        int Asked = 0;
        bool IsSignalValid(const CPingSignal& signal) override
        {
            ++Asked;
            return signal.Value <= Limit;
        }
    } onRoot, onChild;
    // Of the values below, 1 passes both limits, 7 passes the root's 10 but fails the child's 5,
    // and 12 is refused by the root. One ping is received, and the child's filter is asked about 1
    // and 7 only.
    onRoot.Limit = 10;
    onChild.Limit = 5;
    // A filter of a more general type may stand for a more specific one.
    struct CMarkerFilter final : ISignalPreprocessor<IEventBusSignal>
    {
        int Asked = 0;
        bool IsSignalValid(const IEventBusSignal&) override
        {
            ++Asked;
            return true;
        }
    } general;
    Root.AddSingleSignalPreprocessor<CPingSignal>(onRoot);
    First->AddSingleSignalPreprocessor<CPingSignal>(onChild);
    Root.AddSingleSignalPreprocessor<CPingSignal>(general);
    int received = 0;
    Root.Subscribe<CPingSignal>([&](const CPingSignal&) { ++received; });

    for (int value : {1, 7, 12})
    {
        CPingSignal ping;
        ping.Value = value;
        Root.Send(ping);
    }
    // None of the filters is asked about this one. Even the general filter was added for pings
    // alone, although it could judge any signal.
    Root.Send(COtherSignal{});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(onRoot.Asked, 3);
    EXPECT_EQ(general.Asked, 2); // not asked once the root's first filter refused
    EXPECT_EQ(onChild.Asked, 2);

    Root.RemoveSingleSignalPreprocessor<CPingSignal>(onRoot);
    First->RemoveSingleSignalPreprocessor<CPingSignal>(onChild);
    CPingSignal big;
    big.Value = 100;
    // Both limits are gone and the general filter accepts, so 100 is delivered.
    Root.Send(big);
    EXPECT_EQ(received, 2);
}

TEST_F(CEventBusTest, SubscriptionsAndFiltersOfAnOwnerEndWithIt)
{
    // Being a lifetime owner as well is what takes the filter off the bus when it is destroyed,
    // with no call to remove it.
    struct COwnedFilter final : ISignalPreprocessor<>, CLifetimeOwner
    {
        bool IsSignalValid(const IEventBusSignal&) override { return false; }
    };
    auto listener = std::make_unique<CListener>(Log);
    auto filter = std::make_unique<COwnedFilter>();
    Root.Subscribe(listener.get(), &CListener::OnPing);
    // A lambda names no receiver, so the owner is passed beside it to say whose end closes the
    // subscription.
    First->Subscribe<CPingSignal>(*listener, [&](const CPingSignal&) { Log.push_back("lambda"); });
    Root.AddGlobalSignalPreprocessor(*filter);
    Root.Send(CPingSignal{});
    EXPECT_TRUE(Log.empty());

    // Nothing was logged while this filter refused. With it gone, the same send reaches the root's
    // member function and then the child's lambda.
    filter.reset();
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"listener", "lambda"}));
    listener.reset();
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log.size(), 2u);
    // The entries are really removed and not merely skipped, so the counts on both buses fall to
    // 0.
    EXPECT_EQ(Root.SubscriberCount(typeid(CPingSignal)), 0u);
    EXPECT_EQ(First->SubscriberCount(typeid(CPingSignal)), 0u);
}

TEST_F(CEventBusTest, AMemberFunctionIsRemovedBySameMethodAndSameReceiver)
{
    CListener a(Log, "a"), b(Log, "b");
    Root.Subscribe(&a, &CListener::OnPing);
    Root.Subscribe(&b, &CListener::OnPing);
    Root.Subscribe(&a, &CListener::OnPing);
    First->Unsubscribe(&a, &CListener::OnPing); // another bus: nothing
    // The places are a, b, a. Dropping the last leaves a, b, while dropping the first would have
    // left b, a.
    Root.Unsubscribe(&a, &CListener::OnPing);   // the latest of a's two
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CEventBusTest, ASubscriberThatEndsItsOwnLifetimeInItsHandlerLeavesNothingBehind)
{
    struct CSelfDestroyer final : CLifetimeOwner
    {
        int* Cleanups;
        std::vector<std::string>* Log;
        void OnPing(const CPingSignal&)
        {
            Log->push_back("self");
            // No member may be touched after this line, so the log entry has to be written before
            // it.
            delete this; // its lifetime ends here, and with it the subscription
        }
    };
    int cleanups = 0;
    auto* self = new CSelfDestroyer;
    self->Cleanups = &cleanups;
    self->Log = &Log;
    // Counts how often the lifetime ends: it must be once, though the object dies inside its own
    // handler.
    self->Lifetime().OnEnd([&cleanups] { ++cleanups; });
    Root.Subscribe(self, &CSelfDestroyer::OnPing);
    First->Subscribe(self, &CSelfDestroyer::OnPing); // a later bus: must not be called on the dead object
    Record(*First, "after");
    Root.Send(CPingSignal{});
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"self", "after", "after"}));
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(Root.SubscriberCount(typeid(CPingSignal)), 0u);
}

TEST_F(CEventBusTest, ASubscriberDestroyedMidDeliveryByAnotherIsNotCalled)
{
    auto victim = std::make_unique<CListener>(Log, "victim");
    // The killer is subscribed ahead of the victim, so the victim's turn on the root is still to
    // come when it is destroyed. That entry and the one on Second must both be passed over.
    Root.Subscribe<CPingSignal>(
        [&](const CPingSignal&)
        {
            Log.push_back("killer");
            victim.reset();
        });
    Root.Subscribe(victim.get(), &CListener::OnPing);
    Second->Subscribe(victim.get(), &CListener::OnPing);
    Record(*Second, "bystander");
    Root.Send(CPingSignal{});
    EXPECT_EQ(Log, (std::vector<std::string>{"killer", "bystander"}));
}

TEST_F(CEventBusTest, ABusDestroyedBeforeItsSubscribersLeavesThemNothingToCleanUp)
{
    // Declared outside the block so that it outlives both buses, which are destroyed at the
    // closing brace.
    CListener listener(Log);
    {
        CRootEventBus root;
        auto child = CChildEventBus::Create(root);
        root.Subscribe(&listener, &CListener::OnPing);
        child->Subscribe(&listener, &CListener::OnPing);
    }
    listener.Lifetime().End(); // would touch the dead buses if their clean-ups were still attached
    EXPECT_TRUE(Log.empty());
}

TEST_F(CEventBusTest, AStoredSignalIsSentAgainAsItsOwnClass)
{
    int pings = 0, derived = 0;
    Root.Subscribe<CPingSignal>([&](const CPingSignal&) { ++pings; });
    Second->Subscribe<CDerivedPingSignal>([&](const CDerivedPingSignal&) { ++derived; });
    // Held through the base class, so the static type says only that these are signals; SendStored
    // has to find the class from the object.
    std::vector<std::shared_ptr<const IEventBusSignal>> stored{std::make_shared<CPingSignal>(), std::make_shared<CDerivedPingSignal>()};
    for (const auto& signal : stored)
    {
        First->SendStored(*signal);
    }
    // The derived signal is not counted as a ping as well, so delivery by exact type holds for
    // stored signals too.
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(derived, 1);
}

TEST_F(CEventBusTest, TheValidatorIsToldOfEverySubscriptionOnTheRootOnly)
{
    struct CRecordingValidator final : ISubscriptionValidator
    {
        // Keeps the receiver as a pointer to its injectable base, null where there is no such
        // receiver.
        std::vector<std::pair<std::type_index, const Platform::CInjectable*>> Seen;
        void Validate(std::type_index signalType, const Platform::CInjectable* receiver) override
        {
            Seen.emplace_back(signalType, receiver);
        }
    } validator;
    struct CInjectedListener final : CLifetimeOwner, Platform::CInjectable
    {
        void OnPing(const CPingSignal&) {}
    } injected;
    // The validator belongs to this root. The child made from it does not report its own
    // subscriptions.
    CRootEventBus root(&validator);
    auto child = CChildEventBus::Create(root);
    CListener plain(Log);
    root.Subscribe(&injected, &CInjectedListener::OnPing);
    root.Subscribe<COtherSignal>(injected, [](const COtherSignal&) {});
    root.Subscribe(&plain, &CListener::OnPing);
    root.Subscribe<COtherSignal>([](const COtherSignal&) {});
    child->Subscribe(&injected, &CInjectedListener::OnPing);
    using CSeen = std::pair<std::type_index, const Platform::CInjectable*>;
    // A class with several bases may have a base at another address than its own start, so the
    // expected value is converted to the same base the validator gets.
    const Platform::CInjectable* asInjectable = &injected;
    // Four of the five subscriptions are listed, in the order made. The plain listener is not
    // injectable and the bare lambda has no receiver, so both come with null.
    EXPECT_EQ(validator.Seen, (std::vector<CSeen>{{typeid(CPingSignal), asInjectable},
                                                  {typeid(COtherSignal), asInjectable},
                                                  {typeid(CPingSignal), nullptr},
                                                  {typeid(COtherSignal), nullptr}}));
}

#if !defined(MORVIK_NO_ALLOCATION_COUNT)
TEST_F(CEventBusTest, AWarmSendAllocatesNothing)
{
    int count = 0;
    const auto start = Platform::AllocationCount();
    Root.Subscribe<CPingSignal>([&count](const CPingSignal&) { ++count; });
    ASSERT_GT(Platform::AllocationCount(), start); // the counter sees this program's allocations
    First->Subscribe<CPingSignal>([&count](const CPingSignal&) { ++count; });
    Second->Subscribe<CPingSignal>([&](const CPingSignal&) { Root.Send(COtherSignal{}); }); // nested snapshots too
    Second->Subscribe<COtherSignal>([&count](const COtherSignal&) { ++count; });
    CFilter filter(true);
    First->AddGlobalSignalPreprocessor(filter);
    // Two sends warm the buses up, so that the storage for the outer and the nested delivery
    // exists before the count is read.
    Root.Send(CPingSignal{});
    Root.Send(CPingSignal{});
    const auto before = Platform::AllocationCount();
    for (int i = 0; i < 100; ++i)
    {
        Second->Send(CPingSignal{});
    }
    EXPECT_EQ(Platform::AllocationCount(), before);
    // A ping adds 3: one on the root, one on First, and one through the nested signal on Second.
    // Two warm-up sends and 100 measured ones make 102 times 3, which is 306.
    EXPECT_EQ(count, 102 * 3);
}
#endif
