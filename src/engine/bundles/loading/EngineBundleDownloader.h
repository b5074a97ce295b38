#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/loading/BaseBundleLoaded.h"
#include "engine/bundles/loading/BundleWebRequest.h"

#include <memory>

namespace OrvaneEngine
{

class CBundleInfo;

/// One remote bundle of a request: fetched first, opened later.
class IBundleDownloader
{
public:
    virtual ~IBundleDownloader() = default;
    virtual bool DownloadCompleted() const = 0;
    virtual bool LoadCompleted() const = 0;
    virtual Platform::CTask<> DownloadBundleAsync(Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<> LoadBundleAsync(Platform::CCancellationToken token) = 0;
    /// For requests that only download: the bundle stays in the version cache and is not opened.
    virtual void SaveDownloadedBundleToCache() = 0;
};

/// Fetches a remote bundle through a bundle web request and opens it into the registry.
class CEngineBundleDownloader final : public CBaseBundleLoaded, public IBundleDownloader
{
public:
    CEngineBundleDownloader(CBundleRegistry& registry, CBundleInfo& bundleInfo, std::shared_ptr<CLoadingBundle> loadingBundle,
                            CBundleWebRequest webRequest)
        : CBaseBundleLoaded(registry), _loadingBundle(std::move(loadingBundle)), _webRequest(std::move(webRequest)), _bundleInfo(bundleInfo)
    {
    }

    bool DownloadCompleted() const override { return _downloadCompleted; }
    bool LoadCompleted() const override { return _loadCompleted; }
    Platform::CTask<> DownloadBundleAsync(Platform::CCancellationToken token) override;
    Platform::CTask<> LoadBundleAsync(Platform::CCancellationToken token) override;
    void SaveDownloadedBundleToCache() override;

private:
    std::shared_ptr<CLoadingBundle> _loadingBundle;
    CBundleWebRequest _webRequest;
    CBundleInfo& _bundleInfo;
    bool _downloadCompleted = false;
    bool _loadCompleted = false;
};

} // namespace OrvaneEngine
