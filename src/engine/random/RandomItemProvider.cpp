/*
 * Creates each of the two shared pickers on first use and returns that same object from then on.
 */
#include "engine/random/RandomItemProvider.h"

namespace OrvaneEngine
{

CStandardRandom& CRandomItemProviderExtension::StandardRandom()
{
    static CStandardRandom standard;
    return standard;
}

CWeightedRandom& CRandomItemProviderExtension::WeightedRandom()
{
    static CWeightedRandom weighted;
    return weighted;
}

} // namespace OrvaneEngine
