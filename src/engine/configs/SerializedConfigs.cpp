/*
 * Keeps configurations grouped by their run-time type and prunes the groups. Add looks up the
 * group through GetSerializedConfigs and puts the object into it, while ClearOld empties out nulls
 * and then discards groups by type. A group stores no type of its own: it is read from its first
 * object each time, so an empty group matches no lookup.
 */
#include "engine/configs/SerializedConfigs.h"

#include <algorithm>
#include <stdexcept>

namespace OrvaneEngine
{

const std::type_info* CSerializedConfigs::Type() const
{
    if (_objects.empty() || !_objects.front())
    {
        return nullptr;
    }
    const IResourceConfig& first = *_objects.front();
    return &typeid(first);
}

void CSerializedConfigs::ClearNulls()
{
    // Going backwards, an erase shifts only elements already checked, and an empty list ends the
    // loop before the unsigned index can wrap.
    for (std::size_t i = _objects.size(); i-- > 0;)
    {
        if (!_objects[i])
        {
            _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

CSerializedConfigs& CSerializedConfigsWrapper::GetSerializedConfigs(const std::type_info& type)
{
    for (std::size_t i = _configs.size(); i-- > 0;)
    {
        const auto* entryType = _configs[i].Type();
        if (entryType && *entryType == type)
        {
            return _configs[i];
        }
    }
    // The reference lasts only until _configs next grows or shrinks.
    return _configs.emplace_back();
}

void CSerializedConfigsWrapper::Add(std::shared_ptr<IResourceConfig> config)
{
    if (!config)
    {
        throw std::invalid_argument("a configuration to add is missing");
    }
    const IResourceConfig& added = *config;
    auto& entry = GetSerializedConfigs(typeid(added));
    auto& objects = entry.Objects();
    if (std::find(objects.begin(), objects.end(), config) == objects.end())
    {
        objects.push_back(std::move(config));
    }
}

void CSerializedConfigsWrapper::ClearOld(const std::unordered_set<std::type_index>& validTypes)
{
    for (std::size_t i = _configs.size(); i-- > 0;)
    {
        // Nulls must go first: a list of {null, A} reports no type and would be erased together
        // with A, whereas {A} is judged by A's type.
        _configs[i].ClearNulls();
        const auto* type = _configs[i].Type();
        if (!type || !validTypes.contains(std::type_index(*type)))
        {
            _configs.erase(_configs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace OrvaneEngine
