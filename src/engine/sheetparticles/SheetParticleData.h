#pragma once

#include "platform/core/UniqueId.h"

namespace OrvaneEngine
{

/// What a request for sheet particles carries; each game feature derives its own request from it.
class ISheetParticleData
{
public:
    virtual ~ISheetParticleData() = default;
};

/// One moment of an emission, as its callbacks hear it: which emission, and how many of its particles have started
/// (for a start) or landed (for a landing) so far, this one included.
struct SParticleModuleData
{
    SParticleModuleData() = default;
    SParticleModuleData(int step, Platform::SUniqueId guid) : Guid(guid), Step(step) {}

    Platform::SUniqueId Guid;
    int Step = 0;
};

} // namespace OrvaneEngine
