#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/bundles/BundleLoadResult.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MorvikTest
{

/// Bundle-download analytics that keeps one line a report: "start", "finish", or "fail" and the error's name.
class CFakeBundleAnalytics final : public Morvik::IBundleAnalytics
{
public:
    void SendBundleLoadStart(const std::vector<std::int32_t>&, Morvik::EBundleDownloadSource) override { Log.emplace_back("start"); }
    void SendBundlesDownloadFinish(Morvik::EBundleDownloadSource) override { Log.emplace_back("finish"); }
    void SendBundlesDownloadFail(OrvaneEngine::EBundleError error, Morvik::EBundleDownloadSource) override
    {
        Log.push_back("fail " + std::string(Platform::EnumName(error)));
    }

    std::vector<std::string> Log;
};

} // namespace MorvikTest
