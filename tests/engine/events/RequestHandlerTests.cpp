/*
 * Drives requests through a root bus and two child buses. A handler is one of four kinds: with or
 * without a response, and synchronous or asynchronous. Whichever bus is called, the root is
 * searched first and then the children in order of creation, and the first bus that holds the
 * request type decides, even if it lacks the kind asked for. An empty answer from a child passes
 * the request on, while one from the root is final. Handlers that wait go on only when a test
 * steps the scheduler, and failures of the asynchronous forms arrive through the returned task.
 */
#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

struct CFindRequest
{
    std::string Key;
};
struct CFoundResponse
{
    std::string Value;
};
struct COtherResponse
{
};

/// A root with two scene buses, with a scheduler for the asynchronous forms.
class CRequestTest : public testing::Test
{
protected:
    // Declared ahead of the buses, so it exists before them and is destroyed after them.
    CScheduler Scheduler;
    CRootEventBus Root;
    std::shared_ptr<CChildEventBus> First = CChildEventBus::Create(Root);
    std::shared_ptr<CChildEventBus> Second = CChildEventBus::Create(Root);
    std::vector<std::string> Log;

    template <class T>
    static std::string FailureOf(const CTask<T>& task)
    {
        // Result throws what the task failed with, and ErrorOf turns that into text a test can
        // compare.
        return TestSupport::ErrorOf([&] { task.Result(); });
    }

    static std::optional<CFoundResponse> Ask(IEventBus& bus, std::string key = {})
    {
        return bus.ProcessTask<CFindRequest, CFoundResponse>(CFindRequest{std::move(key)});
    }

    // Adds a synchronous handler that logs its name before it answers, so the log shows who was
    // asked even when there was no response. An absent value makes a handler that runs but answers
    // nothing. Name and value are captured by copy because the handler outlives this call.
    void AnswerOn(IEventBus& bus, std::string name, std::optional<std::string> value)
    {
        bus.AddTaskHandler<CFindRequest, CFoundResponse>(
            [this, name, value](const CFindRequest&) -> std::optional<CFoundResponse>
            {
                Log.push_back(name);
                if (!value)
                {
                    return std::nullopt;
                }
                return CFoundResponse{*value};
            });
    }
};

CTask<> WaitFrames(int frames)
{
    co_await Frames(frames);
}

/// A service that handles requests with its member functions, for as long as it lives.
class CFinder final : public CLifetimeOwner
{
public:
    CFoundResponse Find(const CFindRequest& request) { return {"found " + request.Key}; }
    // Takes the request by value, so the coroutine owns a copy that is still valid after it has
    // waited for the next frame.
    CTask<CFoundResponse> FindSlowly(CFindRequest request, CCancellationToken)
    {
        // Counts each end of the coroutine, whether it finishes or is cancelled while waiting. The
        // guard writes to a member, so it has to run before the object is gone.
        CScopeGuard guard([this] { ++Unwound; });
        co_await NextFrame();
        co_return CFoundResponse{"slowly " + request.Key};
    }
    int Unwound = 0;
};

} // namespace

TEST_F(CRequestTest, TheFourKindsOfOneTypeLiveSideBySideAndTheCallChoosesTheKind)
{
    Root.AddTaskHandler<CFindRequest>([this](const CFindRequest& request) { Log.push_back("one-way " + request.Key); });
    Root.AddTaskHandler<CFindRequest, CFoundResponse>([](const CFindRequest& request) { return CFoundResponse{"sync " + request.Key}; });
    Root.AddAsyncTaskHandler<CFindRequest>(
        [this](const CFindRequest& request, CCancellationToken) -> CTask<>
        {
            Log.push_back("async " + request.Key);
            // Returns a finished task without waiting, which is why the caller sees it done before
            // any scheduler step.
            return CompletedTask();
        });
    Root.AddAsyncTaskHandler<CFindRequest, CFoundResponse>(
        [](CFindRequest request, CCancellationToken) -> CTask<CFoundResponse>
        {
            co_await NextFrame();
            co_return CFoundResponse{"async " + request.Key};
        });

    // Both children hand their calls to the root here, since it holds all the handlers.
    First->ProcessTask(CFindRequest{"a"});
    EXPECT_EQ(Ask(*Second, "b").value().Value, "sync b");
    auto oneWay = First->ProcessTaskAsync(CFindRequest{"c"});
    auto withResponse = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>(CFindRequest{"d"});
    EXPECT_TRUE(oneWay.IsDone());
    EXPECT_FALSE(withResponse.IsDone());
    Scheduler.Step();
    ASSERT_TRUE(withResponse.IsDone());
    EXPECT_EQ(withResponse.Result()->Value, "async d");
    EXPECT_EQ(Log, (std::vector<std::string>{"one-way a", "async c"}));
}

