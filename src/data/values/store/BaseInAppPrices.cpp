/*
 * Keeps a table from price point to store product id, which derived classes fill through the
 * protected AddPrice. The way from price to id uses the map's key, while the way back scans the
 * entries in registration order.
 */
#include "data/values/store/BaseInAppPrices.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

std::vector<std::string> CBaseInAppPrices::AllPrices() const
{
    std::vector<std::string> ids;
    ids.reserve(_prices.Size());
    for (const auto& [price, storeId] : _prices)
    {
        ids.push_back(storeId);
    }
    return ids;
}

const std::string& CBaseInAppPrices::GetStoreId(EInAppPrice price) const
{
    if (const auto* storeId = _prices.Find(price))
    {
        // The reference points into the map, so it must not be kept across a later AddPrice.
        return *storeId;
    }
    throw std::runtime_error(Platform::Format("Price not found for {0}", Platform::EnumName(price)));
}

EInAppPrice CBaseInAppPrices::GetPriceId(std::string_view storeId) const
{
    for (const auto& [price, id] : _prices)
    {
        if (id == storeId)
        {
            return price;
        }
    }
    throw std::runtime_error("Price not found for storeId: " + std::string(storeId));
}

void CBaseInAppPrices::AddPrice(EInAppPrice price, std::string storeId)
{
    _prices.Add(price, std::move(storeId));
}

} // namespace ServerData
