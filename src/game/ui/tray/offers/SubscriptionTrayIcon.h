#pragma once

#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"

namespace Morvik
{

/// The subscription offer's tray icon: its tap opens the subscription's own menu, which opens in place.
class CSubscriptionTrayIcon final : public CPopUpDynamicOfferTrayIcon
{
protected:
    void OnClick() override;
};

} // namespace Morvik
