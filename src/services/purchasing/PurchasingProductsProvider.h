#pragma once

#include "services/purchasing/PurchaseValidator.h"

namespace Tessaro
{

/// Lists the store's products for the purchasing service.
// PENDING: the product list read from the price tables; it lists no product yet.
class CPurchasingProductsProvider final : public IPurchasingProductsProvider, public ISimpleProductsProvider
{
public:
    const std::vector<std::string>& ProductIds() const override { return _none; }
    const std::vector<std::string>& SimpleProductIds() const override { return _none; }

private:
    std::vector<std::string> _none;
};

} // namespace Tessaro
