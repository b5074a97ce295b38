#pragma once

#include "services/purchasing/PurchaseValidator.h"

namespace Tessaro
{

/// For a game that sells no subscriptions: every product is bought for an offer.
class CEmptySimpleProductsProvider final : public ISimpleProductsProvider
{
public:
    const std::vector<std::string>& SimpleProductIds() const override { return _none; }

private:
    std::vector<std::string> _none;
};

} // namespace Tessaro
