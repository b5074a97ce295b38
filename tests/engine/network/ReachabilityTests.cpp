#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace OrvaneEngine;
using namespace Platform;
using namespace std::chrono_literals;

namespace
{

/// A loopback stand-in for the two public probes, whose answers each test chooses.
class CReachabilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Server.Route(EHttpMethod::Get, "/check", [this](const SHttpServerRequest&) { return Answer(CheckStatus); });
        Server.Route(EHttpMethod::Get, "/page", [this](const SHttpServerRequest&) { return Answer(PageStatus); });
        Server.Start();
        Settings = {Server.BaseUrl() + "/check", Server.BaseUrl() + "/page"};
    }
    void TearDown() override
    {
        Release = true;
        CDevice::ForceNetworkReachability(std::nullopt);
    }

    SHttpServerResponse Answer(int status)
    {
        ++Requests;
        if (status < 0)
        {
            // The deadline only guards against a test that never releases it.
            auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!Release && std::chrono::steady_clock::now() < deadline)
            {
                std::this_thread::sleep_for(5ms);
            }
            return {200, "too late"};
        }
        return {status, ""};
    }

    bool Check(CInternetReachabilityChecker& checker, CCancellationToken token = {})
    {
        auto task = checker.CheckForInternetConnection(token);
        // A guard only: a check that works ends long before.
        EXPECT_TRUE(TestSupport::StepUntil([&task] { return task.IsDone(); }, [this] { Scheduler.Step(0.005f); }, 30s));
        return task.IsDone() && task.Result();
    }

    CScheduler Scheduler;
    CHttpServer Server;
    std::atomic<int> CheckStatus{204};
    std::atomic<int> PageStatus{200};
    std::atomic<int> Requests{0};
    std::atomic<bool> Release{false};
    SInternetProbeSettings Settings;
};

} // namespace

TEST_F(CReachabilityTest, NoNetworkMeansNoWithoutARequest)
{
    CHttpClient client;
    CInternetReachabilityChecker checker(client, Settings);
    CDevice::ForceNetworkReachability(ENetworkReachability::NotReachable);
    EXPECT_FALSE(checker.IsInternetReachable());
    EXPECT_FALSE(Check(checker));
    EXPECT_EQ(Requests, 0);
    CDevice::ForceNetworkReachability(ENetworkReachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(checker.IsInternetReachable());
}

TEST_F(CReachabilityTest, ProbesAnswerInTurn)
{
    struct SCase
    {
        int Check;
        int Page;
        bool Reachable;
        int Requests;
    };
    const SCase cases[] = {
        {204, 200, true, 1},
        {200, 200, true, 2},  // a captive portal answers the check, the page proves the way out
        {302, 500, false, 2}, // the redirect leads to the page, which fails
        {500, 404, false, 2},
    };
    CHttpClient client;
    CInternetReachabilityChecker checker(client, Settings);
    for (const auto& c : cases)
    {
        CheckStatus = c.Check;
        PageStatus = c.Page;
        Requests = 0;
        EXPECT_EQ(Check(checker), c.Reachable) << c.Check << "/" << c.Page;
        EXPECT_EQ(Requests, c.Requests) << c.Check << "/" << c.Page;
    }
}

TEST_F(CReachabilityTest, TimeOutsAndRefusalsAreANo)
{
    CHttpClient client;
    CInternetReachabilityChecker checker(client, Settings);
    checker.SetTimeout(0.3);
    CheckStatus = -1;
    PageStatus = -1;
    auto started = std::chrono::steady_clock::now();
    // Both probes hang until released, so a no can only come from their time-outs, each waited out in full; a load on
    // the machine makes the wait longer, never shorter.
    EXPECT_FALSE(Check(checker));
    EXPECT_EQ(Requests, 2);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 550ms);
    Release = true;

    CHttpServer closed;
    int port = closed.Start();
    closed.Stop();
    auto nowhere = "http://127.0.0.1:" + std::to_string(port) + "/";
    CInternetReachabilityChecker offline(client, {nowhere, nowhere});
    EXPECT_FALSE(Check(offline));
}

TEST_F(CReachabilityTest, CancellingDuringTheFirstProbeIsANoNotAnError)
{
    CHttpClient client;
    CInternetReachabilityChecker checker(client, Settings);
    CheckStatus = -1;
    CCancellationSource source;
    auto task = checker.CheckForInternetConnection(source.Token());
    for (int frame = 0; frame < 2000 && Requests == 0; ++frame)
    {
        Scheduler.Step(0.005f);
        std::this_thread::sleep_for(2ms);
    }
    source.Cancel();
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(Requests, 1);
}