TEST_F(CRequestTest, ASecondHandlerOfOneKindIsRefusedAndTheFirstStays)
{
    AnswerOn(*First, "first", "1");
    EXPECT_EQ(TestSupport::ErrorOf([&] { AnswerOn(*First, "again", "2"); }), "Command already exists in the database.");
    EXPECT_EQ(Ask(*First)->Value, "1");
    AnswerOn(Root, "root", "3"); // another bus is another table
    // First still has its own handler, but the root is searched before it, even for a call made on
    // First.
    EXPECT_EQ(Ask(*First)->Value, "3");
}

TEST_F(CRequestTest, TheFirstBusThatHoldsTheTypeDecidesEvenWhenItsKindIsWrong)
{
    Root.AddTaskHandler<CFindRequest>([](const CFindRequest&) {});
    AnswerOn(*First, "child", "value");
    // The root holds the type, though only as a one-way handler, so the search stops there and the
    // child's fitting handler is not tried.
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), "Command not found in the database.");
    // The asynchronous form does not throw at the call; the same error is stored in the task.
    auto task = Root.ProcessTaskAsync(CFindRequest{});
    EXPECT_EQ(FailureOf(task), "Command not found in the database.");

    Root.ClearTask<CFindRequest>(); // also clears the child's, one table deep
    Second->AddTaskHandler<CFindRequest>([](const CFindRequest&) {});
    First->AddAsyncTaskHandler<CFindRequest>([](const CFindRequest&, CCancellationToken) { return CompletedTask(); });
    EXPECT_EQ(TestSupport::ErrorOf([&] { Second->ProcessTask(CFindRequest{}); }), "Command not found in the database."); // First holds it
    EXPECT_TRUE(Log.empty());
}

TEST_F(CRequestTest, AChildsHandlerIsFoundFromAnyBusWhenNoEarlierBusHoldsTheType)
{
    AnswerOn(*Second, "second", "from second");
    // The casts give the list a single element type, which a braced list in a range-based for
    // needs.
    for (IEventBus* bus : {static_cast<IEventBus*>(&Root), static_cast<IEventBus*>(First.get()), static_cast<IEventBus*>(Second.get())})
    {
        EXPECT_EQ(Ask(*bus)->Value, "from second");
    }
    // First was created before Second, so it is asked earlier although its handler was added
    // later.
    AnswerOn(*First, "first", "from first");
    EXPECT_EQ(Ask(*Second)->Value, "from first");
}

TEST_F(CRequestTest, AChildWithoutAResponseIsPassedOverButTheRootsEmptyAnswerStands)
{
    AnswerOn(*First, "first", std::nullopt);
    AnswerOn(*Second, "second", "from second");
    EXPECT_EQ(Ask(Root)->Value, "from second");
    EXPECT_EQ(Log, (std::vector<std::string>{"first", "second"}));

    Log.clear();
    Second->Clear();
    // First is still asked and still has nothing to give. With nobody left after it, the caller
    // gets an error and not an empty result.
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), "Command handler for CFindRequest not found.");
    EXPECT_EQ(Log, (std::vector<std::string>{"first"}));

    Log.clear();
    AnswerOn(Root, "root", std::nullopt);
    // The root's empty answer is handed back as it is, and the log shows that First was not asked
    // after it.
    EXPECT_FALSE(Ask(*First).has_value());
    EXPECT_EQ(Log, (std::vector<std::string>{"root"}));
}

