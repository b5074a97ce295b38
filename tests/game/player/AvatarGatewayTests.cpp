/*
 * Downloads avatar pictures through the real HTTP client from a small local server and checks how
 * the gateway shares, keeps and retries them. A test asks the gateway for a sprite and gets a
 * task, then steps the scheduler until that task is done. The server counts the requests it
 * receives, which shows whether an answer came from a download or from a kept picture.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "platform/render/resources/Image.h"
#include "platform/ui/graphics/Sprite.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace Morvik;
using namespace Platform;
using namespace std::chrono_literals;

namespace
{

/// A picture endpoint on the loopback address: "good" accounts have a 3x2 picture, any other answers 404.
class CAvatarGatewayTest : public testing::Test
{
protected:
    CAvatarGatewayTest()
    {
        // The folder is local to the constructor, so the picture is read into Png here and the
        // route serves it from memory.
        const TestSupport::CTempFolder folder("avatar");
        CImage(3, 2, u8vec4(200, 40, 40, 255)).SavePng(folder / "avatar.png");
        Png = Platform::ReadFile(folder / "avatar.png").value();
        Server.Route(EHttpMethod::Get, "/(\\w+)/picture",
                     [this](const SHttpServerRequest& request)
                     {
                         ++Hits;
                         // The delay keeps a download under way for a while, so requests for the
                         // same id overlap as they would on a slow network.
                         std::this_thread::sleep_for(20ms);
                         // Matches[1] is the account id captured by the route's pattern: "good1"
                         // gets the picture, "gone" gets the 404.
                         if (request.Matches[1].starts_with("good"))
                         {
                             return SHttpServerResponse{200, Png, "image/png", {}};
                         }
                         return SHttpServerResponse{404, "", "text/plain", {}};
                     });
        Server.Start();
        Provider.UsePictureEndpoint(Server.BaseUrl() + "/");
    }

    template <class T>
    void RunUntilDone(const CTask<T>& task)
    {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this
        // helper; the calling test goes on to its next line. Each round steps the scheduler by
        // 0.005 seconds.
        ASSERT_TRUE(TestSupport::StepUntil([&task] { return task.IsDone(); }, [this] { Scheduler.Step(0.005f); }));
    }

    CScheduler Scheduler;
    CHttpServer Server;
    // Atomic because the handler can raise it on a server thread while the test reads it.
    std::atomic<int> Hits{0};
    std::string Png;
    CHttpClient Http;
    // Provider is built from Http and Gateway from Provider, so these three must keep their order.
    CFacebookAvatarProvider Provider{Http};
    CFacebookAvatarGateway Gateway{Provider};
};

TEST_F(CAvatarGatewayTest, OneDownloadServesEveryCallerAndThePictureIsKeptForTheRun)
{
    Gateway.PreloadAvatars({"", "good1"}, {});
    EXPECT_EQ(Gateway.FindRequest(""), nullptr) << "an empty id is never asked for";
    ASSERT_NE(Gateway.FindRequest("good1"), nullptr);
    EXPECT_TRUE(Gateway.FindRequest("good1")->IsRunning);
    // Both calls come before the scheduler is stepped, while the preload is still running. They
    // join that request, which is why one hit serves the preload and both callers.
    auto first = Gateway.GetSpriteOrDefault("good1", {});
    auto second = Gateway.GetSpriteOrDefault("good1", {});
    RunUntilDone(first);
    RunUntilDone(second);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->Size(), vec2(3, 2));
    EXPECT_EQ(Hits, 1);

    auto later = Gateway.GetSpriteOrDefault("good1", {});
    // Checked without stepping the scheduler: the task must already be finished when it is
    // returned.
    EXPECT_TRUE(later.IsDone()) << "a kept picture answers at once";
    EXPECT_EQ(later.Result(), first.Result());
    EXPECT_EQ(Hits, 1);
}

TEST_F(CAvatarGatewayTest, AFailedDownloadAnswersNullAndIsTriedAgainNextTime)
{
    auto missing = Gateway.GetSpriteOrDefault("gone", {});
    RunUntilDone(missing);
    EXPECT_EQ(missing.Result(), nullptr);
    auto again = Gateway.GetSpriteOrDefault("gone", {});
    RunUntilDone(again);
    // One hit for each call: the failure is not kept as an answer, so the second call downloads
    // again.
    EXPECT_EQ(Hits, 2);

    auto empty = Gateway.GetSpriteOrDefault("", {});
    // An empty id gives a finished task with a null sprite and, as in the preload, starts no
    // request.
    EXPECT_TRUE(empty.IsDone());
    EXPECT_EQ(empty.Result(), nullptr);
}

TEST_F(CAvatarGatewayTest, WithoutAPictureAddressNothingIsSent)
{
    // This provider is never given a picture endpoint, unlike the fixture's. The task still
    // finishes, with null, so a caller waiting on it is not left hanging.
    CFacebookAvatarProvider offline(Http);
    CFacebookAvatarGateway gateway(offline);
    auto sprite = gateway.GetSpriteOrDefault("good1", {});
    RunUntilDone(sprite);
    EXPECT_EQ(sprite.Result(), nullptr);
    EXPECT_EQ(Hits, 0);
}

} // namespace
