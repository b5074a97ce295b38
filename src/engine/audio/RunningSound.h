#pragma once

#include "platform/core/lifetime/Ref.h"

#include <cstdint>

namespace Platform
{
class CAudioSource;
}

namespace OrvaneEngine
{

/// Tells one play of a sound from every other, for as long as the process runs. The empty id names nothing.
struct SSoundGuid
{
    std::uint64_t Value = 0;

    /// A new id, never given before.
    static SSoundGuid New();
    explicit operator bool() const { return Value != 0; }
    friend bool operator==(SSoundGuid, SSoundGuid) = default;
};

/// One play of a sound: its id, the source playing it, and the source's volume just after it started.
struct SRunningSound
{
    SSoundGuid Guid;
    Platform::CRef<Platform::CAudioSource> AudioSource;
    float InitialVolume = 0;
};

} // namespace OrvaneEngine
