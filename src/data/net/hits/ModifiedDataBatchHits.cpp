/*
 * Registers the batch request and its response as IHit wire types.
 */
#include "data/net/hits/ModifiedDataBatchHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CModifiedDataBatchRequest);
REGISTER_WIRE_TYPE(IHit, CModifiedDataBatchResponse);

} // namespace ServerData
