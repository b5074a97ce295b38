#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"
#include "data/features/luckywheels/LuckyWheelConfig.h"

namespace ServerData
{

class IValueEntity;

/// Wheel variants, chosen by the remote configuration.
enum class ELuckyWheelVariant : int
{
    Default = 0,
    Variant1 = 1,
};
ENUM_NAMES(ELuckyWheelVariant, Default, Variant1)

/// The lucky wheels of every variant: the free wheel of the free spin and the stronger boosted wheel of a paid or
/// rewarded spin.
class CLuckyWheelsBaseConfig
{
public:
    virtual ~CLuckyWheelsBaseConfig() = default;

    void Init(Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> freeWheels,
              Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> boostedWheels);

    const Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig>& VariantFreeBonusChanceMap() const { return _freeWheels; }
    const Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig>& VariantBoostedBonusChanceMap() const { return _boostedWheels; }
    /// The wheel of a variant, or null.
    const CLuckyWheelConfig* GetFreeLuckyWheelConfig(ELuckyWheelVariant variant) const { return _freeWheels.Find(variant); }
    const CLuckyWheelConfig* GetBoostedLuckyWheelConfig(ELuckyWheelVariant variant) const { return _boostedWheels.Find(variant); }

    /// The price of a premium spin.
    virtual std::shared_ptr<IValueEntity> PremiumSpinAbTestPrice() const = 0;

private:
    Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> _freeWheels;
    Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> _boostedWheels;
};

} // namespace ServerData
