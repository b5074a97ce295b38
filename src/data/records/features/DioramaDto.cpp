/*
 * Compiles the wire field list of CDioramaDto once, in this unit.
 */
#include "data/records/features/DioramaDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CDioramaDto)

} // namespace ServerData
