/*
 * Stores the conversion functions by type pair and finds them again.
 */
#include "engine/mapper/Mapper.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace OrvaneEngine
{

void IMapper::ThrowNotFound(const std::string& from, const std::string& to)
{
    throw std::runtime_error(Platform::Format("Mapper for {0} to {1} not found", from, to));
}

void CMapper::AddErasedMap(const SMapperKey& key, std::any function)
{
    _mappers[key].push_back(std::move(function));
}

const std::vector<std::any>* CMapper::FindMaps(const SMapperKey& key) const
{
    auto found = _mappers.find(key);
    // Map keeps this pointer while conversions may register more pairs; rehashing an unordered_map
    // does not move its elements.
    return found == _mappers.end() ? nullptr : &found->second;
}

} // namespace OrvaneEngine
