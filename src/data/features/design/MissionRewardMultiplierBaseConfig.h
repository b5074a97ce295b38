#pragma once

#include "platform/core/text/EnumNames.h"

#include <memory>
#include <vector>

namespace ServerData
{

class IValueEntity;

enum class EMissionMultiplierColor : int
{
    None = 0,
    Red = 1,
    Orange = 2,
    Green = 3,
};
ENUM_NAMES(EMissionMultiplierColor, None, Red, Orange, Green)

/// One segment of the result screen's multiplier strip: its colour, its multiplier and its share of the strip's width.
struct CMissionRewardMultiplierDataConfig
{
    EMissionMultiplierColor Color = EMissionMultiplierColor::None;
    float Multiplier = 0.0f;
    float ContentSize = 0.0f;
};

/// The strip of reward multipliers that the mission result screen slides a marker over, with the price of its buy
/// button and the marker's slide time.
class CMissionRewardMultiplierBaseConfig
{
public:
    static constexpr int RedColor = 1;
    static constexpr int OrangeColor = 2;
    static constexpr int GreenColor = 3;

    virtual ~CMissionRewardMultiplierBaseConfig() = default;

    /// The segments from left to right.
    const std::vector<CMissionRewardMultiplierDataConfig>& Multipliers() const { return _multipliers; }
    virtual std::shared_ptr<IValueEntity> Price() const = 0;
    /// Seconds the marker takes over the strip.
    virtual float MultiplierSlideDuration() const = 0;

    /// Appends a segment, then throws std::logic_error when the segments now take more than the whole strip.
    void AddMultiplier(float contentSize, float multiplier, EMissionMultiplierColor color);
    void ValidateContentSize() const;

private:
    std::vector<CMissionRewardMultiplierDataConfig> _multipliers;
};

} // namespace ServerData
