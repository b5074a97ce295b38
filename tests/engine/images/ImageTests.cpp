/*
 * Runs the image downloader and the remote image component against a local HTTP server and a
 * decoder that only looks at the start of the body. Requests are answered on server threads, while
 * the tests step the frame loop until the tasks are done or the image counts as downloaded.
 * Request counts per picture, a count of finished signals and the captured warnings show whether a
 * download was shared, repeated or failed. The fixture injects, constructs and initializes the
 * downloader, in that order, before the first request.
 */
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/RootEventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/images/RemoteImage.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

using namespace OrvaneEngine;
using namespace Platform;
using namespace std::chrono_literals;

namespace
{

/// Accepts bodies that start with "picture" and rejects everything else, as a real decoder rejects a non-image.
/// Its sprites are only handed along and compared, never looked into, so each is a stand-in address kept alive by a
/// small owner.
class CFakeDecoder final : public IImageDecoder
{
public:
    CSpritePtr Decode(std::string_view body) override
    {
        ++Decodes;
        if (!body.starts_with("picture"))
        {
            return nullptr;
        }
        // One sprite is kept per body, so equal bodies give the same pointer and the tests can
        // compare sprites by address: two decodes of "picture a" return one pointer.
        auto& sprite = _sprites[std::string(body)];
        if (!sprite)
        {
            auto owner = std::make_shared<std::string>(body);
            // The aliasing constructor shares ownership of the string but points at it as a
            // sprite, so the address stays unique while a copy lives. Reading through the pointer
            // would be undefined behaviour.
            sprite = CSpritePtr(owner, reinterpret_cast<const CSprite*>(owner.get()));
        }
        return sprite;
    }
    // Gives a test the very pointer the downloader got for that body. It goes through Decode, so
    // it raises Decodes too; read the counter before calling this.
    CSpritePtr SpriteOf(const std::string& body) { return Decode(body); }

    int Decodes = 0;

private:
    std::map<std::string, CSpritePtr> _sprites;
};

class CRecordingView final : public CComponent, public IRemoteImageView
{
public:
    void SetSprite(CSpritePtr sprite) override { Sprites.push_back(std::move(sprite)); }
    void SetColor(vec4 color) override { Colors.push_back(color); }
    void SetNativeSize() override { ++NativeSizes; }

    std::vector<CSpritePtr> Sprites;
    std::vector<vec4> Colors;
    int NativeSizes = 0;
};

class CImageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The captured name is both the key of the count and the end of the body: /a.png counts
        // "a" and answers "picture a".
        Server.Route(EHttpMethod::Get, "/(\\w+)\\.png",
                     [this](const SHttpServerRequest& request)
                     {
                         Count(request.Matches.at(1));
                         if (request.Matches.at(1) == "slow")
                         {
                             std::this_thread::sleep_for(300ms);
                         }
                         return SHttpServerResponse{200, "picture " + request.Matches.at(1), "image/png"};
                     });
        Server.Route(EHttpMethod::Get, "/page",
                     [this](const SHttpServerRequest&)
                     {
                         Count("page");
                         return SHttpServerResponse{200, "<html>not a picture</html>", "text/html"};
                     });
        Server.Start();
        auto& object = Scenes.Create("Menu").CreateObject("Banners");
        Downloader = &object.AddComponent<CImageDownloader>();
        Downloader->Inject(Bus, Client, Decoder);
        Downloader->Construct();
        Downloader->Initialize();
        Bus.Subscribe<CImageDownloadFinishedSignal>(Listener, [this](const CImageDownloadFinishedSignal&) { ++Finished; });
    }

    /// Handlers run on the server's threads, several at once.
    void Count(const std::string& name)
    {
        std::lock_guard lock(RequestsMutex);
        ++Requests[name];
    }
    int RequestsFor(const std::string& name)
    {
        std::lock_guard lock(RequestsMutex);
        return Requests[name];
    }

    std::string Url(const char* path) const { return Server.BaseUrl() + path; }

    template <class T>
    void RunUntil(const T& done)
    {
        // ASSERT_TRUE leaves only this helper when the wait fails; the calling test runs on to its
        // next line.
        ASSERT_TRUE(TestSupport::StepUntil(done, [this] { Loop.RunFrame(0.005f); }));
    }

    struct SListener final : CLifetimeOwner
    {
    } Listener;
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CRootEventBus Bus;
    CHttpServer Server;
    CHttpClient Client;
    CFakeDecoder Decoder;
    CImageDownloader* Downloader = nullptr;
    std::mutex RequestsMutex;
    std::map<std::string, int> Requests;
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
    int Finished = 0;
};

} // namespace

