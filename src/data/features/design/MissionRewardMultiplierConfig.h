#pragma once

#include "data/features/design/MissionRewardMultiplierBaseConfig.h"

namespace ServerData
{

/// The shipped multiplier strip: low multipliers at both ends, the best one in the middle.
class CMissionRewardMultiplierConfig final : public CMissionRewardMultiplierBaseConfig
{
public:
    CMissionRewardMultiplierConfig();

    /// 50 hard currency, a new entity on every call.
    std::shared_ptr<IValueEntity> Price() const override;
    float MultiplierSlideDuration() const override { return 1.02f; }
};

} // namespace ServerData
