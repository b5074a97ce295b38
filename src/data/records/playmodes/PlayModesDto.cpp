/*
 * Supplies the out-of-line wire field list that CPlayModesDto's header declares.
 */
#include "data/records/playmodes/PlayModesDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CPlayModesDto)

} // namespace ServerData
