#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/loading/EngineBundleDownloader.h"
#include "engine/bundles/loading/LocalBundleLoader.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CHttpClient;
}

namespace OrvaneEngine
{

class CAssetBundleConfig;
class CAssetBundlePaths;
class CBundleManagerSettings;
class CBundleRegistry;
class CBundleVersionCache;
class IApplicationVersionProvider;
class IBundleManager;
class ILogger;

/// What the bundle loader needs of the engine around it.
struct SBundleLoaderServices
{
    CBundleRegistry& Registry;
    const CAssetBundlePaths& Paths;
    const CBundleVersionCache& VersionCache;
    Platform::CHttpClient& HttpClient;
};

/// Opens the bundles a request of the bundle manager names: reads local ones from the package one at a time,
/// downloads remote ones a few at once, and opens the downloaded ones one a frame. It runs one request at a time; a
/// newer request with work to do cancels the one still running. Nothing is thrown to the caller: every failure lands
/// in the result's error and is logged, cancellations excepted.
class CBundleLoader final : public Platform::CLifetimeOwner
{
public:
    CBundleLoader(const CBundleManagerSettings& settings, IApplicationVersionProvider& versionProvider, IBundleManager& bundleManager,
                  ILogger& logger, SBundleLoaderServices services);
    ~CBundleLoader();

    /// Returns at once; the work goes on on the main thread's frames.
    std::shared_ptr<CBundleLoadResult> LoadBundles(const std::vector<std::int32_t>& bundleIds, bool onlyDownload,
                                                   Platform::CCancellationToken ct);
    /// Content-server address, application version, platform name and bundle name, joined by slashes.
    std::string DownloadUrl(const CAssetBundleConfig& config) const;
    CContentBundle* GetLoadedBundleFromEngineRegistry(std::string_view bundleName) const;

private:
    struct CBundleLoadContext
    {
        std::vector<std::unique_ptr<IBundleDownloader>> BundleDownLoaders;
        std::vector<std::unique_ptr<ILocalBundleLoader>> LocalBundlesToLoad;
        std::shared_ptr<CBundleLoadResult> BundleLoadResult;
        bool OnlyDownload = false;
        int ActiveDownloads = 0;
    };

    std::shared_ptr<CBundleLoadContext> BuildContext(const std::vector<std::int32_t>& bundleIds, bool onlyDownload);
    Platform::CTask<> Process(std::shared_ptr<CBundleLoadContext> context, Platform::CCancellationToken token);
    Platform::CTask<> LoadLocalBundles(std::shared_ptr<CBundleLoadContext> context, Platform::CCancellationToken token);
    Platform::CTask<> StartDownloads(std::shared_ptr<CBundleLoadContext> context, Platform::CCancellationToken token);
    Platform::CTask<> RunDownload(std::shared_ptr<CBundleLoadContext> context, std::size_t index, Platform::CCancellationToken token);
    Platform::CTask<> OpenDownloadedBundles(std::shared_ptr<CBundleLoadContext> context, Platform::CCancellationToken token);
    /// Logs a failure and turns it into the result's error.
    void Fail(CBundleLoadResult& result, std::exception_ptr error);

    const CBundleManagerSettings& _bundleManagerSettings;
    IApplicationVersionProvider& _versionProvider;
    IBundleManager& _bundleManager;
    ILogger& _logger;
    SBundleLoaderServices _services;
    std::shared_ptr<CBundleLoadContext> _currentProcessingContext;
    std::unique_ptr<Platform::CCancellationSource> _loadBundlesCts;
};

} // namespace OrvaneEngine
