#include "engine/audio/RunningSound.h"

namespace OrvaneEngine
{

SSoundGuid SSoundGuid::New()
{
    // Main thread only, like all of sound.
    static std::uint64_t last = 0;
    return SSoundGuid{++last};
}

} // namespace OrvaneEngine
