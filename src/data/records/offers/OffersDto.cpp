/*
 * Holds the definition of the wire field list that COffersDto declares.
 */
#include "data/records/offers/OffersDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(COffersDto)

} // namespace ServerData
