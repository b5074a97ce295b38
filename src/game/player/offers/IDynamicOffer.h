#pragma once

#include "game/player/IOffer.h"
#include "game/player/offers/OfferInfo.h"

#include <memory>

namespace Morvik
{

/// An offer that has a place (store, pop-up, tray), a tray icon and possibly a group.
class IDynamicOffer : public IOffer
{
public:
    /// None for an offer outside any group.
    virtual std::shared_ptr<const COfferGroup> Group() const = 0;
    virtual EOfferPlacement Placement() const = 0;
    virtual ETrayIcon TrayIcon() const = 0;
};

/// The placement has the bit of the place: Popup also covers the tray, and All has every bit.
inline bool HasPlacement(EOfferPlacement placement, EOfferPlacement place)
{
    return (static_cast<int>(placement) & static_cast<int>(place)) != 0;
}

} // namespace Morvik
