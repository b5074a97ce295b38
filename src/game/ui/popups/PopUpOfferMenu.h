#pragma once

#include "game/ui/menus/MorvikMenu.h"
#include "platform/core/Ref.h"

#include <memory>

namespace Morvik
{

class IOffer;

/// Shows one offer from the store as a pop-up over the main menu.
// PENDING: the offer's visual, ribbon, price and buy button come with the offer pop-ups; until then it keeps what it was opened with.
class CPopUpOfferMenu final : public CMorvikMenu<CPopUpOfferMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::PopUpOfferMenu; }
    void Set(std::shared_ptr<IOffer> offer) { _offer = std::move(offer); }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    /// The tray icon the pop-up came from, set right before it opens.
    Platform::CRef<Platform::CObject> TrayIconSource;

private:
    std::shared_ptr<IOffer> _offer;
};

} // namespace Morvik
