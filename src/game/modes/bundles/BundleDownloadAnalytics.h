/*
 * Declares how bundle downloads are reported, and the class that passes the reports to the
 * analytics service. The game-mode downloader and the background downloader both hold just the
 * interface and tell themselves apart by the source they pass.
 */
#pragma once

#include "engine/bundles/BundleLoadResult.h"
#include "engine/services/Analytics.h"
#include "game/modes/bundles/BundleIds.h"

#include <cstdint>
#include <vector>

namespace OrvaneEngine
{
class IBundleManager;
}

namespace Morvik
{

/// The analytics events of bundle downloads.
class IBundleAnalytics
{
public:
    virtual ~IBundleAnalytics() = default;

    /// Names only the bundles not yet downloaded; sends nothing when every one is.
    virtual void SendBundleLoadStart(const std::vector<std::int32_t>& bundleIds, EBundleDownloadSource source) = 0;
    virtual void SendBundlesDownloadFinish(EBundleDownloadSource source) = 0;
    // A cancelled background run is reported here as well, with CanceledError.
    virtual void SendBundlesDownloadFail(OrvaneEngine::EBundleError error, EBundleDownloadSource source) = 0;
};

class CBundleDownloadAnalytics final : public IBundleAnalytics
{
public:
    CBundleDownloadAnalytics(OrvaneEngine::IBundleManager& bundleManager, OrvaneEngine::IAnalytics& analytics)
        : _bundleManager(bundleManager), _analytics(analytics)
    {
    }

    void SendBundleLoadStart(const std::vector<std::int32_t>& bundleIds, EBundleDownloadSource source) override;
    void SendBundlesDownloadFinish(EBundleDownloadSource source) override;
    void SendBundlesDownloadFail(OrvaneEngine::EBundleError error, EBundleDownloadSource source) override;

private:
    // Asked which ids are already downloaded when a start event is built; held by reference, so it
    // must outlive this object.
    OrvaneEngine::IBundleManager& _bundleManager;
    OrvaneEngine::IAnalytics& _analytics;
    /// Cleared and refilled for every event.
    OrvaneEngine::CAnalyticsParameters _parameters;
};

} // namespace Morvik
