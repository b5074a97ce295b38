#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace OrvaneEngine
{

namespace Detail
{
/// Thrown for an id that a collection has no template for.
[[noreturn]] void ThrowNoPoolEntry(long long id);

template <class TId>
[[noreturn]] void ThrowNoPoolEntry(TId id)
{
    ThrowNoPoolEntry(static_cast<long long>(id));
}
} // namespace Detail

/// One simple pool per id, made on first use from that id's template, whose component TItem the collection hands out.
/// Derived collections say where a template comes from. Copies go under the override parent when one is authored,
/// else under the collection's own object; the collection owns its pools and so every copy.
template <class TId, class TItem>
class CBasePoolsCollection : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Inject(OrvaneFramework::COrvaneInstantiator& instantiator) { _orvaneInstantiator = &instantiator; }
    void Construct() override
    {
        _defaultParent = _overrideParent ? Platform::CRef<Platform::CObject>(_overrideParent) : Platform::CRef<Platform::CObject>(Object());
    }

    /// An object from the id's pool, made when none is free.
    TItem& Get(TId id) { return ItemOf(PoolOf(id).Get()); }
    template <class T>
    T& Get(TId id)
    {
        return Get(id).Object().template RequireComponent<T>();
    }

    /// Returns the item to the id's pool, which is made first when there is none.
    void Return(TId id, TItem& item) { PoolOf(id).Return(static_cast<Platform::CComponent&>(item)); }
    /// Returns the item to whichever pool made it, in this collection or another.
    void Return(TItem& item) { item.Object().template RequireComponent<CPooledObject>().ReturnToPool(); }
    void Return(TId id, Platform::CObject& sceneObject) { Return(id, sceneObject.RequireComponent<TItem>()); }

    /// Makes the id's pool for a template when there is none yet; nothing is made in advance.
    void TryCreatePool(TId id, const TItem& itemTemplate)
    {
        if (!_pools.contains(id))
        {
            CreatePool(id, itemTemplate);
        }
    }

    /// Disposes every pool: each returns its copies and destroys them. The pools stay and make new copies when used.
    void Dispose()
    {
        for (auto& [id, pool] : _pools)
        {
            pool->Dispose();
        }
    }

protected:
    /// The template of an id.
    virtual TItem& GetPrefab(TId id) = 0;

    const std::map<TId, std::unique_ptr<CSimpleEnginePool>>& Pools() const { return _pools; }
    bool HasPool(TId id) const { return _pools.contains(id); }
    void CreatePool(TId id, const TItem& itemTemplate)
    {
        if (!_orvaneInstantiator)
        {
            throw std::logic_error("a pools collection is used before it was injected");
        }
        _pools[id] = CSimpleEnginePool::Create(*_orvaneInstantiator, &itemTemplate, _defaultParent);
    }
    OrvaneFramework::COrvaneInstantiator& OrvaneInstantiator() const { return *_orvaneInstantiator; }
    const Platform::CRef<Platform::CObject>& DefaultParent() const { return _defaultParent; }

private:
    CSimpleEnginePool& PoolOf(TId id)
    {
        auto found = _pools.find(id);
        if (found == _pools.end())
        {
            CreatePool(id, GetPrefab(id));
            found = _pools.find(id);
        }
        return *found->second;
    }
    static TItem& ItemOf(CPooledObject& pooled) { return pooled.Object().template RequireComponent<TItem>(); }

    Platform::COptionalRef<Platform::CObject> _overrideParent;
    std::map<TId, std::unique_ptr<CSimpleEnginePool>> _pools;
    Platform::CServiceRef<OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;
    Platform::CRef<Platform::CObject> _defaultParent;

    AUTHORED_FIELDS(CBasePoolsCollection, _overrideParent)
};

} // namespace OrvaneEngine