TEST_F(CImageTest, CallersOfOneAddressShareOneDownloadAndTheSpriteStays)
{
    // Both calls come before any frame is run, so the second joins a download that is still under
    // way.
    auto first = Downloader->GetImage(Url("/a.png"), {});
    auto second = Downloader->GetImage(Url("/a.png"), {});
    EXPECT_FALSE(Downloader->IsDownloaded(Url("/a.png")));
    RunUntil([&] { return first.IsDone() && second.IsDone(); });
    EXPECT_EQ(first.Result(), Decoder.SpriteOf("picture a"));
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(RequestsFor("a"), 1);
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(Downloader->IsDownloaded(Url("/a.png")));

    auto later = Downloader->GetImage(Url("/a.png"), {});
    RunUntil([&] { return later.IsDone(); });
    EXPECT_EQ(later.Result(), first.Result());
    EXPECT_EQ(RequestsFor("a"), 1);
    EXPECT_EQ(Finished, 1);
}

TEST_F(CImageTest, ABodyThatIsNoImageIsAFailedDownload)
{
    auto task = Downloader->GetImage(Url("/page"), {});
    RunUntil([&] { return task.IsDone(); });
    // The server answered 200, so it is the null sprite from the decoder that makes this a
    // failure; the error comes out through Result().
    EXPECT_THROW(task.Result(), CImageDownloadError);
    EXPECT_FALSE(Downloader->IsDownloaded(Url("/page")));
    EXPECT_EQ(Finished, 0);
    ASSERT_EQ(Warnings.Lines().size(), 1u);
    EXPECT_NE(Warnings.Lines()[0].find("not an image"), std::string::npos);

    // A failed address may be asked for again, and is downloaded anew.
    auto again = Downloader->GetImage(Url("/page"), {});
    RunUntil([&] { return again.IsDone(); });
    EXPECT_THROW(again.Result(), CImageDownloadError);
    EXPECT_EQ(RequestsFor("page"), 2);
}

TEST_F(CImageTest, FailedRequestsAreLoggedWithTheirStatusOrState)
{
    // Starting and stopping a server yields a port with nothing listening, so the request fails
    // without any HTTP status.
    CHttpServer closed;
    int port = closed.Start();
    closed.Stop();
    struct SCase
    {
        std::string Url;
        std::string Warning;
    };
    // The first path lacks ".png" and so matches neither route, which gives a status; the second
    // gets no answer, which gives only a state.
    const SCase cases[] = {
        {Url("/missing"), "Request failed: Not Found"},
        {"http://127.0.0.1:" + std::to_string(port) + "/x.png", "Request failed: Error"},
    };
    for (const auto& c : cases)
    {
        Warnings.Clear();
        auto task = Downloader->GetImage(c.Url, {});
        RunUntil([&] { return task.IsDone(); });
        EXPECT_THROW(task.Result(), CImageDownloadError);
        EXPECT_EQ(Warnings.Lines(), std::vector<std::string>{c.Warning});
    }
    // SpriteOf isn't called in this test, so zero means that no failed answer was handed to the
    // decoder.
    EXPECT_EQ(Decoder.Decodes, 0);
    EXPECT_EQ(Finished, 0);
}

TEST_F(CImageTest, CancellingTheTokenEndsTheWaitButNotTheDownload)
{
    CCancellationSource source;
    auto task = Downloader->GetImage(Url("/slow.png"), source.Token());
    Loop.RunFrame(0.005f);
    source.Cancel();
    // No frame runs between the cancel and this check: the wait has to end at once.
    EXPECT_THROW(task.Result(), CTaskCancelled);
    RunUntil([&] { return Downloader->IsDownloaded(Url("/slow.png")); });
    EXPECT_EQ(Finished, 1);
}

TEST_F(CImageTest, RemoteImageShowsItsDefaultThenTheNewestAddress)
{
    auto& object = Scenes.Create("Store").CreateObject("Offer");
    auto& view = object.AddComponent<CRecordingView>();
    const vec4 grey(0.5f, 0.5f, 0.5f, 1);
    auto& image = object.AddComponent<CRemoteImage>(nullptr, grey, true);
    image.Inject(*Downloader);
    image.Construct();

    image.SetUrl(Url("/slow.png"));
    // The second address replaces the first while /slow.png is still held back by its 300 ms
    // sleep.
    image.SetUrl(Url("/b.png"));
    ASSERT_FALSE(view.Sprites.empty());
    EXPECT_EQ(view.Sprites.back(), nullptr);
    EXPECT_EQ(view.Colors.back(), grey);
    RunUntil([&] { return Downloader->IsDownloaded(Url("/b.png")) && Downloader->IsDownloaded(Url("/slow.png")); });
    // Extra frames give a late result the chance to reach the view before the history is checked.
    for (int frame = 0; frame < 5; ++frame)
    {
        Loop.RunFrame(0.005f);
    }
    EXPECT_EQ(view.Sprites.back(), Decoder.SpriteOf("picture b"));
    // Searches the whole history, since back() alone would miss a slow picture that was shown and
    // then replaced.
    EXPECT_EQ(std::count(view.Sprites.begin(), view.Sprites.end(), Decoder.SpriteOf("picture slow")), 0);
    EXPECT_EQ(view.NativeSizes, 1);

    image.Hide();
    EXPECT_EQ(view.Colors.back(), vec4(0, 0, 0, 0));
}
