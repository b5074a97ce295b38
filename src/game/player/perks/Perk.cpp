/*
 * Computes and shifts the moment a perk ends, in ms of the game clock.
 */
#include "game/player/perks/Perk.h"

#include "engine/time/UnixTime.h"

namespace Morvik
{

namespace
{
constexpr float MsPerMinute = 60000.0f;
}

double CPerk::Now()
{
    return static_cast<double>(OrvaneEngine::CUnixTime::TimestampInMs());
}

void CPerk::Activate(float bonusMinutes)
{
    // For 30 minutes plus 5 bonus minutes this is 2,100,000 ms.
    const float lengthMs = (_perkDurationInMinutes + bonusMinutes) * MsPerMinute;
    _activeUntilTime = Now() + static_cast<double>(lengthMs);
}

bool CPerk::IsActive() const
{
    return _activeUntilTime >= Now();
}

void CPerk::ExtendActiveUntilTimeInMinutes(float minutes)
{
    const float ms = MsPerMinute * minutes;
    // Counts from the stored end, not from now, so a long-lapsed perk can stay inactive.
    _activeUntilTime += static_cast<double>(ms);
}

} // namespace Morvik
