#pragma once

#include <string_view>

namespace ServerData
{

/// The offer group of the currency shop.
class COfferCurrencyGroup final
{
public:
    static constexpr std::string_view GroupId = "CurrencyShop";
    static constexpr int GroupPriority = 0;

    COfferCurrencyGroup() = delete;
};

} // namespace ServerData
