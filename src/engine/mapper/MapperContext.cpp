/*
 * Keeps the context's type-to-object table, throwing on a duplicate type or a failed lookup.
 */
#include "engine/mapper/MapperContext.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace OrvaneEngine
{

void CMapperContext::Add(const std::type_info& type, const void* object, bool isConst)
{
    // emplace leaves an existing entry untouched, so a duplicate throws without changing the
    // table.
    if (!_contexts.emplace(type, SEntry{object, isConst}).second)
    {
        throw std::invalid_argument(Platform::Format("A context of type {0} is already present", Platform::TypeName(type)));
    }
}

// The name serves the error message alone; the lookup uses the type.
const CMapperContext::SEntry& CMapperContext::Find(const std::type_info& type, const std::string& name) const
{
    auto found = _contexts.find(type);
    if (found == _contexts.end())
    {
        throw std::runtime_error(Platform::Format("No context of type {0} found", name));
    }
    return found->second;
}

} // namespace OrvaneEngine
