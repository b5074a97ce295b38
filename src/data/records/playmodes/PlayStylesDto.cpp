/*
 * Supplies the out-of-line wire field list that CPlayStylesDto's header declares.
 */
#include "data/records/playmodes/PlayStylesDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CPlayStylesDto)

} // namespace ServerData
