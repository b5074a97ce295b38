#pragma once

#include "data/features/perks/ShopPerksBaseConfig.h"

namespace ServerData
{

/// The shipped shop-perk table.
class CShopPerksConfig final : public CShopPerksBaseConfig
{
public:
    CShopPerksConfig();
};

} // namespace ServerData
