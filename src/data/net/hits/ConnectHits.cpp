/*
 * Registers the connect request and its two possible replies as wire types under IHit.
 */
#include "data/net/hits/ConnectHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CConnectRequest);
REGISTER_WIRE_TYPE(IHit, CConnectResponse);
REGISTER_WIRE_TYPE(IHit, CAccountDeletionPendingResponse);

} // namespace ServerData
