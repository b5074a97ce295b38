/*
 * Builds the events for bundle downloads in one reused parameter object and sends them to the
 * analytics service. Each method clears that object first, or a key from an earlier event, such as
 * Error, would go out with the next one.
 */
#include "game/modes/bundles/BundleDownloadAnalytics.h"

#include "platform/core/text/Format.h"
#include "engine/bundles/IBundleManager.h"

#include <ranges>

namespace Morvik
{

void CBundleDownloadAnalytics::SendBundleLoadStart(const std::vector<std::int32_t>& bundleIds, EBundleDownloadSource source)
{
    // For ids 3, 5 and 8 with 5 already downloaded, this gives "3, 8".
    const std::string ids =
        Platform::Join(bundleIds | std::views::filter([this](std::int32_t id) { return !_bundleManager.IsBundleDownloaded(id); }), ", ");
    // The finish and fail events have no such check.
    if (ids.empty())
    {
        return;
    }
    _parameters.Clear();
    _parameters.Insert("BundleId", ids);
    _parameters.Insert("Source", std::string(Platform::EnumName(source)));
    _analytics.SendData("BundleDownloadStart", _parameters);
}

void CBundleDownloadAnalytics::SendBundlesDownloadFinish(EBundleDownloadSource source)
{
    _parameters.Clear();
    _parameters.Insert("Source", std::string(Platform::EnumName(source)));
    _analytics.SendData("BundlesDownloadFinish", _parameters);
}

void CBundleDownloadAnalytics::SendBundlesDownloadFail(OrvaneEngine::EBundleError error, EBundleDownloadSource source)
{
    _parameters.Clear();
    _parameters.Insert("Error", std::string(Platform::EnumName(error)));
    _parameters.Insert("Source", std::string(Platform::EnumName(source)));
    _analytics.SendData("BundlesDownloadFail", _parameters);
}

} // namespace Morvik
