/*
 * Holds the single compiled copy of the participant state's wire field list.
 */
#include "data/records/crosspromo/CrossPromoParticipantStateDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CCrossPromoParticipantStateDto)

} // namespace ServerData
