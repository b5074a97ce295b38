/*
 * Holds the definition of the wire field list that CLiveEventsDto declares in its header.
 */
#include "data/records/liveevents/LiveEventsDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CLiveEventsDto)

} // namespace ServerData
