/*
 * Supplies the out-of-line wire field list that CMissionWithChapterDto's header declares.
 */
#include "data/records/playmodes/MissionDto.h"

namespace ServerData
{

DEFINE_WIRE_FIELD_LIST(CMissionWithChapterDto)

} // namespace ServerData
