#pragma once

#include "engine/configs/ResourceConfig.h"

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace OrvaneEngine
{

/// The stored configurations of one type.
class CSerializedConfigs
{
public:
    /// The run-time type of the first configuration; null when the list is empty or starts with a missing one.
    const std::type_info* Type() const;
    /// Drops missing configurations, walking from the end.
    void ClearNulls();

    std::vector<std::shared_ptr<IResourceConfig>>& Objects() { return _objects; }
    const std::vector<std::shared_ptr<IResourceConfig>>& Objects() const { return _objects; }

private:
    std::vector<std::shared_ptr<IResourceConfig>> _objects;
};

/// The stored configurations of a database, one entry per configuration type.
class CSerializedConfigsWrapper
{
public:
    /// The entry of exactly that type, searched from the last; a new empty entry is appended when there is none.
    CSerializedConfigs& GetSerializedConfigs(const std::type_info& type);
    /// Files a configuration under its run-time type, once.
    void Add(std::shared_ptr<IResourceConfig> config);
    /// Drops missing configurations, then the entries of types that are no longer valid.
    void ClearOld(const std::unordered_set<std::type_index>& validTypes);

    const std::vector<CSerializedConfigs>& Configs() const { return _configs; }

private:
    std::vector<CSerializedConfigs> _configs;
};

} // namespace OrvaneEngine
