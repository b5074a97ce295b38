#pragma once

#include "game/player/offers/OfferInfo.h"
#include "game/ui/tray/IDynamicTrayIcon.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Morvik
{

class IDynamicOffer;

/// One icon the tray bar wants to show: its kind, the offer it stands for (none for the weapon promotion) and when
/// that offer ends.
class CTrayIconCandidateData final
{
public:
    explicit CTrayIconCandidateData(CTrayIconKind iconType) : IconType(iconType) {}
    CTrayIconCandidateData(CTrayIconKind iconType, std::shared_ptr<IDynamicOffer> offer, ETrayIcon trayIconOverride, bool markerOverride,
                           std::optional<std::int64_t> targetTime)
        : IconType(iconType),
          Offer(std::move(offer)),
          TrayIconOverride(trayIconOverride),
          MarkerOverride(markerOverride),
          TargetTime(targetTime)
    {
    }

    CTrayIconKind IconType;
    std::shared_ptr<IDynamicOffer> Offer;
    ETrayIcon TrayIconOverride = ETrayIcon::None;
    bool MarkerOverride = false;
    /// Unix milliseconds at which the offer ends; empty when it has no end.
    std::optional<std::int64_t> TargetTime;
};

} // namespace Morvik
