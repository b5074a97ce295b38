#pragma once

#include "services/purchasing/PurchaseValidator.h"

namespace Tessaro
{

/// For a game that sells no subscriptions: every purchase is reported to attribution.
class CEmptyProductSubscriptionVerifier final : public IProductSubscriptionVerifier
{
public:
    bool IsSubscription(const std::string&) const override { return false; }
};

} // namespace Tessaro
