#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <vector>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// Marks a part of a pooled object that wants to hear from its pool, through one of the two interfaces below.
class IPooledItem
{
public:
    virtual ~IPooledItem() = default;
};

/// Told each time its object is taken from its pool.
class IOnGetFromPool : public virtual IPooledItem
{
public:
    virtual void OnGetFromPool() = 0;
};

/// Told each time its object is returned to its pool.
class IOnReturnToPool : public virtual IPooledItem
{
public:
    virtual void OnReturnToPool() = 0;
};

/// Told once, when a pool makes its object, how to return any object to that pool.
class IOnPoolInit
{
public:
    virtual ~IOnPoolInit() = default;
    virtual void OnPoolInit(std::function<void(Platform::CObject&)> returnToPoolAction) = 0;
};

/// Switches its object on and off in place of the pool, for objects that must not change their active flag.
class IOverridePooledObjectActivator
{
public:
    virtual ~IOverridePooledObjectActivator() = default;
    virtual void SetActive(bool state) = 0;
};

/// Makes a scene object recyclable: it knows the pool that made it, switches its object on and off, and tells the
/// object's parts when it is taken and returned. Game code returns an object to whichever pool made it through
/// ReturnToPool.
class CPooledObject final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    /// Collects the parts that want to hear from the pool, on the object and on its descendants that are switched on,
    /// and the object's own activator, if it has one.
    void Construct() override;
    /// Set by the pool that made the object.
    void Init(std::function<void()> returnToPoolAction);
    /// Returns the object to the pool that made it; an object no pool made stays as it is.
    void ReturnToPool();
    bool HasPool() const { return static_cast<bool>(_returnToPoolAction); }

    /// Through the activator when there is one; otherwise changes the object's active flag when it differs.
    void SetActive(bool state);
    void OnGetFromPool();
    void OnReturnToPool();

private:
    void Collect(Platform::CObject& object);

    Platform::CRef<IOverridePooledObjectActivator> _activator;
    std::vector<Platform::CRef<IPooledItem>> _subItems;
    std::function<void()> _returnToPoolAction;
};

} // namespace OrvaneEngine
