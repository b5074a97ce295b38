/*
 * Registers the treasure journey, daily reset and purchase validation hits as IHit wire types.
 */
#include "data/net/hits/ShopHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CBuyTreasureJourneyItemRequest);
REGISTER_WIRE_TYPE(IHit, CBuyTreasureJourneyItemResponse);
REGISTER_WIRE_TYPE(IHit, CDailyResetRequest);
REGISTER_WIRE_TYPE(IHit, CDailyResetResponse);
REGISTER_WIRE_TYPE(IHit, CValidatePurchaseResponse);

} // namespace ServerData
