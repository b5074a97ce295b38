/*
 * Registers the ping request and its response as IHit wire types.
 */
#include "data/net/hits/PingHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CPingRequest);
REGISTER_WIRE_TYPE(IHit, CPingResponse);

} // namespace ServerData
