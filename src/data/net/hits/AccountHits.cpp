/*
 * Registers the account requests and replies as wire types under IHit, the interface they have in
 * common. The ten hits declared in the header have one line each here.
 */
#include "data/net/hits/AccountHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CDeleteAccountRequest);
REGISTER_WIRE_TYPE(IHit, CDeleteAccountResponse);
REGISTER_WIRE_TYPE(IHit, CCancelAccountDeletionRequest);
REGISTER_WIRE_TYPE(IHit, CCancelAccountDeletionResponse);
REGISTER_WIRE_TYPE(IHit, CCancelAccountDeletionOfServiceAuthRequest);
REGISTER_WIRE_TYPE(IHit, CCancelAccountDeletionOfServiceAuthResponse);
REGISTER_WIRE_TYPE(IHit, CAuthInfoRequest);
REGISTER_WIRE_TYPE(IHit, CAuthInfoResponse);
REGISTER_WIRE_TYPE(IHit, CLinkAccountRequest);
REGISTER_WIRE_TYPE(IHit, CLinkAccountResponse);

} // namespace ServerData
