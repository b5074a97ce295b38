#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/bundles/loading/BaseBundleLoaded.h"

#include <memory>

namespace OrvaneEngine
{

class CAssetBundlePaths;
class CContentBundle;

/// One bundle of a request that is read from the application package.
class ILocalBundleLoader
{
public:
    virtual ~ILocalBundleLoader() = default;
    virtual const std::shared_ptr<CLoadingBundle>& LoadingBundle() const = 0;
    /// The open bundle, or an empty reference when the package holds no good bundle for the config.
    virtual Platform::CTask<Platform::CRef<CContentBundle>> LoadBundle(CAssetBundleConfig bundleConfig,
                                                                       Platform::CCancellationToken token) = 0;
};

/// Reads a bundle from the package's bundle folder, where it is a baked folder or an archive, checking it against the
/// config as it opens. A read that throws is tried once more at once; a bundle that is not what the build expects is
/// logged and read as none.
class CLocalBundleLoader final : public CBaseBundleLoaded, public ILocalBundleLoader
{
public:
    CLocalBundleLoader(CBundleRegistry& registry, const CAssetBundlePaths& paths, std::shared_ptr<CLoadingBundle> loadingBundle)
        : CBaseBundleLoaded(registry), _paths(paths), _loadingBundle(std::move(loadingBundle))
    {
    }

    const std::shared_ptr<CLoadingBundle>& LoadingBundle() const override { return _loadingBundle; }
    Platform::CTask<Platform::CRef<CContentBundle>> LoadBundle(CAssetBundleConfig bundleConfig,
                                                               Platform::CCancellationToken token) override;

private:
    Platform::CTask<Platform::CRef<CContentBundle>> Read(CAssetBundleConfig bundleConfig, Platform::CCancellationToken token);

    const CAssetBundlePaths& _paths;
    std::shared_ptr<CLoadingBundle> _loadingBundle;
};

} // namespace OrvaneEngine
