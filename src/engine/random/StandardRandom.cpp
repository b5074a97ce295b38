/*
 * Holds the generator that default-made instances share and the exception raised when a pick falls
 * short.
 */
#include "engine/random/StandardRandom.h"

namespace OrvaneEngine
{

Platform::CRandomSource& CStandardRandom::SharedRandom()
{
    static Platform::CRandomSource random(std::string_view("StandardRandom"));
    return random;
}

void CStandardRandom::ThrowNotEnough()
{
    throw std::logic_error("Not enough valid items in the list");
}

} // namespace OrvaneEngine
