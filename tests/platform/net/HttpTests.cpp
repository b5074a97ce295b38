/*
 * Drives a real HTTP client against a server started in the same process, so whole exchanges are
 * checked, from routing to the cache on disk. Before each test the fixture registers its routes
 * and starts the server. Fetch then sends a request and steps the scheduler until the returned
 * task ends. Handlers leave traces in Hits and LastIfNoneMatch, by which the cache tests tell
 * whether a request reached the server and what it carried. The slow route is held by a promise
 * that a test, or at the latest the fixture's destructor, fulfils.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "support/CutOffHttpServer.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>

using namespace Platform;
using namespace std::chrono_literals;

namespace
{

class CHttpTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Server.Route(EHttpMethod::Get, "/hello",
                     [this](const SHttpServerRequest&)
                     {
                         ++Hits;
                         // The last argument holds extra headers; a test looks this one up in
                         // lower case to show that the case of a name does not matter.
                         return SHttpServerResponse{200, "hello there", "text/plain", {{"X-Greeting", "yes"}}};
                     });
        Server.Route(EHttpMethod::Post, "/echo/(\\w+)",
                     [](const SHttpServerRequest& request)
                     {
                         // Joins the captured path part, the body and the tag with colons: a POST
                         // of "payload" to /echo/abc tagged t1 gives "abc:payload:t1". Without the
                         // header the text ends in a colon.
                         return SHttpServerResponse{201, request.Matches.at(1) + ":" + request.Body + ":" +
                                                             FindHttpHeader(request.Headers, "x-tag").value_or("")};
                     });
        // Answers once the test lets it, or after half a minute should the test never do so.
        Server.Route(EHttpMethod::Get, "/slow",
                     [this](const SHttpServerRequest&)
                     {
                         // The future stays ready once the promise is fulfilled, so later requests
                         // to this route are answered at once.
                         SlowAnswerAllowed.wait_for(30s);
                         return SHttpServerResponse{200, "late"};
                     });
        Server.Route(EHttpMethod::Get, "/broken",
                     [](const SHttpServerRequest&) -> SHttpServerResponse { throw std::runtime_error("bad handler"); });
        Server.Route(EHttpMethod::Get, "/tagged",
                     [this](const SHttpServerRequest& request)
                     {
                         ++Hits;
                         LastIfNoneMatch = FindHttpHeader(request.Headers, "If-None-Match").value_or("");
                         // A client that already holds version "v1" gets a 304 without a body and
                         // has to supply the body from its own copy.
                         if (LastIfNoneMatch == "\"v1\"")
                         {
                             return SHttpServerResponse{304, ""};
                         }
                         return SHttpServerResponse{200, "tagged body", "text/plain", {{"ETag", "\"v1\""}}};
                     });
        Server.Route(EHttpMethod::Get, "/fresh",
                     [this](const SHttpServerRequest&)
                     {
                         ++Hits;
                         // Ten minutes of freshness outlast the test, so a cached copy may be
                         // served without asking the server again.
                         return SHttpServerResponse{200, "fresh body", "text/plain", {{"Cache-Control", "max-age=600"}}};
                     });
        Server.Start();
    }

    /// Steps the main thread until the task ends, for at most some real seconds.
    template <class T>
    void RunUntilDone(const CTask<T>& task, std::chrono::milliseconds limit = 10s)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers must
        // still check whether the task is done.
        ASSERT_TRUE(TestSupport::StepUntil([&task] { return task.IsDone(); }, [this] { Scheduler.Step(0.005f); }, limit));
    }

    SHttpResponse Fetch(CHttpClient& client, SHttpRequest request)
    {
        auto task = client.Send(std::move(request));
        RunUntilDone(task);
        // After the limit has run out the task may still be pending; an empty response then lets
        // the caller's own checks fail instead of asking an unfinished task for its result.
        return task.IsDone() ? task.Result() : SHttpResponse{};
    }

    std::string Url(const char* path) const { return Server.BaseUrl() + path; }
    void AllowSlowAnswer()
    {
        // Fulfilling a promise twice throws, and a test may have allowed the answer before the
        // destructor does so again.
        std::call_once(SlowAnswerOnce, [this] { AllowSlow.set_value(); });
    }
    // The server's threads stop at the end of the test: a slow answer still held lets them go.
    ~CHttpTest() override { AllowSlowAnswer(); }

    CScheduler Scheduler;
    std::promise<void> AllowSlow;
    std::once_flag SlowAnswerOnce;
    // Initialised from AllowSlow, so it must be declared after it. Server comes later still and is
    // therefore destroyed before the promise and the future its handler waits on.
    std::shared_future<void> SlowAnswerAllowed = AllowSlow.get_future().share();
    CHttpServer Server;
    std::atomic<int> Hits{0};
    std::string LastIfNoneMatch;
    TestSupport::CTempFolder CacheFolder{"http"};
};

} // namespace

TEST_F(CHttpTest, ServerTakesAFreePortAndAnswersRoutesMissesAndFailures)
{
    EXPECT_GT(Server.Port(), 0);
    CHttpServer other;
    // Started without a port, a second server must find another one; asking for the port in use,
    // as below, must throw.
    EXPECT_NE(other.Start(), Server.Port());
    CHttpServer clash;
    EXPECT_THROW(clash.Start(Server.Port()), std::runtime_error);

    CHttpClient client;
    auto hello = Fetch(client, {.Url = Url("/hello")});
    EXPECT_TRUE(hello.IsSuccess());
    EXPECT_EQ(hello.Status, 200);
    EXPECT_EQ(hello.StatusMessage, "OK");
    EXPECT_EQ(hello.Body, "hello there");
    EXPECT_EQ(FindHttpHeader(hello.Headers, "x-greeting"), "yes");

    auto echo = Fetch(client, {.Url = Url("/echo/abc"), .Method = EHttpMethod::Post, .Headers = {{"X-Tag", "t1"}}, .Body = "payload"});
    EXPECT_EQ(echo.Status, 201);
    EXPECT_EQ(echo.Body, "abc:payload:t1");

    auto missing = Fetch(client, {.Url = Url("/nowhere")});
    EXPECT_TRUE(missing.HasResponse());
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.StatusMessage, "Not Found");

    auto broken = Fetch(client, {.Url = Url("/broken")});
    EXPECT_EQ(broken.Status, 500);

    // One byte above the limit is the smallest body that must be refused.
    auto oversized =
        Fetch(client, {.Url = Url("/echo/big"), .Method = EHttpMethod::Post, .Body = std::string(CHttpServer::MaxBodyBytes + 1, 'x')});
    EXPECT_EQ(oversized.Status, 413);
}

TEST_F(CHttpTest, SlowResponseRunsIntoTheTimeOutWithoutAResponse)
{
    CHttpClient client;
    // Taken before the request is sent, so the span covers the whole wait. The check asks for 250
    // ms, which leaves 50 ms of tolerance below the time-out of 0.3 s.
    auto started = std::chrono::steady_clock::now();
    auto response = Fetch(client, {.Url = Url("/slow"), .TimeoutSeconds = 0.3});
    // The answer could not have come yet: the time-out ended the wait, and not before its time.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 250ms);
    EXPECT_EQ(response.State, EHttpRequestState::TimedOut);
    EXPECT_FALSE(response.HasResponse());
    EXPECT_EQ(response.Status, 0);

    AllowSlowAnswer();
    auto patient = Fetch(client, {.Url = Url("/slow"), .TimeoutSeconds = 5});
    EXPECT_EQ(patient.Body, "late");
}

TEST_F(CHttpTest, CutOffBodyFailsAndIsRetriedUpToTheLimit)
{
    TestSupport::CCutOffHttpServer cutOff("0123456789", 100, "image/png");
    CHttpClient client;
    auto once = Fetch(client, {.Url = cutOff.BaseUrl() + "/picture"});
    EXPECT_EQ(once.State, EHttpRequestState::Error);
    EXPECT_FALSE(once.HasResponse());
    EXPECT_FALSE(once.Error.empty());
    EXPECT_EQ(once.Attempts, 1);

    // RetryCount counts the attempts after the first: 2 retries make 3 attempts, and with the
    // single one above the server has seen 1 + 3 = 4 connections.
    auto retried = Fetch(client, {.Url = cutOff.BaseUrl() + "/picture", .RetryCount = 2});
    EXPECT_EQ(retried.State, EHttpRequestState::Error);
    EXPECT_EQ(retried.Attempts, 3);
    EXPECT_EQ(cutOff.Connections(), 4);
}

TEST_F(CHttpTest, RefusedConnectionAndForeignSchemesFailWithoutAResponse)
{
    CHttpClient client;
    CHttpServer closed;
    // Starting and stopping a server yields a port number that was free a moment ago and on which
    // nobody is expected to listen now.
    int port = closed.Start();
    closed.Stop();
    auto refused = Fetch(client, {.Url = "http://127.0.0.1:" + std::to_string(port) + "/"});
    EXPECT_EQ(refused.State, EHttpRequestState::Error);

    // The empty body checks that no content of a local file comes back through the client.
    auto file = Fetch(client, {.Url = "file:///etc/hostname"});
    EXPECT_EQ(file.State, EHttpRequestState::Error);
    EXPECT_TRUE(file.Body.empty());
}

TEST_F(CHttpTest, CancellingTheTokenOrEndingTheClientStopsTheWait)
{
    CHttpClient client;
    CCancellationSource source;
    auto task = client.Send({.Url = Url("/slow")}, source.Token());
    Scheduler.Step();
    // The route is still held, so only the cancellation can end the task; it must do so at once,
    // without another step of the scheduler.
    source.Cancel();
    EXPECT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), CTaskCancelled);

    // Declared outside the block so that the task outlives its client, whose destruction has to
    // end it as cancelled.
    CTask<SHttpResponse> orphan;
    {
        CHttpClient shortLived;
        orphan = shortLived.Send({.Url = Url("/slow")});
        Scheduler.Step();
    }
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_THROW(orphan.Result(), CTaskCancelled);
}

TEST_F(CHttpTest, CacheRevalidatesTaggedResponsesAndServesFreshOnesWithoutAsking)
{
    {
        CHttpClient client(CacheFolder);
        auto first = Fetch(client, {.Url = Url("/tagged"), .UseCache = true});
        EXPECT_EQ(first.Body, "tagged body");
        EXPECT_FALSE(first.FromCache);
        EXPECT_EQ(LastIfNoneMatch, "");
    }
    // A new client, as after a restart, finds the copy on disk.
    CHttpClient client(CacheFolder);
    auto second = Fetch(client, {.Url = Url("/tagged"), .UseCache = true});
    EXPECT_EQ(LastIfNoneMatch, "\"v1\"");
    // The server answered 304, yet the caller sees the stored 200 and its body. Hits is 2 because
    // revalidating still costs a request.
    EXPECT_EQ(second.Status, 200);
    EXPECT_EQ(second.Body, "tagged body");
    EXPECT_TRUE(second.FromCache);
    EXPECT_EQ(Hits, 2);

    // Without UseCache the stored copy plays no part: no tag is sent, which resets LastIfNoneMatch
    // to empty.
    auto uncached = Fetch(client, {.Url = Url("/tagged")});
    EXPECT_EQ(uncached.Body, "tagged body");
    EXPECT_EQ(LastIfNoneMatch, "");

    Hits = 0;
    EXPECT_EQ(Fetch(client, {.Url = Url("/fresh"), .UseCache = true}).Body, "fresh body");
    auto again = Fetch(client, {.Url = Url("/fresh"), .UseCache = true});
    EXPECT_EQ(again.Body, "fresh body");
    EXPECT_TRUE(again.FromCache);
    EXPECT_EQ(Hits, 1);
}

TEST_F(CHttpTest, CacheMaintenanceTrimsBySizeAndReportsWhileItRuns)
{
    CHttpClient client(CacheFolder);
    Fetch(client, {.Url = Url("/tagged"), .UseCache = true});
    Fetch(client, {.Url = Url("/fresh"), .UseCache = true});
    auto bodies = [this]
    {
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(CacheFolder))
        {
            // The comparison adds 1 or 0, so other files in the folder are not counted.
            count += file.path().extension() == ".body";
        }
        return count;
    };
    EXPECT_EQ(bodies(), 2);

    // Two days and 1 MiB are far above what was just stored, so nothing may be removed. The flag
    // must be set as soon as the call returns, before the scheduler has stepped.
    auto keepAll = client.MaintainCache(std::chrono::hours(48), 1 << 20);
    EXPECT_TRUE(client.IsMaintainingCache());
    RunUntilDone(keepAll);
    EXPECT_FALSE(client.IsMaintainingCache());
    EXPECT_EQ(bodies(), 2);

    // Both bodies are 10 and 11 bytes: a limit of 12 keeps only the newer one.
    auto trim = client.MaintainCache(std::chrono::hours(48), 12);
    RunUntilDone(trim);
    EXPECT_EQ(bodies(), 1);
    Hits = 0;
    // The two bodies make 21 bytes, over the limit of 12. Dropping the older one of 11 leaves 10,
    // so the fresh copy survives and is served without a request.
    EXPECT_TRUE(Fetch(client, {.Url = Url("/fresh"), .UseCache = true}).FromCache);
    EXPECT_EQ(Hits, 0);

    // With a negative age limit even an entry written this instant is too old, so the cache is
    // emptied although the size limit is ample.
    auto expire = client.MaintainCache(std::chrono::seconds(-1), 1 << 20);
    RunUntilDone(expire);
    EXPECT_EQ(bodies(), 0);
}
