/*
 * Keeps two independent lists, each replaced whole and not merged, so a state absent from a new
 * list is dropped.
 */
#include "services/crosspromo/CrossPromoStateService.h"

namespace Tessaro
{

void CCrossPromoStateService::UpdatePromoterStates(const ServerData::CNullableArray<ServerData::CCrossPromoPromoterStateDto>& states)
{
    if (states)
    {
        _promoterStates = *states;
    }
}

void CCrossPromoStateService::UpdateParticipantStates(const ServerData::CNullableArray<ServerData::CCrossPromoParticipantStateDto>& states)
{
    if (states)
    {
        _participantStates = *states;
    }
}

} // namespace Tessaro
