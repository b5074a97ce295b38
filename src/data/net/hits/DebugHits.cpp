/*
 * Registers the four debug request and reply pairs, for presets, user deletion and server
 * configuration, as wire types under IHit.
 */
#include "data/net/hits/DebugHits.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IHit, CSavePresetRequest);
REGISTER_WIRE_TYPE(IHit, CSavePresetResponse);
REGISTER_WIRE_TYPE(IHit, CFetchUserPresetRequest);
REGISTER_WIRE_TYPE(IHit, CFetchUserPresetResponse);
REGISTER_WIRE_TYPE(IHit, CDeleteUserRequest);
REGISTER_WIRE_TYPE(IHit, CDeleteUserResponse);
REGISTER_WIRE_TYPE(IHit, CConfigureServerRequest);
REGISTER_WIRE_TYPE(IHit, CConfigureServerResponse);

} // namespace ServerData
