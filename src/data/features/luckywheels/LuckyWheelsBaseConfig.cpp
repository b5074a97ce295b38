/*
 * Takes over both wheel maps at once, by value and then by move, replacing whatever the config
 * held before.
 */
#include "data/features/luckywheels/LuckyWheelsBaseConfig.h"

namespace ServerData
{

void CLuckyWheelsBaseConfig::Init(Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> freeWheels,
                                  Platform::COrderedMap<ELuckyWheelVariant, CLuckyWheelConfig> boostedWheels)
{
    _freeWheels = std::move(freeWheels);
    _boostedWheels = std::move(boostedWheels);
}

} // namespace ServerData
