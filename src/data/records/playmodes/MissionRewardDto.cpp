/*
 * Supplies the out-of-line wire field list that CMissionRewardDto's header declares.
 */
#include "data/records/playmodes/MissionRewardDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CMissionRewardDto)

} // namespace ServerData
