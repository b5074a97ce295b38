/*
 * Finds a town's part enumeration by its full name and turns part values into names, falling back
 * to the number for a value the enumeration lacks.
 */
#include "data/features/diorama/DioramaParts.h"

#include <array>

namespace ServerData
{

const CDioramaPartEnum* CDioramaPartEnum::Find(std::string_view fullName)
{
    // A new town's enumeration must be listed here, or Find returns null and GetPartEnumType
    // throws. The array size must match the entries, since a spare slot would hold a null pointer
    // that the loop dereferences.
    static const std::array<const CDioramaPartEnum*, 5> all{&Of<EDioramaArmouryPart>(), &Of<EDioramaLondonPart>(), &Of<EDioramaMiamiPart>(),
                                                            &Of<EDioramaNewYorkPart>(), &Of<EDioramaTokyoPart>()};
    for (const auto* partEnum : all)
    {
        if (partEnum->FullName() == fullName)
        {
            return partEnum;
        }
    }
    return nullptr;
}

std::string CDioramaPartEnum::FullName() const
{
    // The prefix must stay the same as the one GetPartEnumType composes.
    return "ServerData." + std::string(_name);
}

bool CDioramaPartEnum::IsDefined(int value) const
{
    for (const auto& entry : _values)
    {
        if (entry.Value == value)
        {
            return true;
        }
    }
    return false;
}

std::string CDioramaPartEnum::ValueName(int value) const
{
    for (const auto& entry : _values)
    {
        if (entry.Value == value)
        {
            return std::string(entry.Name);
        }
    }
    return std::to_string(value);
}

} // namespace ServerData
