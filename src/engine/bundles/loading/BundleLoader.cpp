/*
 * Carries out bundle requests as coroutines that report through a result the caller polls.
 * LoadBundles builds a context with the downloads and local loads still needed, then Process reads
 * the local bundles while downloads are being started, and opens or caches what was downloaded.
 * The coroutines share the context by shared pointer, which keeps its loaders and result alive
 * across suspensions. Exceptions become an error in the result, with cancellation kept apart from
 * failure.
 */
#include "engine/bundles/loading/BundleLoader.h"

#include "platform/core/text/Format.h"
#include "engine/build/ConfigVersion.h"
#include "engine/build/Platform.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/BundleManagerSettings.h"
#include "engine/bundles/BundleRegistry.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/logging/LoggerExtensions.h"

#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

namespace BundleLoaderDetail
{
/// A local bundle that would not open: its loader has said why, with the bundle's name and place, once.
class CLocalBundleNotOpened final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace BundleLoaderDetail

// The settings, the provider, the manager, the logger and everything in the services are held by
// reference, so they must outlive the loader.
CBundleLoader::CBundleLoader(const CBundleManagerSettings& settings, IApplicationVersionProvider& versionProvider,
                             IBundleManager& bundleManager, ILogger& logger, SBundleLoaderServices services)
    : _bundleManagerSettings(settings),
      _versionProvider(versionProvider),
      _bundleManager(bundleManager),
      _logger(logger),
      _services(services)
{
}

CBundleLoader::~CBundleLoader()
{
    // Ended here, while the members the running request uses are still whole.
    Lifetime().End();
}

std::string CBundleLoader::DownloadUrl(const CAssetBundleConfig& config) const
{
    // Every platform other than iOS gets the "Android" part, as in
    // "<address>/1.2/Android/<bundle>" for version 1.2.
    return _bundleManagerSettings.CdnUrl() + "/" + _versionProvider.GetVersion() + "/" + (CPlatform::IsIosPlatform ? "iOS" : "Android") +
           "/" + config.BundleName();
}

CContentBundle* CBundleLoader::GetLoadedBundleFromEngineRegistry(std::string_view bundleName) const
{
    return bundleName.empty() ? nullptr : _services.Registry.Find(bundleName);
}

std::shared_ptr<CBundleLoadResult> CBundleLoader::LoadBundles(const std::vector<std::int32_t>& bundleIds, bool onlyDownload,
                                                              CCancellationToken ct)
{
    auto context = BuildContext(bundleIds, onlyDownload);
    // Tested before the cancellation below, so a request with nothing to do leaves a running one
    // alone.
    if (context->BundleLoadResult->IsDone())
    {
        return context->BundleLoadResult;
    }
    if (_loadBundlesCts)
    {
        _loadBundlesCts->Cancel();
    }
    // Linked to the caller's token, so the request is stopped either by the caller or by a newer
    // request that cancels this source.
    _loadBundlesCts = CCancellationSource::CreateLinked({ct});
    _currentProcessingContext = context;
    auto token = _loadBundlesCts->Token();
    auto processing = Process(context, token);
    processing.CancelledBy(token).Forget();
    return context->BundleLoadResult;
}

std::shared_ptr<CBundleLoader::CBundleLoadContext> CBundleLoader::BuildContext(const std::vector<std::int32_t>& bundleIds,
                                                                               bool onlyDownload)
{
    auto ids = _bundleManager.GetBundlesWithDependencies(bundleIds);
    bool offline = _bundleManagerSettings.OfflineMode();
    std::vector<std::shared_ptr<CLoadingBundle>> downloading;
    std::vector<std::shared_ptr<CLoadingBundle>> local;
    auto context = std::make_shared<CBundleLoadContext>();
    context->OnlyDownload = onlyDownload;
    for (auto id : ids)
    {
        auto& info = _bundleManager.GetBundleInfo(id);
        const auto& config = info.BundleConfig();
        // What counts as present depends on the request: being downloaded is enough for a
        // download, but a load needs the bundle open. A remote bundle that is downloaded but not
        // open therefore still gets a downloader in a load request.
        bool present = onlyDownload ? _bundleManager.IsBundleDownloaded(id) : _bundleManager.IsBundleLoaded(id);
        if (!present && config.DeliveryType() == EBundleType::Remote && !offline)
        {
            // The downloader and the result share this object, so progress set by the one is seen
            // through the other.
            auto loading = std::make_shared<CLoadingBundle>(id, config.SizeInKb());
            downloading.push_back(loading);
            context->BundleDownLoaders.push_back(std::make_unique<CEngineBundleDownloader>(
                _services.Registry, info, loading,
                CBundleWebRequest(DownloadUrl(config), config, _services.HttpClient, _services.VersionCache)));
        }
    }
    if (!onlyDownload)
    {
        for (auto id : ids)
        {
            auto& info = _bundleManager.GetBundleInfo(id);
            // Offline, every bundle is taken from the package, remote and already open ones
            // included; LoadLocalBundles settles the open ones without reading them again.
            if (offline || (!info.IsLoaded() && info.BundleConfig().DeliveryType() == EBundleType::Local))
            {
                auto loading = std::make_shared<CLoadingBundle>(id, info.BundleConfig().SizeInKb());
                local.push_back(loading);
                // The package here is a plain folder on every platform, so one loader reads it everywhere.
                context->LocalBundlesToLoad.push_back(std::make_unique<CLocalBundleLoader>(_services.Registry, _services.Paths, loading));
            }
        }
    }
    // Copied before the downloads are moved into their own group below. The result thus gets one
    // group of downloads only, and one of downloads followed by local bundles.
    std::vector<std::shared_ptr<CLoadingBundle>> loading = downloading;
    loading.insert(loading.end(), local.begin(), local.end());
    context->BundleLoadResult =
        std::make_shared<CBundleLoadResult>(CLoadingBundles(std::move(downloading)), CLoadingBundles(std::move(loading)));
    // Nothing is left to do when all is present, or when a download request is made offline, since
    // neither list is filled then. LoadBundles sees the finished result and starts no coroutine.
    if (context->BundleDownLoaders.empty() && context->LocalBundlesToLoad.empty())
    {
        context->BundleLoadResult->SetAsCompleted();
    }
    return context;
}

CTask<> CBundleLoader::Process(std::shared_ptr<CBundleLoadContext> context, CCancellationToken token)
{
    auto& result = *context->BundleLoadResult;
    try
    {
        // Both tasks are created before either is awaited, so downloads get going while local
        // bundles are still being read.
        auto local = LoadLocalBundles(context, token);
        local.CancelledBy(token);
        auto starting = StartDownloads(context, token);
        starting.CancelledBy(token);
        // A request whose local part failed starts no further downloads.
        CScopeGuard stopStarting([&starting] { starting.Cancel(); });
        co_await local;
        co_await starting;
        // Reached once the local bundles are open and the last download has been started, though
        // not necessarily finished.
        co_await OpenDownloadedBundles(context, token);
        result.SetAsCompleted();
    }
    catch (const CTaskCancelled&)
    {
        // Cancellation is caught apart from other exceptions, so it reaches the result without
        // being logged as a failure.
        result.SetError(EBundleError::CanceledError);
    }
    catch (...)
    {
        Fail(result, std::current_exception());
    }
}

CTask<> CBundleLoader::LoadLocalBundles(std::shared_ptr<CBundleLoadContext> context, CCancellationToken token)
{
    // One at a time, in the order of the request. The first failure leaves the loop by exception,
    // so the bundles after it stay untried.
    for (auto& loader : context->LocalBundlesToLoad)
    {
        auto id = loader->LoadingBundle()->BundleId();
        auto& info = _bundleManager.GetBundleInfo(id);
        // The bundle may be open already, as happens offline or when it was opened since the
        // context was built. Its info is pointed at the open one and its progress is filled,
        // because no loader will do so.
        if (auto* open = GetLoadedBundleFromEngineRegistry(info.BundleConfig().BundleName()))
        {
            info.SetBundle(open);
            loader->LoadingBundle()->SetProgress(1.0f);
            continue;
        }
        // Marked when it fails, so that a damaged bundle is told apart from the ones its failure leaves untried.
        CRef<CContentBundle> bundle;
        try
        {
            bundle = co_await loader->LoadBundle(info.BundleConfig(), token);
        }
        catch (const CTaskCancelled&)
        {
            // A cancelled load says nothing about the bundle, so its failure mark stays as it was.
            throw;
        }
        catch (...)
        {
            info.SetFailedToOpen(true);
            throw;
        }
        // Also clears a mark left by an earlier attempt when the bundle opens this time.
        info.SetFailedToOpen(!bundle);
        if (!bundle)
        {
            // A type of its own, so that Fail can tell that the loader has already logged this.
            throw BundleLoaderDetail::CLocalBundleNotOpened(Format("Bundle load failed {0}", id));
        }
        info.SetBundle(bundle.Get());
    }
}

CTask<> CBundleLoader::StartDownloads(std::shared_ptr<CBundleLoadContext> context, CCancellationToken token)
{
    for (std::size_t index = 0; index < context->BundleDownLoaders.size(); ++index)
    {
        // With a limit of 2 and three downloads, the third waits until the count falls from 2 to
        // 1. The setting is read again at each check, so a changed limit applies to downloads not
        // yet started.
        co_await Until([this, context] { return context->ActiveDownloads < _bundleManagerSettings.MaxConcurrentDownloadsCount(); });
        // Counted before the download runs, so the next pass of the loop already sees the slot as
        // taken.
        ++context->ActiveDownloads;
        auto download = RunDownload(context, index, token);
        download.CancelledBy(token).Forget();
    }
}

CTask<> CBundleLoader::RunDownload(std::shared_ptr<CBundleLoadContext> context, std::size_t index, CCancellationToken token)
{
    try
    {
        co_await context->BundleDownLoaders.at(index)->DownloadBundleAsync(token);
        --context->ActiveDownloads;
    }
    catch (const CTaskCancelled&)
    {
    }
    catch (...)
    {
        // The slot is given back, so the remaining downloads of a failed request do not wait for ever.
        --context->ActiveDownloads;
        // Nobody awaits this task, so the error is put in the result here; OpenDownloadedBundles
        // watches for it there.
        Fail(*context->BundleLoadResult, std::current_exception());
    }
}

CTask<> CBundleLoader::OpenDownloadedBundles(std::shared_ptr<CBundleLoadContext> context, CCancellationToken token)
{
    auto& result = *context->BundleLoadResult;
    auto pending = [&context]
    {
        return std::any_of(context->BundleDownLoaders.begin(), context->BundleDownLoaders.end(),
                           [](const auto& downloader) { return !downloader->LoadCompleted(); });
    };
    // Waits for bundles to be opened or cached, not merely downloaded. The error test ends the
    // wait after a failed download, which might otherwise never count as completed.
    while (pending() && result.Error() == EBundleError::None)
    {
        for (auto& downloader : context->BundleDownLoaders)
        {
            // Downloads are handled as they finish, whatever their order; the others are looked at
            // again on a later pass.
            if (!downloader->DownloadCompleted() || downloader->LoadCompleted())
            {
                continue;
            }
            if (context->OnlyDownload)
            {
                downloader->SaveDownloadedBundleToCache();
            }
            else
            {
                co_await downloader->LoadBundleAsync(token);
                // One bundle a frame, so opening many does not stall a frame.
                co_await NextFrame();
            }
        }
        co_await NextFrame();
    }
}

void CBundleLoader::Fail(CBundleLoadResult& result, std::exception_ptr error)
{
    try
    {
        // Rethrown to pick the handler by type. The specific handlers must come before the one for
        // std::exception, which would otherwise catch CLocalBundleNotOpened and log it a second
        // time.
        std::rethrow_exception(error);
    }
    catch (const BundleLoaderDetail::CLocalBundleNotOpened&)
    {
        result.SetError(EBundleError::UnknownError);
    }
    catch (const CBundleRequestError& failure)
    {
        Logger::LogError(_logger, failure);
        // Only a processing failure is reported as such; every other request failure counts as a
        // connection error.
        result.SetError(failure.Failure() == EBundleRequestFailure::DataProcessingError ? EBundleError::ProcessingError
                                                                                        : EBundleError::ConnectionError);
    }
    catch (const std::exception& failure)
    {
        Logger::LogError(_logger, failure);
        result.SetError(EBundleError::UnknownError);
    }
    catch (...)
    {
        Logger::LogError(_logger, "A bundle request failed with an unknown error");
        result.SetError(EBundleError::UnknownError);
    }
}

} // namespace OrvaneEngine
