#pragma once

#include "data/values/store/BaseInAppPrices.h"

namespace ServerData
{

/// The shipped store products: one special pack per price point, numbered in price order, and the four
/// products of the subscription.
class CInAppPrices final : public CBaseInAppPrices
{
public:
    CInAppPrices();
};

} // namespace ServerData
