/*
 * Registers the seven concrete value entity classes under IValueEntityDto, so that prices, rewards
 * and amounts can all travel through that one base.
 */
#include "data/records/values/ValueEntityDto.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IValueEntityDto, CRealMoneyValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CFreeValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CAdvertisementValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CSubscriptionValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CConsumableValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CExpirableValueEntityDto);
REGISTER_WIRE_TYPE(IValueEntityDto, CTagValueEntityDto);

} // namespace ServerData
