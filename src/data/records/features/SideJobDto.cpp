/*
 * Compiles the wire field list of CSideJobDto once, in this unit.
 */
#include "data/records/features/SideJobDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CSideJobDto)

} // namespace ServerData