TEST_F(CRequestTest, ARequestNoBusHandlesFailsWithItsShortName)
{
    const std::string message = "Command handler for CFindRequest not found.";
    EXPECT_EQ(TestSupport::ErrorOf([&] { First->ProcessTask(CFindRequest{}); }), message);
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), message);
    // Declared outside the macro so that the task is still there when its failure is read below.
    CTask<> oneWay;
    EXPECT_NO_THROW(oneWay = Second->ProcessTaskAsync<CFindRequest>());
    auto withResponse = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>();
    EXPECT_EQ(FailureOf(oneWay), message);
    EXPECT_EQ(FailureOf(withResponse), message);
    // Only the qualification of the outer name is cut; the one inside the template argument stays.
    EXPECT_EQ(ShortTypeName(typeid(Platform::CTask<Platform::CCancellationToken>)), "CTask<Platform::CCancellationToken>");
}

TEST_F(CRequestTest, ClearTaskFromAChildRemovesOneTableDeepOnEveryBus)
{
    Root.AddTaskHandler<CFindRequest>([this](const CFindRequest&) { Log.push_back("root one-way"); });
    Root.AddAsyncTaskHandler<CFindRequest>(
        [this](const CFindRequest&, CCancellationToken)
        {
            Log.push_back("root async");
            return CompletedTask();
        });
    AnswerOn(*Second, "second", "x");
    // Takes the root's one-way handler and leaves its asynchronous one, so a type with two kinds
    // on one bus needs two calls to disappear.
    First->ClearTask<CFindRequest>();
    Root.ProcessTaskAsync(CFindRequest{}).Forget();
    // The root still holds the type through its asynchronous handler, which gives the error for a
    // wrong kind. After the second clear no bus holds it, and the message changes.
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), "Command not found in the database.");
    EXPECT_EQ(Log, (std::vector<std::string>{"root async"}));
    First->ClearTask<CFindRequest>();
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), "Command handler for CFindRequest not found.");
}

TEST_F(CRequestTest, TheFormsWithoutARequestHandTheHandlerADefaultOne)
{
    Root.AddTaskHandler<CFindRequest>([this](const CFindRequest& request) { Log.push_back("[" + request.Key + "]"); });
    Root.ProcessTask<CFindRequest>();
    EXPECT_EQ(Log, (std::vector<std::string>{"[]"}));
}

TEST_F(CRequestTest, HandlerFailuresAndCancellationsReachTheCaller)
{
    First->AddTaskHandler<CFindRequest>([](const CFindRequest&) { throw std::invalid_argument("bad key"); });
    AnswerOn(*Second, "second", "never");
    EXPECT_THROW(Root.ProcessTask(CFindRequest{}), std::invalid_argument);

    First->AddAsyncTaskHandler<CFindRequest, CFoundResponse>(
        [](CFindRequest, CCancellationToken) -> CTask<CFoundResponse>
        {
            co_await NextFrame();
            throw std::invalid_argument("late failure");
        });
    CCancellationSource source;
    First->AddAsyncTaskHandler<CFindRequest>(
        [](CFindRequest, CCancellationToken token) -> CTask<>
        {
            // The wait watches the token by polling, so a cancel needs a further scheduler step
            // before the handler can react to it.
            co_await Until([token] { return token.IsCancellationRequested(); });
            // This throw makes the task end as cancelled, not as failed.
            token.ThrowIfCancellationRequested();
        });
    auto failing = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>(CFindRequest{});
    auto cancelled = Root.ProcessTaskAsync(CFindRequest{}, source.Token());
    Scheduler.Step();
    source.Cancel();
    Scheduler.Step();
    EXPECT_EQ(FailureOf(failing), "late failure");
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_TRUE(Log.empty());
}

TEST_F(CRequestTest, TheChildrenAreAskedOneAfterAnotherForAnAsynchronousResponse)
{
    // The handler is registered for CFoundResponse but returns an optional of it, which is how an
    // asynchronous handler can answer that it has nothing.
    First->AddAsyncTaskHandler<CFindRequest, CFoundResponse>(
        [this](CFindRequest, CCancellationToken) -> CTask<std::optional<CFoundResponse>>
        {
            Log.push_back("first asked");
            co_await NextFrame();
            Log.push_back("first answered none");
            co_return std::nullopt;
        });
    Second->AddAsyncTaskHandler<CFindRequest, CFoundResponse>(
        [this](CFindRequest request, CCancellationToken) -> CTask<CFoundResponse>
        {
            Log.push_back("second asked");
            co_await NextFrame();
            co_return CFoundResponse{"second: " + request.Key};
        });
    auto task = First->ProcessTaskAsync<CFindRequest, CFoundResponse>(CFindRequest{"k"});
    EXPECT_EQ(Log, (std::vector<std::string>{"first asked"}));
    Scheduler.Step();
    // One step resumes First, and its empty answer starts Second in that same step. Second then
    // waits for a frame of its own, so the whole request takes two steps.
    EXPECT_EQ(Log, (std::vector<std::string>{"first asked", "first answered none", "second asked"}));
    Scheduler.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result()->Value, "second: k");
}

