/*
 * Turns a raw hit code into text through the names listed for EHit.
 */
#include "data/net/hits/BaseHit.h"

namespace ServerData
{

std::string HitName(std::int32_t hitId)
{
    // EHit has a fixed std::int32_t base, so this cast is defined even for a number without an
    // enumerator.
    return Platform::EnumName(static_cast<EHit>(hitId));
}

} // namespace ServerData
