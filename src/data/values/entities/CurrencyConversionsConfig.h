#pragma once

#include "data/values/ConsumableValueEntity.h"

#include <memory>

namespace ServerData
{

/// How missing soft currency is paid for in hard currency.
class CCurrencyConversionsConfig final
{
public:
    CCurrencyConversionsConfig() = delete;

    /// Hard currency worth the missing soft currency, rounded up.
    static std::shared_ptr<CConsumableValueEntity> SoftCurrencyToHardCurrency(const CConsumableValueEntity& missingSoftCurrency);

private:
    static constexpr int HardCurrencyToSoftCurrencyRatio = 15;
};

} // namespace ServerData
