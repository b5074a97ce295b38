#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "engine/pools/PooledObject.h"

#include <deque>
#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace OrvaneEngine
{

/// The copies of one template: a queue of free copies and the list of copies in use. It makes a copy through the
/// framework instantiator when none is free, switches copies on when they are taken and parks them switched off
/// when they are returned. The pool owns its copies: disposing it or letting it go destroys them.
class CSimpleEnginePool final : public Platform::CLifetimeOwner
{
public:
    /// The template's object must carry a CPooledObject; otherwise, or without a template, it throws
    /// Platform::CResolveError "Null item template". Without a parent, copies go under the template's own parent.
    static std::unique_ptr<CSimpleEnginePool> Create(OrvaneFramework::COrvaneInstantiator& instantiator,
                                                     const Platform::CComponent* itemTemplate,
                                                     Platform::CRef<Platform::CObject> defaultParent = {});
    ~CSimpleEnginePool();

    /// The oldest free copy, or a new one when none is free, switched on and told.
    CPooledObject& Get();
    /// The taken copy's component T; throws Platform::CResolveError when it has none.
    template <class T>
    T& Get()
    {
        CPooledObject& pooled = Get();
        if (T* found = pooled.Object().template GetComponent<T>())
        {
            return *found;
        }
        throw Platform::CResolveError("Pooled object " + pooled.Object().Name() + " has no " + Platform::TypeName<T>());
    }

    /// Tells the copy, switches it off and queues it as free. A copy that is free already is left as it is.
    void Return(CPooledObject& pooledObject);
    void Return(Platform::CObject& sceneObject);
    void Return(Platform::CComponent& component);
    /// Returns every copy in use, the last taken first.
    void ReturnAll();
    /// Returns every copy and destroys them all. The pool stays usable and makes new copies when asked.
    void Dispose();

    /// The copies in use, in the order they were taken.
    std::vector<CPooledObject*> UsedObjects() const;
    std::size_t FreeCount() const { return _freeObjects.size(); }

private:
    CSimpleEnginePool(OrvaneFramework::COrvaneInstantiator& instantiator, CPooledObject& itemTemplate,
                      Platform::CRef<Platform::CObject> defaultParent)
        : _orvaneInstantiator(instantiator), _defaultParent(std::move(defaultParent)), _template(itemTemplate)
    {
    }
    void CreateCopy();
    void DropDead();

    std::deque<Platform::CRef<CPooledObject>> _freeObjects;
    std::vector<Platform::CRef<CPooledObject>> _usedObjects;
    OrvaneFramework::COrvaneInstantiator& _orvaneInstantiator;
    Platform::CRef<Platform::CObject> _defaultParent;
    Platform::CRef<CPooledObject> _template;
};

} // namespace OrvaneEngine
