/*
 * Builds a symmetric multiplier strip and prices its buy button. Each AddMultiplier call appends a
 * segment and checks the total width again, so the sum grows through 0.3, 0.46, 0.54 and 0.7 to 1,
 * and a total above 1 makes the constructor throw.
 */
#include "data/features/design/MissionRewardMultiplierConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

CMissionRewardMultiplierConfig::CMissionRewardMultiplierConfig()
{
    using enum EMissionMultiplierColor;
    // clang-format off
    //            width  multiplier  colour
    AddMultiplier(0.3f,  1.5f,       Red);
    AddMultiplier(0.16f, 2.0f,       Orange);
    AddMultiplier(0.08f, 3.0f,       Green);
    AddMultiplier(0.16f, 2.0f,       Orange);
    AddMultiplier(0.3f,  1.5f,       Red);
    // clang-format on
}

std::shared_ptr<IValueEntity> CMissionRewardMultiplierConfig::Price() const
{
    return CConsumableValueEntity::HardCurrency(50);
}

} // namespace ServerData
