#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <memory>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// Tells the player what is missing for a purchase and offers a way to get it.
// PENDING: the shortfall, its icon and the buy shortcut come with the shortage menus; until then it keeps what it was opened with.
class CNotEnoughCurrencyMenu final : public CMorvikMenu<CNotEnoughCurrencyMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::NotEnoughCurrency; }
    /// Set right before the menu opens.
    std::shared_ptr<ServerData::IValueEntity> TotalCurrencyRequired;
    std::function<void()> BuyCurrencyAction;
};

} // namespace Morvik
