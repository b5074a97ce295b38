#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

class IOffer;

/// Offers a rifle for sale as a pop-up.
// PENDING: the rifle's card, price and buy button come with the weapon offers; until then it keeps what it was opened with.
class CWeaponPopUpOfferUpMenu final : public CMorvikMenu<CWeaponPopUpOfferUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::WeaponPopUpOfferMenu; }
    void Setup(std::shared_ptr<IOffer> offer) { _offer = std::move(offer); }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }

private:
    std::shared_ptr<IOffer> _offer;
};

} // namespace Morvik