TEST_F(CRequestTest, TheRequestOutlivesTheCallersCopyForAsWellAsTheHandlerRuns)
{
    Root.AddAsyncTaskHandler<CFindRequest, CFoundResponse>(
        [](const CFindRequest& request, CCancellationToken) -> CTask<CFoundResponse>
        {
            co_await WaitFrames(2);
            co_return CFoundResponse{request.Key}; // a reference into the bus's own copy
        });
    CTask<std::optional<CFoundResponse>> task;
    {
        // Destroyed at the closing brace while the handler is still waiting. The long key is more
        // than common string types store inside the object, so a stale reference would probably
        // show.
        auto request = std::make_unique<CFindRequest>(CFindRequest{std::string(64, 'k')});
        task = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>(*request);
    }
    Scheduler.Step();
    Scheduler.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result()->Value, std::string(64, 'k'));
}

TEST_F(CRequestTest, AnOwnersHandlersEndWithItAndARunInProgressIsCancelled)
{
    auto finder = std::make_unique<CFinder>();
    // Request and response types come from the signature of the member function, so they need not
    // be spelled out.
    First->AddTaskHandler(finder.get(), &CFinder::Find);
    First->AddAsyncTaskHandler(finder.get(), &CFinder::FindSlowly);
    EXPECT_EQ(Ask(Root, "x")->Value, "found x");
    auto slow = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>(CFindRequest{"y"});
    Scheduler.Step();
    EXPECT_EQ(slow.Result()->Value, "slowly y");

    auto interrupted = Root.ProcessTaskAsync<CFindRequest, CFoundResponse>(CFindRequest{"z"});
    // The counter lies inside finder, so it may be read only until the reset. Ending the lifetime
    // as a separate step leaves room to check it in between: 1 from the finished run, 2 after the
    // interrupted one.
    int* unwound = &finder->Unwound;
    EXPECT_EQ(*unwound, 1);
    finder->Lifetime().End();
    EXPECT_EQ(*unwound, 2); // the handler's clean-up ran while its object was whole
    EXPECT_TRUE(interrupted.IsCancelled());
    finder.reset();
    EXPECT_EQ(TestSupport::ErrorOf([&] { Ask(Root); }), "Command handler for CFindRequest not found.");
    // If the old entry were still there, this would be refused as a second handler of the same
    // kind.
    First->AddTaskHandler<CFindRequest, CFoundResponse>([](const CFindRequest&) { return CFoundResponse{"new"}; }); // the place is free
}

TEST_F(CRequestTest, AResponseOfAnotherTypeIsACastError)
{
    AnswerOn(Root, "root", "text");
    // The lookup goes by request type and kind, so the handler is found and the wrong response
    // type shows as a cast error, not as a missing handler. The extra parentheses keep the comma
    // in the template arguments from splitting the macro's argument.
    EXPECT_THROW((Root.ProcessTask<CFindRequest, COtherResponse>(CFindRequest{})), CCastError);
}

TEST_F(CRequestTest, AHandlerMayClearItsOwnTypeWhileItRuns)
{
    std::string captured(100, 'c');
    Root.AddTaskHandler<CFindRequest>(
        [this, captured](const CFindRequest&)
        {
            // Removes the handler that is just running. The bus has to keep the callable alive
            // until it returns, or the captured string and this would be gone by the next line.
            Root.ClearTask<CFindRequest>();
            Log.push_back(captured); // the handler's captures are still there
        });
    Root.ProcessTask(CFindRequest{});
    EXPECT_EQ(Log, (std::vector<std::string>{captured}));
}
