/*
 * Holds the one random generator behind the list shuffles, created on first use.
 */
#include "engine/utils/ListExtensions.h"

namespace OrvaneEngine
{

Platform::CRandomSource& CListExtensions::Random()
{
    static Platform::CRandomSource random(std::string_view("ListExtensions"));
    return random;
}

} // namespace OrvaneEngine
