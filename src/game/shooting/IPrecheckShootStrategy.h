#pragma once

#include "engine/utils/NonAllocList.h"

namespace Morvik
{

class IImpactable;

/// Decides whether a shot is worth firing: fills the list with the impactables that justify it.
class IPrecheckShootStrategy
{
public:
    virtual ~IPrecheckShootStrategy() = default;
    virtual void ExecuteNonAlloc(OrvaneEngine::CNonAllocList<IImpactable*>& results) = 0;
};

} // namespace Morvik
