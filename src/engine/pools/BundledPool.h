#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/SimpleEnginePool.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace OrvaneEngine
{

/// One pool whose template comes from one bundle link, handing out the copies' component T. The template's bundle
/// must be open when the framework initializes the pool; copies go under the override parent when one is authored,
/// else under the pool's own object.
template <class T>
class CBundledPool : public Platform::CComponent, public IIHaveBundleLinks, public OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneFramework::COrvaneInstantiator& instantiator, IBundleManager& bundleManager)
    {
        _orvaneInstantiator = &instantiator;
        _bundleManager = &bundleManager;
    }

    std::vector<const IBundleLink*> GetBundleLinks() const override { return {&_prefabLink}; }

    void Initialize() override
    {
        if (!_orvaneInstantiator)
        {
            throw std::logic_error("a bundled pool is initialized before it was injected");
        }
        Platform::CRef<Platform::CObject> parent =
            _overrideParent ? Platform::CRef<Platform::CObject>(_overrideParent) : Platform::CRef<Platform::CObject>(Object());
        auto itemTemplate = _bundleManager->template LoadItem<T>(_prefabLink, EBundleCacheType::TemporaryCache);
        _pool = CSimpleEnginePool::Create(*_orvaneInstantiator, &*itemTemplate, std::move(parent));
    }

    T& Get() { return Pool().template Get<T>(); }
    /// The component T of each copy in use, in the order taken, as the pool holds them now; with a predicate, only
    /// those it accepts.
    std::vector<T*> GetUsed(const std::function<bool(const T&)>& predicate = {}) const
    {
        std::vector<T*> used;
        for (auto* pooled : Pool().UsedObjects())
        {
            T* item = pooled->Object().template GetComponent<T>();
            if (item && (!predicate || predicate(*item)))
            {
                used.push_back(item);
            }
        }
        return used;
    }
    void Return(T& item) { Pool().Return(static_cast<Platform::CComponent&>(item)); }
    void Return(Platform::CObject& sceneObject) { Return(sceneObject.RequireComponent<T>()); }

    void Dispose() { Pool().Dispose(); }

private:
    CSimpleEnginePool& Pool() const
    {
        if (!_pool)
        {
            throw std::logic_error("a bundled pool is used before it was initialized");
        }
        return *_pool;
    }

    CBundleLink _prefabLink;
    Platform::COptionalRef<Platform::CObject> _overrideParent;
    Platform::CServiceRef<OrvaneFramework::COrvaneInstantiator> _orvaneInstantiator;
    Platform::CServiceRef<IBundleManager> _bundleManager;
    std::unique_ptr<CSimpleEnginePool> _pool;

    AUTHORED_FIELDS(CBundledPool, _prefabLink, _overrideParent)
};

} // namespace OrvaneEngine
