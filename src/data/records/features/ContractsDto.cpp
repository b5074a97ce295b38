/*
 * Compiles the wire field list of CContractsDto once, in this unit.
 */
#include "data/records/features/ContractsDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CContractsDto)

} // namespace ServerData
