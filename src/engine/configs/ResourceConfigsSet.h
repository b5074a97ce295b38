#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/configs/ResourceConfig.h"

#include <memory>
#include <ranges>
#include <stdexcept>

namespace OrvaneEngine
{

/// The configurations of one type, by id, in the order they were added. Built once from a database's stored
/// list, walked from its end, so it yields them in the reverse of their stored order.
template <class TConfig, class TId>
class CResourceConfigsSet : public IResourceConfigsSet
{
public:
    /// The configuration of that id, or null.
    std::shared_ptr<TConfig> GetConfig(TId id) const
    {
        const auto* found = _db.Find(id);
        return found ? *found : nullptr;
    }

    /// The first configuration that the predicate accepts; throws when none does.
    template <class F>
    std::shared_ptr<TConfig> First(F&& predicate) const
    {
        for (const auto& [id, config] : _db)
        {
            if (predicate(*config))
            {
                return config;
            }
        }
        throw std::runtime_error("No valid config found!");
    }

    /// Every configuration, as a lazy sequence in set order.
    auto GetConfigs() const
    {
        return _db | std::views::transform([](const auto& entry) -> const std::shared_ptr<TConfig>& { return entry.second; });
    }
    /// The configurations that the predicate accepts, lazily, in set order.
    template <class F>
    auto GetConfigs(F predicate) const
    {
        return GetConfigs() | std::views::filter([predicate](const std::shared_ptr<TConfig>& config) { return predicate(*config); });
    }

    /// Adds every configuration of type TConfig, from the list's end to its start; a second one of an id throws.
    void InitDb(const std::vector<std::shared_ptr<IResourceConfig>>& configs) override
    {
        for (auto it = configs.rbegin(); it != configs.rend(); ++it)
        {
            if (auto config = std::dynamic_pointer_cast<TConfig>(*it))
            {
                _db.Add(config->Id(), std::move(config));
            }
        }
    }

    std::size_t Count() const { return _db.Size(); }

private:
    Platform::COrderedMap<TId, std::shared_ptr<TConfig>> _db;
};

} // namespace OrvaneEngine
