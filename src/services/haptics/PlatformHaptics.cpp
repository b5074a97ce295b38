/*
 * Counts a pulse for each known strength and refuses other values, leaving the count unchanged.
 */
#include "services/haptics/PlatformHaptics.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace Tessaro
{

void CPlatformHaptics::Vibrate(OrvaneEngine::EHapticsType type)
{
    switch (type)
    {
    case OrvaneEngine::EHapticsType::Light:
    case OrvaneEngine::EHapticsType::Medium:
    case OrvaneEngine::EHapticsType::Heavy:
        ++_pulses;
        return;
    }
    // Reached only by a number cast to the enumeration.
    throw std::out_of_range(Platform::Format("type: {0}", static_cast<int>(type)));
}

} // namespace Tessaro
