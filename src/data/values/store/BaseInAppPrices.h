#pragma once

#include "platform/core/OrderedMap.h"
#include "data/values/store/EInAppPrice.h"

#include <string>
#include <string_view>
#include <vector>

namespace ServerData
{

/// The store's product id of every real-money price point, and back.
class CBaseInAppPrices
{
public:
    virtual ~CBaseInAppPrices() = default;

    /// Every product id in registration order.
    std::vector<std::string> AllPrices() const;
    /// Throws std::runtime_error "Price not found for {0}" for a price point that is not registered.
    const std::string& GetStoreId(EInAppPrice price) const;
    /// The first price point whose product id is exactly the text (case matters). Throws std::runtime_error
    /// "Price not found for storeId: {id}" when there is none.
    EInAppPrice GetPriceId(std::string_view storeId) const;

protected:
    /// Throws std::invalid_argument for a price point already registered.
    void AddPrice(EInAppPrice price, std::string storeId);

private:
    Platform::COrderedMap<EInAppPrice, std::string> _prices;
};

} // namespace ServerData
