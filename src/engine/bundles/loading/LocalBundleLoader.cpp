/*
 * Opens a bundle from the streaming assets path and adds it to the registry, or returns the one
 * already registered under that name. LoadBundle handles logging and the retry, while Read looks
 * in the registry, opens the bundle in the background and registers it. A format error becomes an
 * empty reference and is not retried, whereas other exceptions, except cancellation, are.
 */
#include "engine/bundles/loading/LocalBundleLoader.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/bundles/BundleRegistry.h"
#include "engine/bundles/loading/BackgroundWork.h"

namespace OrvaneEngine
{

using namespace Platform;

CTask<CRef<CContentBundle>> CLocalBundleLoader::LoadBundle(CAssetBundleConfig bundleConfig, CCancellationToken token)
{
    auto path = _paths.StreamingAssetsPath(bundleConfig).string();
    for (int attempt = 1;; ++attempt)
    {
        try
        {
            co_return co_await Read(bundleConfig, token);
        }
        catch (const CTaskCancelled&)
        {
            // A cancelled request is over; trying again would only be cancelled too.
            throw;
        }
        catch (const std::exception& error)
        {
            LogError("{}", Format(attempt == 1 ? "Failed when loading {0} from {1} on first attempt {2}"
                                               : "Failed when loading {0} from {1} on second attempt {2}",
                                  bundleConfig.BundleName(), path, error.what()));
            // The first failure falls through to the loop's increment and reads again; the second
            // is rethrown to the caller.
            if (attempt == 2)
            {
                throw;
            }
        }
    }
}

CTask<CRef<CContentBundle>> CLocalBundleLoader::Read(CAssetBundleConfig bundleConfig, CCancellationToken token)
{
    if (auto* open = GetLoadedBundleFromEngineRegistry(bundleConfig.BundleName()))
    {
        _loadingBundle->SetProgress(1.0f);
        co_return CRef<CContentBundle>(open);
    }
    // Carries a format error back as a value, because an exception leaving Read would make
    // LoadBundle try the same bad bundle again.
    struct SOpened
    {
        std::unique_ptr<CContentBundle> Bundle;
        std::string Problem;
    };
    auto location = _paths.StreamingAssetsPath(bundleConfig);
    auto opened = co_await Detail::RunInBackground(
        [location, bundleConfig]() -> SOpened
        {
            try
            {
                return {CContentBundle::Open(location, bundleConfig), {}};
            }
            catch (const CBundleFormatError& error)
            {
                return {nullptr, error.what()};
            }
        });
    // Checked before progress or registry change, so a cancelled read leaves both alone.
    token.ThrowIfCancellationRequested();
    _loadingBundle->SetProgress(1.0f);
    if (!opened.Bundle)
    {
        LogError("Bundle {} at {} cannot be opened: {}", bundleConfig.BundleName(), location.string(), opened.Problem);
        co_return CRef<CContentBundle>();
    }
    // Another request may have opened the bundle while this one read it.
    if (auto* open = GetLoadedBundleFromEngineRegistry(bundleConfig.BundleName()))
    {
        // The copy just read is dropped on return, and both requests share the registered bundle.
        co_return CRef<CContentBundle>(open);
    }
    co_return CRef<CContentBundle>(&Registry().Add(std::move(opened.Bundle)));
}

} // namespace OrvaneEngine
