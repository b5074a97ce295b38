/*
 * Gives a handle's target as a plain address for comparison, and shortens type names for messages.
 */
#include "engine/bundles/BundleObject.h"

namespace OrvaneEngine
{

const void* CBundleObject::RawTarget() const
{
    return std::visit(
        [](const auto& ref) -> const void*
        {
            if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, std::monostate>)
            {
                return nullptr;
            }
            else
            {
                return ref.Get();
            }
        },
        _value);
}

std::string SBundleItemType::ShortName(const std::string& typeName)
{
    std::size_t end = typeName.find('<');
    // Searching backwards from the '<' skips namespaces inside template arguments: "A::B<C::D>"
    // gives "B<C::D>".
    std::size_t start = typeName.rfind("::", end == std::string::npos ? std::string::npos : end);
    return start == std::string::npos ? typeName : typeName.substr(start + 2);
}

} // namespace OrvaneEngine
