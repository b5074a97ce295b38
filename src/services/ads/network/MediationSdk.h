#pragma once

#include "platform/core/text/EnumNames.h"

#include <functional>
#include <string>
#include <vector>

namespace Tessaro
{

/// The two ad formats the game shows through the mediation network.
enum class EMediationAdFormat : int
{
    Interstitial = 0,
    Rewarded = 1,
};
ENUM_NAMES(EMediationAdFormat, Interstitial, Rewarded)

/// What the mediation network says about one ad.
struct SMediationAdInfo
{
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string AdFormat;
    std::string RevenuePrecision;
    double Revenue = 0;
};

/// Why the mediation network could not load or show an ad.
struct SMediationErrorInfo
{
    int Code = 0;
    std::string Message;
};

/// The callbacks of one ad format; the network calls them on the main thread.
class IMediationAdListener
{
public:
    virtual ~IMediationAdListener() = default;
    virtual void OnAdLoaded(const SMediationAdInfo& adInfo) = 0;
    virtual void OnAdLoadFailed(const std::string& adUnitId, const SMediationErrorInfo& error) = 0;
    virtual void OnAdDisplayFailed(const SMediationErrorInfo& error, const SMediationAdInfo& adInfo) = 0;
    virtual void OnAdDisplayed(const SMediationAdInfo& adInfo) = 0;
    virtual void OnAdClicked(const SMediationAdInfo& adInfo) = 0;
    virtual void OnAdHidden(const SMediationAdInfo& adInfo) = 0;
    virtual void OnAdRevenuePaid(const SMediationAdInfo& adInfo) = 0;
    /// Rewarded ads only: the player watched long enough for the reward.
    virtual void OnAdReceivedReward(const SMediationAdInfo& adInfo) = 0;
};

/// The ad mediation network: it starts with the ad units it will serve, loads and shows one ad per format and
/// reports through the format's listener.
class IMediationSdk
{
public:
    virtual ~IMediationSdk() = default;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// Starts the network; SdkInitialized is raised once it is up.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetListener(EMediationAdFormat format, IMediationAdListener* listener) = 0;
    virtual void LoadAd(EMediationAdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(EMediationAdFormat format, const std::string& adUnitId) const = 0;
    /// Shows the loaded ad, with no placement and no custom data.
    virtual void ShowAd(EMediationAdFormat format, const std::string& adUnitId) = 0;

    std::function<void()> SdkInitialized;
};

} // namespace Tessaro
