#pragma once

#include "data/records/crosspromo/CrossPromoParticipantStateDto.h"
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"

#include <vector>

namespace Tessaro
{

/// The cross-promotion states the server keeps for the player: as promoter of sibling games and as participant.
// PENDING: the cross-promotion menus and rewards that read these are to come with the cross-promotion services.
class CCrossPromoStateService final
{
public:
    /// A null list from the server leaves the states as they were.
    void UpdatePromoterStates(const ServerData::CNullableArray<ServerData::CCrossPromoPromoterStateDto>& states);
    void UpdateParticipantStates(const ServerData::CNullableArray<ServerData::CCrossPromoParticipantStateDto>& states);

private:
    std::vector<ServerData::CCrossPromoPromoterStateDto> _promoterStates;
    std::vector<ServerData::CCrossPromoParticipantStateDto> _participantStates;
};

} // namespace Tessaro
