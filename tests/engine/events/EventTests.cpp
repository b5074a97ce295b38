/*
 * Exercises an event's listener list, above all when a listener changes the list or destroys
 * something in the middle of an invocation. An invocation works on the listeners it started with:
 * new ones wait for the next, and unsubscribed or cleared ones still run, but those whose owner
 * has ended are skipped. An event can itself be bound to an object or to the bus, and then the
 * object's end or a reset signal empties it. Most tests let listeners write to a shared log, so
 * that both order and absence can be compared.
 */
#include "engine/events/Event.h"

#include "platform/core/AllocationCount.h"
#include "engine/events/RootEventBus.h"
#include "engine/reset/ResetGameSignal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvaneEngine;
using Platform::CLifetimeOwner;

namespace
{

// Keeps a reference to the caller's log, so the log must be declared first and outlive the widget.
class CWidget final : public CLifetimeOwner
{
public:
    explicit CWidget(std::vector<std::string>& log, std::string name = "widget") : _log(log), _name(std::move(name)) {}
    void OnClick() { _log.push_back(_name); }
    void OnValue(const int& value) { _log.push_back(_name + " " + std::to_string(value)); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

/// An object that owns its own click event, as a button does.
class CButton final : public CLifetimeOwner
{
public:
    // The CLifetimeOwner base is already built when this member is initialised, so the button can
    // be handed over as the owner of its own event.
    CEvent<> Clicked{"click", *this};
};

} // namespace

TEST(CEventTest, ListenersRunInOrderWithTheArgument)
{
    std::vector<std::string> log;
    CWidget widget(log);
    CEvent<int> changed("changed");
    changed.Subscribe([&log](int value) { log.push_back("lambda " + std::to_string(value)); });
    changed.Subscribe(&widget, &CWidget::OnValue);
    changed.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 7", "widget 7"}));
    EXPECT_EQ(changed.EventName(), "changed");
}

TEST(CEventTest, OneUnsubscribeRemovesTheLatestOfTwoEqualListeners)
{
    std::vector<std::string> log;
    CWidget a(log, "a"), b(log, "b");
    CEvent<> clicked("click");
    clicked.Subscribe(&a, &CWidget::OnClick);
    clicked.Subscribe(&b, &CWidget::OnClick);
    clicked.Subscribe(&a, &CWidget::OnClick);
    clicked.Unsubscribe(&b, &CWidget::OnValue); // never subscribed: nothing changes
    clicked.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    clicked.Unsubscribe(&a, &CWidget::OnClick);
    clicked.Invoke();
    // The remaining order tells which entry went: dropping the first "a" would have left "b", "a".
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(CEventTest, AListenerThatUnsubscribesItselfRunsThisTimeOnly)
{
    struct CSelfRemover final : CLifetimeOwner
    {
        // Has no initial value, so it must be set before the first invocation.
        CEvent<>* Event;
        int Calls = 0;
        void OnClick()
        {
            ++Calls;
            Event->Unsubscribe(this, &CSelfRemover::OnClick);
        }
    } remover;
    CEvent<> clicked("click");
    remover.Event = &clicked;
    int later = 0;
    clicked.Subscribe(&remover, &CSelfRemover::OnClick);
    clicked.Subscribe(
        [&]
        {
            ++later;
            clicked.Subscribe([&] { ++later; }); // joins from the next invocation
        });
    clicked.Invoke();
    clicked.Invoke();
    EXPECT_EQ(remover.Calls, 1);
    // The first invocation adds 1 and subscribes an extra lambda. The second adds 1 for the
    // original and 1 for that extra one, and what it subscribes itself does not run any more,
    // which makes 3.
    EXPECT_EQ(later, 1 + 2);
}

TEST(CEventTest, ListenersRemovedDuringAnInvocationStillRunInItButNotInTheNext)
{
    std::vector<std::string> log;
    CWidget later(log, "later");
    CEvent<> clicked("click");
    // Runs ahead of the listener it removes, so the first invocation shows that the removed one
    // still gets its turn. In the second invocation this call finds nothing to remove.
    clicked.Subscribe([&] { clicked.Unsubscribe(&later, &CWidget::OnClick); });
    clicked.Subscribe(&later, &CWidget::OnClick);
    clicked.Invoke();
    clicked.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"later"}));

    // Clearing the event in a listener leaves the rest of this invocation as it was.
    log.clear();
    CEvent<> closed("close");
    closed.Subscribe([&] { closed.Clear(); });
    closed.Subscribe(&later, &CWidget::OnClick);
    closed.Invoke();
    closed.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"later"}));
    EXPECT_EQ(closed.ListenerCount(), 0u);
}

TEST(CEventTest, AFailingListenerIsLoggedAndTheOthersStillRun)
{
    TestSupport::CLogCapture errors;
    std::vector<std::string> log;
    CEvent<> clicked("click");
    clicked.Subscribe([&] { log.push_back("first"); });
    clicked.Subscribe([] { throw std::runtime_error("listener broke"); });
    clicked.Subscribe([&] { log.push_back("third"); });
    // The exception must stay inside Invoke. If it came out, "third" would be missing and the
    // caller would pay for another listener's failure.
    EXPECT_NO_THROW(clicked.Invoke());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    // An ASSERT, because the next check indexes the first line and must not run on an empty list.
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("listener broke"), std::string::npos);
}

