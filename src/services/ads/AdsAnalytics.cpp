/*
 * Turns ad signals from the event bus into analytics events and user properties. Initialize
 * subscribes the handlers, so no signal is reported before it runs. A handler that sends an event
 * clears the shared _parameters, inserts its own keys, lets AddCustomData append the caller's
 * entries and passes the set to Send. The handlers for the provider's start and for ad state skip
 * that path and only set user properties.
 */
#include "services/ads/AdsAnalytics.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "services/ads/AdSignals.h"

#include <stdexcept>
#include <vector>

namespace Tessaro
{

void CAdsAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdClicked);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdSucceeded);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdNotReady);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdOfflineBlocked);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdStarted);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdFailed);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdImpression);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdProviderInitialized);
    _eventBus.Subscribe(this, &CAdsAnalytics::OnAdStateChanged);
    // Gives the three properties a value before the first signal arrives; OnAdProviderInitialized
    // and OnAdStateChanged overwrite them later.
    _analytics.SetUserProperty("AppLovinInitialized", "false");
    _analytics.SetUserProperty("AdsInterstitialReady", "false");
    _analytics.SetUserProperty("AdsRewardedReady", "false");
}

// A null adInfo is allowed and reads as an empty network, an empty unit and zero revenue, so the
// text then holds the R part alone. With network "N1" and an empty unit, the parts are "AN:N1" and
// the revenue, joined by one comma.
std::string CAdsAnalytics::AdInfoText(const IAdInfo* adInfo)
{
    std::vector<std::string> parts;
    const std::string network = adInfo ? adInfo->AdNetwork() : std::string();
    const std::string unit = adInfo ? adInfo->AdUnit() : std::string();
    if (!network.empty())
    {
        parts.push_back("AN:" + network);
    }
    if (!unit.empty())
    {
        parts.push_back("AU:" + unit);
    }
    parts.push_back("R:" + Platform::Format("{0}", adInfo ? adInfo->Revenue() : 0.0));
    std::string text;
    for (const auto& part : parts)
    {
        // The comma goes in front of a part only when something precedes it, so the text neither
        // starts nor ends with one.
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// Must run after the handler has inserted its own keys, because the duplicate check covers those
// too: a caller's entry named "Unit" throws here, before the handler reaches Send. Null data adds
// nothing.
void CAdsAnalytics::AddCustomData(const ICustomAdData* customData)
{
    if (!customData)
    {
        return;
    }
    for (auto& [key, value] : customData->GetAnalyticsData())
    {
        if (_parameters.Contains(key))
        {
            throw std::invalid_argument("the ad's analytics data repeats the key " + key);
        }
        _parameters.Insert(key, value);
    }
}

void CAdsAnalytics::Send(const char* eventName)
{
    _analytics.SendData(eventName, _parameters);
}

void CAdsAnalytics::OnAdStarted(const CAdStartedSignal& signal)
{
    // The parameter set is a member shared by the handlers, so keys of the previous event would
    // leak into this one without the clear.
    _parameters.Clear();
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdStarted");
}

void CAdsAnalytics::OnAdFailed(const CAdFailedSignal& signal)
{
    _parameters.Clear();
    _parameters.Insert("FailReason", std::string(Platform::EnumName(signal.FailReason)));
    _parameters.Insert("AdInfo", AdInfoText(signal.AdInfo.get()));
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdFailed");
}

void CAdsAnalytics::OnAdNotReady(const CAdNotReadySignal& signal)
{
    _parameters.Clear();
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdNotReady");
}

void CAdsAnalytics::OnAdOfflineBlocked(const CAdOfflineBlockedSignal& signal)
{
    _parameters.Clear();
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdOfflineBlocked");
}

void CAdsAnalytics::OnAdSucceeded(const CAdSucceededSignal& signal)
{
    _parameters.Clear();
    // Keeps ads that ended as Standard apart from those marked as watched although they failed or
    // were closed.
    _parameters.Insert("SuccessType", std::string(Platform::EnumName(signal.SuccessType)));
    _parameters.Insert("AdInfo", AdInfoText(signal.AdInfo.get()));
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdSucceeded");
}

void CAdsAnalytics::OnAdClicked(const CAdClickedSignal& signal)
{
    _parameters.Clear();
    _parameters.Insert("AdInfo", AdInfoText(signal.AdInfo.get()));
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.AdUnit)));
    AddCustomData(signal.CustomData.get());
    Send("AdClicked");
}

// Sends two rounds of events for one impression: four names that share the network's fields, then
// AdImpression with the compact AdInfo text, the unit and the caller's data. A null info leaves
// the first set empty, and AdInfoText copes with it in the second.
void CAdsAnalytics::OnAdImpression(const CAdImpressionSignal& signal)
{
    const IAdImpressionInfo* info = signal.AdImpressionInfo.get();
    _parameters.Clear();
    if (info)
    {
        _parameters.Insert("ad_platform", info->AdPlatform());
        _parameters.Insert("ad_source", info->AdNetwork());
        _parameters.Insert("ad_unit_name", info->AdUnit());
        _parameters.Insert("ad_format", info->AdFormat());
        _parameters.Insert("currency", info->Currency());
        _parameters.Insert("precision", info->Precision());
        _parameters.Insert("value", info->Revenue());
    }
    for (const char* name : {"ad_impression", "custom_ad_impression", "custom_ad_impression_ag1", "custom_ad_impression_ag2"})
    {
        Send(name);
    }
    // Starts a new set, so that the ad_ fields, currency, precision and value do not appear on
    // AdImpression.
    _parameters.Clear();
    _parameters.Insert("AdInfo", AdInfoText(info));
    _parameters.Insert("Unit", std::string(Platform::EnumName(signal.Unit)));
    AddCustomData(signal.CustomData.get());
    Send("AdImpression");
}

void CAdsAnalytics::OnAdProviderInitialized(const CAdProviderInitialized&)
{
    _analytics.SetUserProperty("AppLovinInitialized", "true");
}

void CAdsAnalytics::OnAdStateChanged(const CAdStateChangedSignal& signal)
{
    // CBaseAdsManager sends true when the provider reports a loaded ad and false after a show's
    // result; for a loaded interstitial this sets AdsInterstitialReady to "true".
    _analytics.SetUserProperty(signal.AdUnit == EAdUnit::Interstitial ? "AdsInterstitialReady" : "AdsRewardedReady",
                               signal.IsReady ? "true" : "false");
}

} // namespace Tessaro
