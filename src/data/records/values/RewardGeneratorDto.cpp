/*
 * Registers the three concrete reward generator classes under IRewardGeneratorDto, the base they
 * travel as.
 */
#include "data/records/values/RewardGeneratorDto.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IRewardGeneratorDto, CConstantRewardGeneratorDto);
REGISTER_WIRE_TYPE(IRewardGeneratorDto, CDynamicRewardGeneratorDto);
REGISTER_WIRE_TYPE(IRewardGeneratorDto, COwnedFallbackRewardGeneratorDto);

} // namespace ServerData
