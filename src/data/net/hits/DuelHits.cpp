/*
 * Registers the duel start and duel record pairs as wire types under IHit.
 */
#include "data/net/hits/DuelHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CDuelStartRequest);
REGISTER_WIRE_TYPE(IHit, CDuelStartResponse);
REGISTER_WIRE_TYPE(IHit, CDuelRecordRequest);
REGISTER_WIRE_TYPE(IHit, CDuelRecordResponse);

} // namespace ServerData
