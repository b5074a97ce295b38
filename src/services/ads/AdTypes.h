#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/services/Analytics.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessaro
{

/// The kind of an ad.
enum class EAdUnit : int
{
    None = 0,
    Rewarded = 1,
    Interstitial = 2,
};
ENUM_NAMES(EAdUnit, None, Rewarded, Interstitial)

/// How one show of an ad ended, as the network reports it.
enum class EAdPlayResult : int
{
    Success = 0,
    Failed = 1,
    Closed = 2,
};
ENUM_NAMES(EAdPlayResult, Success, Failed, Closed)

/// Why an ad that ended counts as watched.
enum class EAdSuccessType : int
{
    None = 0,
    Standard = 1,
    FailedButMarkedAsSuccess = 2,
    ClosedButMarkedAsSuccess = 3,
};
ENUM_NAMES(EAdSuccessType, None, Standard, FailedButMarkedAsSuccess, ClosedButMarkedAsSuccess)

/// Why an ad that ended does not count.
enum class EEditorFailReason : int
{
    None = 0,
    Closed = 1,
    Error = 2,
};
ENUM_NAMES(EEditorFailReason, None, Closed, Error)

/// One key and value that the caller of an ad wants on every analytics event of that ad.
using CAdAnalyticsEntry = std::pair<std::string, OrvaneEngine::CAnalyticsValue>;

/// What the caller of an ad attaches to it, carried through every ad signal.
class ICustomAdData
{
public:
    virtual ~ICustomAdData() = default;
    virtual std::vector<CAdAnalyticsEntry> GetAnalyticsData() const = 0;
};

/// What the network says about the ad it showed.
class IAdInfo
{
public:
    virtual ~IAdInfo() = default;
    virtual std::string AdNetwork() const = 0;
    /// The network's own id of the ad unit.
    virtual std::string AdUnit() const = 0;
    virtual double Revenue() const = 0;
};

/// A paid impression, as the network reports it.
class IAdImpressionInfo : public IAdInfo
{
public:
    virtual std::string AdPlatform() const = 0;
    virtual std::string AdFormat() const = 0;
    virtual std::string Currency() const = 0;
    virtual std::string Precision() const = 0;
};

/// The ad info of a provider that has none to give.
class CEmptyAdInfo final : public IAdInfo
{
public:
    std::string AdNetwork() const override { return {}; }
    std::string AdUnit() const override { return {}; }
    double Revenue() const override { return 0; }
};

/// What a provider returns for one show.
struct CAdPlayResult
{
    CAdPlayResult(EAdPlayResult result, std::shared_ptr<const IAdInfo> adInfo) : Result(result), AdInfo(std::move(adInfo)) {}

    EAdPlayResult Result;
    std::shared_ptr<const IAdInfo> AdInfo;
};

/// The network's settings, handed to the provider when it starts.
class IAdsProviderInitializationData
{
public:
    virtual ~IAdsProviderInitializationData() = default;
};

} // namespace Tessaro
