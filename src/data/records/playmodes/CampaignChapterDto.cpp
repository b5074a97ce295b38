/*
 * Holds the definition of the wire field list that CCampaignChapterCoreDto declares.
 */
#include "data/records/playmodes/CampaignChapterDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CCampaignChapterCoreDto)

} // namespace ServerData
