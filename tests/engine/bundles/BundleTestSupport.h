#pragma once

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/build/ConfigVersion.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleManager.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/logging/Logger.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace BundleTests
{

using namespace OrvaneEngine;
using namespace Platform;
using namespace std::chrono_literals;

/// A component of the test templates, with a value read from the template and a note of whether it woke.
class ITestMarker
{
public:
    virtual ~ITestMarker() = default;
    virtual int Value() const = 0;
};

class CBundleTestMarker final : public CComponent, public ITestMarker
{
public:
    int Value() const override { return _value; }
    bool Awoken = false;

protected:
    void Awake() override { Awoken = true; }

private:
    int _value = 0;

    AUTHORED_FIELDS(CBundleTestMarker, _value)
};

class CBundleTestLid final : public CComponent
{
};

/// Takes pictures whose bytes start with "png" and refuses the rest, as a real decoder refuses what is no image.
class CTestImageDecoder final : public IImageDecoder
{
public:
    CSpritePtr Decode(std::string_view body) override
    {
        if (!body.starts_with("png"))
        {
            return nullptr;
        }
        auto owner = std::make_shared<std::string>(body);
        return CSpritePtr(owner, reinterpret_cast<const CSprite*>(owner.get()));
    }
};

class CTestVersion final : public IApplicationVersionProvider
{
public:
    std::string GetVersion() const override { return "1.2.3"; }
};

/// Keeps what the engine's logger is told.
class CRecordingLogger final : public ILogger
{
public:
    void LogLevel(ELogLevel level, std::string_view message) override { Lines.push_back(EnumName(level) + ": " + std::string(message)); }
    void LogLevel(ELogLevel level, const std::exception& error) override { LogLevel(level, std::string_view(error.what())); }
    void Decorate(ILogger&) override {}

    std::vector<std::string> Lines;
};

struct STestAsset
{
    std::string Path;
    std::string Kind;
    std::string Content;
};

/// A template of a crate with a lid, whose marker carries the value.
inline std::string CrateTemplate(int value)
{
    return R"({"name": "Crate", "components": [{"type": "CBundleTestMarker", "fields": {"value": )" + std::to_string(value) +
           R"(}}], "children": [{"name": "Lid", "components": [{"type": "CBundleTestLid"}]}]})";
}

/// Bakes a bundle folder as the baker does: the assets, then a manifest with their sizes and hashes.
inline CAssetBundleConfig BakeBundle(const std::filesystem::path& root, std::int32_t id, const std::string& name,
                                     std::vector<std::int32_t> dependencies, const std::vector<STestAsset>& assets,
                                     EBundleType delivery = EBundleType::Local)
{
    auto folder = root / name;
    std::filesystem::remove_all(folder);
    CBundleManifest manifest;
    manifest.Id = id;
    manifest.Name = name;
    manifest.Dependencies = std::move(dependencies);
    for (const auto& asset : assets)
    {
        Platform::WriteFile(folder / asset.Path, asset.Content);
        manifest.Assets.push_back(CBundleManifest::DescribeFile(folder, asset.Path, asset.Kind));
    }
    manifest.Version = manifest.ComputeVersion();
    Platform::WriteFile(folder / CBundleManifest::FileName, manifest.Write());
    return CAssetBundleConfig::FromBakedFolder(folder, delivery);
}

/// The content server: archives by address, with switches for the ways a server goes wrong, and a count of how many
/// requests it answers at once.
class CTestContentServer final
{
public:
    CTestContentServer()
    {
        _server.Route(EHttpMethod::Get, "/(.*)", [this](const SHttpServerRequest& request) { return Answer(request); });
        _server.Start();
    }
    ~CTestContentServer() { _server.Stop(); }

    std::string BaseUrl() const { return _server.BaseUrl(); }
    void Publish(const std::string& path, std::string body)
    {
        std::lock_guard lock(_mutex);
        _files[path] = std::move(body);
    }
    void Unpublish(const std::string& path)
    {
        std::lock_guard lock(_mutex);
        _files.erase(path);
    }
    std::vector<std::string> Requests()
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }

    std::atomic<int> DelayMs{0};
    std::atomic<int> MaxInFlight{0};

private:
    SHttpServerResponse Answer(const SHttpServerRequest& request)
    {
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(request.Path);
        }
        int now = ++_inFlight;
        int seen = MaxInFlight.load();
        while (now > seen && !MaxInFlight.compare_exchange_weak(seen, now))
        {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(DelayMs.load()));
        --_inFlight;
        std::lock_guard lock(_mutex);
        auto found = _files.find(request.Path);
        if (found == _files.end())
        {
            return {404, "not here"};
        }
        return {200, found->second, "application/octet-stream"};
    }

    std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::vector<std::string> _requests;
    std::atomic<int> _inFlight{0};
    CHttpServer _server;
};

/// A temporary package and data folder, the main thread's scheduler and a scene to put managers in.
class CBundleTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CBundleTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); }) {}

    void SetUp() override { std::filesystem::create_directories(Package()); }
    void TearDown() override
    {
        Scene.DestroyAll();
        Scene.FlushDestroyed();
    }

    std::filesystem::path Package() const { return Root / "package"; }
    std::filesystem::path CacheFolder() const { return Root / "data" / "bundles"; }

    CBundleManager& StartManager(CBundleManagerSettings settings, std::vector<CAssetBundleConfig> configs)
    {
        auto& object = Scene.CreateObject("Bundles");
        auto& manager = object.AddComponent<CBundleManager>(std::move(settings), std::move(configs));
        manager.Inject(Version, Logger, Paths, Client, &Decoder);
        manager.Construct();
        return manager;
    }

    template <class F>
    void RunUntil(const F& done)
    {
        ASSERT_TRUE(TestSupport::StepUntil(done, [this] { Scheduler.Step(1.0f / 60.0f); }));
    }

    TestSupport::CTempFolder Root{"bundles"};
    CScheduler Scheduler;
    // Before the client, so that the client ends first and lets go of its kept-alive connections.
    CTestContentServer Server;
    CHttpClient Client;
    CTestVersion Version;
    CRecordingLogger Logger;
    CTestImageDecoder Decoder;
    CAssetBundlePaths Paths{Root / "package", Root / "data" / "bundles"};
    CScene Scene{"Project"};
    TestSupport::CLogCapture Errors;
};

} // namespace BundleTests
