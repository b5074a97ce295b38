#pragma once

#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"

namespace Morvik
{

/// The no-ads pack's tray icon: its tap opens the pack's pop-up with the no-ads content.
class CNoAdsDynamicOfferTrayIcon final : public CPopUpDynamicOfferTrayIcon
{
protected:
    void OnClick() override;
};

} // namespace Morvik
