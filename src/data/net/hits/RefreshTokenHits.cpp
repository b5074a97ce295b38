/*
 * Registers the token refresh request and response as IHit wire types.
 */
#include "data/net/hits/RefreshTokenHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CRefreshTokenRequest);
REGISTER_WIRE_TYPE(IHit, CRefreshTokenResponse);

} // namespace ServerData
