/*
 * Registers the error replies from the header as wire types of IHit; a reply class added there
 * needs its own line here.
 */
#include "data/net/hits/ExceptionHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CBadGameVersionResponse);
REGISTER_WIRE_TYPE(IHit, CErrorResponse);
REGISTER_WIRE_TYPE(IHit, CInvalidAuthResponse);
REGISTER_WIRE_TYPE(IHit, CSessionExpiredResponse);
REGISTER_WIRE_TYPE(IHit, CDataServerUnreachableResponse);
REGISTER_WIRE_TYPE(IHit, CTooManyRequestsResponse);
REGISTER_WIRE_TYPE(IHit, CInvalidCommunicationTokenResponse);
REGISTER_WIRE_TYPE(IHit, CUserDataMissingResponse);

} // namespace ServerData
