/*
 * Compiles the wire field lists of both global-variable records once, in this unit.
 */
#include "data/records/features/GlobalVariablesDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CGlobalVariableDto)
DEFINE_WIRE_FIELD_LIST(CGlobalVariablesDto)

} // namespace ServerData
