/*
 * Holds the definition of the wire field list that CCampaignDto declares.
 */
#include "data/records/playmodes/CampaignDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CCampaignDto)

} // namespace ServerData
