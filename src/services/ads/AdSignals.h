#pragma once

#include "engine/events/EventBusSignal.h"
#include "services/ads/AdTypes.h"

#include <memory>

namespace Tessaro
{

/// An ad is about to be shown.
struct CAdStartedSignal final : OrvaneEngine::IEventBusSignal
{
    CAdStartedSignal(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit) : CustomData(std::move(customData)), Unit(unit) {}

    std::shared_ptr<const ICustomAdData> CustomData;
    EAdUnit Unit;
};

/// An ad ended and counts as watched.
struct CAdSucceededSignal final : OrvaneEngine::IEventBusSignal
{
    CAdSucceededSignal(std::shared_ptr<const ICustomAdData> customData, std::shared_ptr<const IAdInfo> adInfo, EAdSuccessType successType,
                       EAdUnit unit)
        : CustomData(std::move(customData)), AdInfo(std::move(adInfo)), SuccessType(successType), Unit(unit)
    {
    }

    std::shared_ptr<const ICustomAdData> CustomData;
    std::shared_ptr<const IAdInfo> AdInfo;
    EAdSuccessType SuccessType;
    EAdUnit Unit;
};

/// An ad ended and does not count.
struct CAdFailedSignal final : OrvaneEngine::IEventBusSignal
{
    CAdFailedSignal(EEditorFailReason failReason, std::shared_ptr<const ICustomAdData> customData, std::shared_ptr<const IAdInfo> adInfo,
                    EAdUnit unit)
        : FailReason(failReason), CustomData(std::move(customData)), AdInfo(std::move(adInfo)), Unit(unit)
    {
    }

    EEditorFailReason FailReason;
    std::shared_ptr<const ICustomAdData> CustomData;
    std::shared_ptr<const IAdInfo> AdInfo;
    EAdUnit Unit;
};

/// An ad was asked for, but its unit has none loaded.
struct CAdNotReadySignal final : OrvaneEngine::IEventBusSignal
{
    CAdNotReadySignal(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit) : CustomData(std::move(customData)), Unit(unit) {}

    std::shared_ptr<const ICustomAdData> CustomData;
    EAdUnit Unit;
};

/// An ad was refused because the device is offline.
struct CAdOfflineBlockedSignal final : OrvaneEngine::IEventBusSignal
{
    CAdOfflineBlockedSignal(std::shared_ptr<const ICustomAdData> customData, EAdUnit unit) : CustomData(std::move(customData)), Unit(unit)
    {
    }

    std::shared_ptr<const ICustomAdData> CustomData;
    EAdUnit Unit;
};

/// A unit finished loading (IsReady true), or an ad's result was handled (IsReady false).
struct CAdStateChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CAdStateChangedSignal(EAdUnit adUnit, bool isReady) : AdUnit(adUnit), IsReady(isReady) {}

    EAdUnit AdUnit;
    bool IsReady;
};

/// The network reports a tap on the ad.
struct CAdClickedSignal final : OrvaneEngine::IEventBusSignal
{
    CAdClickedSignal(std::shared_ptr<const ICustomAdData> customData, EAdUnit adUnit, std::shared_ptr<const IAdInfo> adInfo)
        : CustomData(std::move(customData)), AdUnit(adUnit), AdInfo(std::move(adInfo))
    {
    }

    std::shared_ptr<const ICustomAdData> CustomData;
    EAdUnit AdUnit;
    std::shared_ptr<const IAdInfo> AdInfo;
};

/// The network reports a paid impression.
struct CAdImpressionSignal final : OrvaneEngine::IEventBusSignal
{
    CAdImpressionSignal(std::shared_ptr<const ICustomAdData> customData, std::shared_ptr<const IAdImpressionInfo> adImpressionInfo,
                        EAdUnit unit)
        : CustomData(std::move(customData)), AdImpressionInfo(std::move(adImpressionInfo)), Unit(unit)
    {
    }

    std::shared_ptr<const ICustomAdData> CustomData;
    std::shared_ptr<const IAdImpressionInfo> AdImpressionInfo;
    EAdUnit Unit;
};

/// The ad network has started.
struct CAdProviderInitialized final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Tessaro
