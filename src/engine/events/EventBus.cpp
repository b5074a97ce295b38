#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

std::string ShortTypeName(const std::type_info& type)
{
    std::string name = Platform::TypeName(type);
    // Cut at the last "::" outside template arguments and parentheses, so "A::(anonymous namespace)::B<C::D>" is "B<C::D>".
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i)
    {
        char c = name[i];
        if (c == '<' || c == '(')
        {
            ++depth;
        }
        else if (c == '>' || c == ')')
        {
            --depth;
        }
        else if (depth == 0 && c == ':' && name[i + 1] == ':')
        {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

} // namespace OrvaneEngine
