#pragma once

#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/OrvaneInstantiator.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "engine/pools/SimpleEnginePool.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Morvik
{

/// The replacement templates one live event brings for some ids of a pools collection, each by its bundle link.
template <class TKey, class TValue>
using CBundledTemplateOverrides = std::vector<typename OrvaneEngine::CBundledPoolsCollection<TKey, TValue>::CPoolId>;

/// The pools of one live event's replacement templates, made on first use of each id.
template <class TKey, class TValue>
class COverridePoolCollection final
{
public:
    COverridePoolCollection(std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>> collection,
                            OrvaneEngine::IBundleManager& bundleManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
        : _collection(std::move(collection)), _bundleManager(bundleManager), _instantiator(instantiator)
    {
    }
    ~COverridePoolCollection() { Dispose(); }

    const std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>>& Collection() const { return _collection; }

    /// The pool of the id, made from the event's template the first time; null when the event replaces no such id.
    OrvaneEngine::CSimpleEnginePool* TryGetOrCreatePool(TKey id, const Platform::CRef<Platform::CObject>& defaultParent)
    {
        if (auto found = _pools.find(id); found != _pools.end())
        {
            return found->second.get();
        }
        auto entry = std::find_if(_collection->begin(), _collection->end(), [id](const auto& candidate) { return candidate.Id() == id; });
        if (entry == _collection->end())
        {
            return nullptr;
        }
        auto itemTemplate = _bundleManager.template LoadItem<TValue>(entry->BundleLink(), OrvaneEngine::EBundleCacheType::TemporaryCache);
        auto& pool = _pools[id];
        pool = OrvaneEngine::CSimpleEnginePool::Create(_instantiator, &*itemTemplate, defaultParent);
        return pool.get();
    }

    /// Every pool gives back what it lent and destroys its free copies.
    void Dispose()
    {
        for (auto& [id, pool] : _pools)
        {
            pool->Dispose();
        }
        _pools.clear();
    }

private:
    std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>> _collection;
    OrvaneEngine::IBundleManager& _bundleManager;
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& _instantiator;
    std::map<TKey, std::unique_ptr<OrvaneEngine::CSimpleEnginePool>> _pools;
};

/// A bundled pools collection whose templates a running live event may replace per id: the newest event's
/// replacement wins, and an id that no event replaces comes from the base pools. An instance always goes back to
/// the pool it came from, replaced or not.
// PENDING: events join and leave as the player's live events start and end, once the player model has them; until
// then the event's overrides are added and removed by whoever knows them.
template <class TKey, class TValue>
class CPoolsColletionWithOverrides : public OrvaneEngine::CBundledPoolsCollection<TKey, TValue>,
                                     public OrvaneEngine::OrvaneFramework::IDestroyable
{
    using CBase = OrvaneEngine::CBundledPoolsCollection<TKey, TValue>;

public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager)
    {
        CBase::Inject(instantiator, bundleManager);
        _bundleManager = &bundleManager;
        _instantiator = &instantiator;
    }

    TValue& Get(TKey id)
    {
        for (auto entry = _overridePoolCollections.rbegin(); entry != _overridePoolCollections.rend(); ++entry)
        {
            if (OrvaneEngine::CSimpleEnginePool* pool = (*entry)->TryGetOrCreatePool(id, this->DefaultParent()))
            {
                return pool->template Get<TValue>();
            }
        }
        return CBase::Get(id);
    }

    /// Adds one event's replacements once; a collection already present is not added again.
    void AddOverridesCollection(std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>> collection)
    {
        if (!_bundleManager || HasOverrides(collection))
        {
            return;
        }
        _overridePoolCollections.push_back(
            std::make_unique<COverridePoolCollection<TKey, TValue>>(std::move(collection), *_bundleManager, *_instantiator));
    }
    bool HasOverrides(const std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>>& collection) const
    {
        return std::any_of(_overridePoolCollections.begin(), _overridePoolCollections.end(),
                           [&collection](const auto& entry) { return entry->Collection() == collection; });
    }
    /// Disposes and drops every entry that holds this collection.
    void RemoveOverridesCollection(const std::shared_ptr<const CBundledTemplateOverrides<TKey, TValue>>& collection)
    {
        for (auto entry = _overridePoolCollections.size(); entry-- > 0;)
        {
            if (_overridePoolCollections[entry]->Collection() == collection)
            {
                _overridePoolCollections[entry]->Dispose();
                _overridePoolCollections.erase(_overridePoolCollections.begin() + static_cast<std::ptrdiff_t>(entry));
            }
        }
    }
    std::size_t OverridesCount() const { return _overridePoolCollections.size(); }
    /// Where free instances wait.
    const Platform::CRef<Platform::CObject>& PoolParent() const { return this->DefaultParent(); }

    void OnObjectDestroy() override
    {
        for (auto& entry : _overridePoolCollections)
        {
            entry->Dispose();
        }
        _overridePoolCollections.clear();
    }

private:
    OrvaneEngine::IBundleManager* _bundleManager = nullptr;
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator* _instantiator = nullptr;
    std::vector<std::unique_ptr<COverridePoolCollection<TKey, TValue>>> _overridePoolCollections;
};

} // namespace Morvik
