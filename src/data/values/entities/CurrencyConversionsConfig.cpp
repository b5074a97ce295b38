/*
 * Converts a shortfall of soft currency into a hard currency price at 15 to 1.
 */
#include "data/values/entities/CurrencyConversionsConfig.h"

#include "engine/math/Math.h"

namespace ServerData
{

std::shared_ptr<CConsumableValueEntity>
CCurrencyConversionsConfig::SoftCurrencyToHardCurrency(const CConsumableValueEntity& missingSoftCurrency)
{
    // Divided as floats to keep the fraction for rounding up: 30 missing cost 2, 31 cost 3.
    const float ratio = static_cast<float>(missingSoftCurrency.Count()) / static_cast<float>(HardCurrencyToSoftCurrencyRatio);
    return CConsumableValueEntity::HardCurrency(OrvaneEngine::CMath::CeilToInt(ratio));
}

} // namespace ServerData
