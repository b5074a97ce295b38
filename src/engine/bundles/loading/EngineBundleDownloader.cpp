#include "engine/bundles/loading/EngineBundleDownloader.h"

#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/BundleRegistry.h"

namespace OrvaneEngine
{

using namespace Platform;

CTask<> CEngineBundleDownloader::DownloadBundleAsync(CCancellationToken token)
{
    // The client reports no progress of a transfer, so a bundle goes from nothing to whole when it has arrived.
    co_await _webRequest.Send(token);
    _loadingBundle->SetProgress(1.0f);
    _downloadCompleted = true;
}

CTask<> CEngineBundleDownloader::LoadBundleAsync(CCancellationToken)
{
    const auto& config = _bundleInfo.BundleConfig();
    CContentBundle* bundle = GetLoadedBundleFromEngineRegistry(config.BundleName());
    if (!bundle)
    {
        try
        {
            bundle = &Registry().Add(CContentBundle::FromArchive(_webRequest.TakeArchive(), config));
        }
        catch (const CBundleFormatError& error)
        {
            // What cannot be opened must not be served from the cache again.
            _webRequest.ForgetCachedVersions();
            throw CBundleRequestError(EBundleRequestFailure::DataProcessingError, error.what());
        }
    }
    else
    {
        _webRequest.Discard();
    }
    _bundleInfo.SetBundle(bundle);
    _loadCompleted = true;
    co_return;
}

void CEngineBundleDownloader::SaveDownloadedBundleToCache()
{
    _webRequest.Discard();
    _loadCompleted = true;
}

} // namespace OrvaneEngine