TEST(CEventTest, AnEventBoundToAnObjectLosesItsListenersWhenTheObjectEnds)
{
    std::vector<std::string> log;
    auto screen = std::make_unique<CWidget>(log, "screen");
    CEvent<> clicked("click", *screen);
    clicked.Subscribe([&] { log.push_back("listener"); });
    // The listener is a lambda without an owner, so only the binding of the event to screen can
    // remove it. The event itself lives on and takes new listeners afterwards.
    screen.reset();
    clicked.Invoke();
    EXPECT_TRUE(log.empty());
    clicked.Subscribe([&] { log.push_back("new"); });
    clicked.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));

    CWidget ended(log);
    // Ends the lifetime while the object still exists, so that an ended owner can be passed in
    // below without a dangling pointer.
    ended.Lifetime().End();
    CEvent<> unbound("unbound");
    unbound.BindToOnDestroy(nullptr);
    unbound.BindToOnDestroy(&ended); // has ended already: nothing
    unbound.Subscribe([&] { log.push_back("kept"); });
    unbound.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"new", "kept"}));
}

TEST(CEventTest, AnEventBoundToTheBusLosesItsListenersOnEveryReset)
{
    CRootEventBus bus;
    int calls = 0;
    // The binding works through a subscription to CResetGameSignal on the bus, which is counted
    // further down.
    CEvent<std::string> languageChanged("language", bus);
    languageChanged.Subscribe([&](const std::string&) { ++calls; });
    bus.Send(CResetGameSignal{});
    languageChanged.Invoke("de");
    EXPECT_EQ(calls, 0);
    languageChanged.Subscribe([&](const std::string&) { ++calls; });
    languageChanged.Invoke("fr");
    EXPECT_EQ(calls, 1);
    {
        CEvent<> shortLived("short", bus);
    }
    // The one subscription left belongs to languageChanged; shortLived took its own away when it
    // was destroyed. Otherwise the reset sent next would reach an event that no longer exists.
    EXPECT_EQ(bus.SubscriberCount(typeid(CResetGameSignal)), 1u);
    bus.Send(CResetGameSignal{});
}

TEST(CEventTest, ListenersEndWithTheirOwnersEvenDuringAnInvocation)
{
    std::vector<std::string> log;
    auto victim = std::make_unique<CWidget>(log, "victim");
    CWidget bystander(log, "bystander");
    CEvent<> clicked("click");
    clicked.Subscribe(
        [&]
        {
            log.push_back("killer");
            victim.reset();
        });
    clicked.Subscribe(victim.get(), &CWidget::OnClick);
    // Captures the pointer by reference, so running it after the reset would dereference null.
    // Naming the victim as owner is what keeps it from being called.
    clicked.Subscribe(*victim, [&victim] { victim->OnClick(); });
    clicked.Subscribe(&bystander, &CWidget::OnClick);
    clicked.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "bystander"}));
    // The killer and the bystander remain; both of the victim's listeners left the list with it.
    EXPECT_EQ(clicked.ListenerCount(), 2u);
}

TEST(CEventTest, AButtonDestroyedByItsOwnClickLeavesNothingDangling)
{
    std::vector<std::string> log;
    auto button = std::make_unique<CButton>();
    CWidget other(log, "other");
    button->Clicked.Subscribe(
        [&]
        {
            log.push_back("close");
            // Invoke is still on the stack when its event is destroyed, so it must not touch the
            // event's members after this listener returns. The remaining listener is not called,
            // although its owner is still alive.
            button.reset(); // the event itself goes here
        });
    button->Clicked.Subscribe(&other, &CWidget::OnClick);
    button->Clicked.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_EQ(button, nullptr);
}

#if !defined(MORVIK_NO_ALLOCATION_COUNT)
TEST(CEventTest, AWarmInvocationAllocatesNothing)
{
    std::vector<std::string> log;
    CWidget widget(log);
    CEvent<int> changed("changed");
    CEvent<> clicked("click");
    int sum = 0;
    changed.Subscribe([&sum](int value) { sum += value; });
    changed.Subscribe(widget,
                      [&sum, &clicked](int value)
                      {
                          sum += value;
                          clicked.Invoke(); // a nested snapshot
                      });
    clicked.Subscribe([&sum] { ++sum; });
    // Runs both events once before the count is taken, so that storage they set up on first use
    // and keep is not counted. Without this warm-up the comparison could fail on the first round
    // of the loop.
    changed.Invoke(1);
    const auto before = Platform::AllocationCount();
    for (int i = 0; i < 100; ++i)
    {
        changed.Invoke(1);
    }
    EXPECT_EQ(Platform::AllocationCount(), before);
    // Each outer invocation adds 1 from the first listener, 1 from the second and 1 from the
    // nested click. With the warm-up there are 101 of them, so the sum is 303.
    EXPECT_EQ(sum, 101 * 3);
}
#endif
