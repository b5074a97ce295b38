/*
 * Compiles the wire field list of CLiveEventDataDto once, in this unit.
 */
#include "data/records/liveevents/LiveEventDataDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CLiveEventDataDto)

} // namespace ServerData
