#pragma once

#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// Marks a configuration that a resource configuration database may hold.
class IResourceConfig
{
public:
    virtual ~IResourceConfig() = default;
};

/// A configuration with an enumeration id, unique within its set.
template <class TId>
class CResourceConfigBase : public IResourceConfig
{
public:
    virtual TId Id() const = 0;
};

/// A typed set that fills itself from a database's stored configurations.
class IResourceConfigsSet
{
public:
    virtual ~IResourceConfigsSet() = default;
    virtual void InitDb(const std::vector<std::shared_ptr<IResourceConfig>>& configs) = 0;
};

} // namespace OrvaneEngine
