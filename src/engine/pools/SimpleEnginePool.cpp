/*
 * Recycles copies of one template through a queue of free copies and a list of used ones. Get
 * takes from the front of the queue, making a copy only when it is empty, and Return appends to
 * the back, so the copy free longest is reused first. Both lists hold references that can go dead
 * when something else destroys a copy, so they are tested before use.
 */
#include "engine/pools/SimpleEnginePool.h"

#include "platform/core/Log.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

std::unique_ptr<CSimpleEnginePool> CSimpleEnginePool::Create(OrvaneFramework::COrvaneInstantiator& instantiator,
                                                             const CComponent* itemTemplate, CRef<CObject> defaultParent)
{
    auto* pooled = itemTemplate ? itemTemplate->Object().GetComponent<CPooledObject>() : nullptr;
    if (!pooled)
    {
        throw CResolveError("Null item template");
    }
    // Runs after the template check because the fallback parent is read from the template's
    // object.
    if (!defaultParent.IsSet())
    {
        defaultParent = CRef<CObject>(pooled->Object().Parent());
    }
    return std::unique_ptr<CSimpleEnginePool>(new CSimpleEnginePool(instantiator, *pooled, std::move(defaultParent)));
}

CSimpleEnginePool::~CSimpleEnginePool()
{
    // Ended first, so that the copies' return actions find the pool gone; the copies go with it, untold.
    Lifetime().End();
    for (auto& copy : _usedObjects)
    {
        if (copy)
        {
            copy->Object().Destroy();
        }
    }
    for (auto& copy : _freeObjects)
    {
        if (copy)
        {
            copy->Object().Destroy();
        }
    }
}

void CSimpleEnginePool::CreateCopy()
{
    CObject* parent = _defaultParent.Get();
    // A parent that was set but has since been destroyed is an error; one that was never set
    // passes null to the instantiator.
    if (_defaultParent.IsSet() && !parent)
    {
        throw CReferenceError("the parent of a pool's copies was destroyed");
    }
    CPooledObject& copy = _orvaneInstantiator.Instantiate(*_template, parent);
    // The actions below hold references rather than raw pointers, so calling one after the pool or
    // the copy has ended does nothing.
    CRef<CSimpleEnginePool> pool(this);
    CRef<CPooledObject> self(copy);
    copy.Init(
        [pool, self]
        {
            if (pool && self)
            {
                pool->Return(*self);
            }
        });
    if (auto* init = copy.Object().GetComponent<IOnPoolInit>())
    {
        init->OnPoolInit(
            [pool](CObject& object)
            {
                if (pool)
                {
                    pool->Return(object);
                }
            });
    }
    // Parked switched off like every free copy, so that a copy waiting in the queue never runs.
    copy.SetActive(false);
    _freeObjects.push_back(self);
}

// Only Get calls this, so until then FreeCount can include destroyed copies.
void CSimpleEnginePool::DropDead()
{
    std::erase_if(_freeObjects, [](const CRef<CPooledObject>& copy) { return !copy; });
    std::erase_if(_usedObjects, [](const CRef<CPooledObject>& copy) { return !copy; });
}

CPooledObject& CSimpleEnginePool::Get()
{
    // Copies destroyed by someone else, with their scene for instance, are not handed out.
    DropDead();
    if (_freeObjects.empty())
    {
        CreateCopy();
    }
    // Held by value, since pop_front destroys the queue's own element.
    CRef<CPooledObject> copy = _freeObjects.front();
    _freeObjects.pop_front();
    _usedObjects.push_back(copy);
    // Switched on before its parts are told, the reverse of Return, so they hear both calls while
    // the copy is on.
    copy->SetActive(true);
    copy->OnGetFromPool();
    return *copy;
}

void CSimpleEnginePool::Return(CPooledObject& pooledObject)
{
    CRef<CPooledObject> copy(pooledObject);
    if (!copy)
    {
        return;
    }
    // Returned twice, a copy would be handed out twice and shared by two users.
    if (std::find(_freeObjects.begin(), _freeObjects.end(), copy) != _freeObjects.end())
    {
        LogWarning("{} was returned to its pool twice", pooledObject.Object().Name());
        return;
    }
    pooledObject.OnReturnToPool();
    pooledObject.SetActive(false);
    std::erase(_usedObjects, copy);
    _freeObjects.push_back(copy);
}

void CSimpleEnginePool::Return(CObject& sceneObject)
{
    Return(sceneObject.RequireComponent<CPooledObject>());
}

void CSimpleEnginePool::Return(CComponent& component)
{
    Return(component.Object());
}

void CSimpleEnginePool::ReturnAll()
{
    // Return erases from _usedObjects, so the loop walks a snapshot. If A, B and C were taken in
    // that order, C is returned first and, with no other copies free, is the next one handed out.
    auto used = _usedObjects;
    for (auto it = used.rbegin(); it != used.rend(); ++it)
    {
        if (*it)
        {
            Return(**it);
        }
    }
    _usedObjects.clear();
}

void CSimpleEnginePool::Dispose()
{
    ReturnAll();
    // Moved out first, so the pool's queue is already empty while the copies are being destroyed.
    auto free = std::move(_freeObjects);
    _freeObjects.clear();
    for (auto& copy : free)
    {
        if (copy)
        {
            copy->Object().Destroy();
        }
    }
}

std::vector<CPooledObject*> CSimpleEnginePool::UsedObjects() const
{
    std::vector<CPooledObject*> used;
    for (const auto& copy : _usedObjects)
    {
        if (copy)
        {
            used.push_back(copy.Get());
        }
    }
    return used;
}

} // namespace OrvaneEngine
