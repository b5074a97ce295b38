/*
 * Registers the cross-promotion requests and replies as wire types under IHit. The header's five
 * pairs, progress, claim, link, participant state and registration, have a line for each of their
 * ten classes.
 */
#include "data/net/hits/CrossPromoHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CRefreshCrossPromoProgressRequest);
REGISTER_WIRE_TYPE(IHit, CRefreshCrossPromoProgressResponse);
REGISTER_WIRE_TYPE(IHit, CClaimCrossPromoRewardRequest);
REGISTER_WIRE_TYPE(IHit, CClaimCrossPromoRewardResponse);
REGISTER_WIRE_TYPE(IHit, CBuildCrossPromoLinkRequest);
REGISTER_WIRE_TYPE(IHit, CBuildCrossPromoLinkResponse);
REGISTER_WIRE_TYPE(IHit, CGetCrossPromoParticipantStateRequest);
REGISTER_WIRE_TYPE(IHit, CGetCrossPromoParticipantStateResponse);
REGISTER_WIRE_TYPE(IHit, CRegisterCrossPromoParticipationRequest);
REGISTER_WIRE_TYPE(IHit, CRegisterCrossPromoParticipationResponse);

} // namespace ServerData
