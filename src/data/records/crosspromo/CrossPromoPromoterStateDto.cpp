/*
 * Holds the single compiled copy of the promoter state's wire field list.
 */
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CCrossPromoPromoterStateDto)

} // namespace ServerData
