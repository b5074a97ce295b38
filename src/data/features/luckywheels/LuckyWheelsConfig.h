#pragma once

#include "data/features/luckywheels/LuckyWheelsBaseConfig.h"

namespace ServerData
{

/// The shipped wheels.
class CLuckyWheelsConfig final : public CLuckyWheelsBaseConfig
{
public:
    static constexpr int CountFreePremiumSpins = 2;

    CLuckyWheelsConfig();

    /// 50 hard currency, a new entity on every call.
    std::shared_ptr<IValueEntity> PremiumSpinAbTestPrice() const override;
};

} // namespace ServerData
