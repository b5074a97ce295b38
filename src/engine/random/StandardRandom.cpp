#include "engine/random/StandardRandom.h"

namespace OrvaneEngine
{

void CStandardRandom::ThrowNotEnough()
{
    throw std::logic_error("Not enough valid items in the list");
}

} // namespace OrvaneEngine
