/*
 * Registers the user update and use-local-user hits as IHit wire types.
 */
#include "data/net/hits/UserUpdateHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CUserUpdateRequest);
REGISTER_WIRE_TYPE(IHit, CUserUpdateResponse);
REGISTER_WIRE_TYPE(IHit, CUseLocalUserRequest);
REGISTER_WIRE_TYPE(IHit, CUseLocalUserResponse);

} // namespace ServerData
