/*
 * Defines the field list that CProgressDto's header declares as compiled once.
 */
#include "data/records/user/ProgressDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CProgressDto)

} // namespace ServerData
