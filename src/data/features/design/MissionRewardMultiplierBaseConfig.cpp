#include "data/features/design/MissionRewardMultiplierBaseConfig.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

void CMissionRewardMultiplierBaseConfig::AddMultiplier(float contentSize, float multiplier, EMissionMultiplierColor color)
{
    _multipliers.push_back({color, multiplier, contentSize});
    ValidateContentSize();
}

void CMissionRewardMultiplierBaseConfig::ValidateContentSize() const
{
    // Summed in float, left to right: the shipped sizes then add up to exactly 1.
    float total = 0.0f;
    for (const auto& segment : _multipliers)
    {
        total += segment.ContentSize;
    }
    if (total > 1.0f)
    {
        throw std::logic_error(Platform::Format("Current content size of all multipliers is {0}, but it should be 1", total));
    }
}

} // namespace ServerData
