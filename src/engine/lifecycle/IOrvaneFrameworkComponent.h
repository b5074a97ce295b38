#pragma once

#include "platform/core/lifetime/CachedCast.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/di/Container.h"
#include "platform/di/Injectable.h"

#include <memory>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{

/// Marks a class that the framework gives a lifecycle once a container has injected it. Each lifecycle
/// interface derives from it virtually, so a class that implements several still has one of it.
class IOrvaneFrameworkComponent : public virtual Platform::CInjectable
{
public:
    ~IOrvaneFrameworkComponent() override = default;
};

/// Called once right after injection, before anything else the framework does with the object.
class IConstructable : public virtual IOrvaneFrameworkComponent
{
public:
    virtual void Construct() = 0;
};

/// Called after construction, at once or when the current initialization pass drains.
/// The framework's own interface, unrelated to anything of the container's.
class IInitializable : public virtual IOrvaneFrameworkComponent
{
public:
    virtual void Initialize() = 0;
};

/// Marks an object that its scene's registry holds for tear-down.
class IReferencedComponent : public virtual IOrvaneFrameworkComponent
{
};

/// Ticked once per frame while registered.
class ITickable : public virtual IReferencedComponent
{
public:
    virtual void Tick() = 0;
};

/// Told when its scene is torn down or its object is destroyed through the framework.
class IDestroyable : public virtual IReferencedComponent
{
public:
    virtual void OnObjectDestroy() = 0;
};

/// An object that owns further framework components (plain objects or components) which the framework
/// processes too. List them with FrameworkChildren, which lets the container inject each as its own class.
class IIHaveChildFrameworkComponents : public virtual IOrvaneFrameworkComponent
{
public:
    virtual std::vector<IOrvaneFrameworkComponent*> GetChildFrameworkComponents() = 0;
};

/// The child list of an IIHaveChildFrameworkComponents.
template <class... T>
std::vector<IOrvaneFrameworkComponent*> FrameworkChildren(T&... children)
{
    (Platform::CContainer::RememberClass(children), ...);
    return {static_cast<IOrvaneFrameworkComponent*>(&children)...};
}

/// A framework component as the managers keep it: the object and the life token of whatever it lives by
/// (itself when it has a lifetime, else its parent or the context that injected it). A dead token means
/// the object is gone, and every list drops it instead of calling it.
struct SFrameworkComponentRef
{
    IOrvaneFrameworkComponent* Component = nullptr;
    std::shared_ptr<Platform::SLifeToken> Token;

    bool IsAlive() const { return !Token || Token->Alive; }

    template <class I>
    I* As() const
    {
        return Platform::CachedCast<I>(Component);
    }

    /// The object's own token when it has a lifetime, else the fallback.
    static SFrameworkComponentRef Of(IOrvaneFrameworkComponent& component, std::shared_ptr<Platform::SLifeToken> fallback = {})
    {
        if (auto* owner = dynamic_cast<Platform::CLifetimeOwner*>(&component))
        {
            return {&component, owner->Lifetime().Token()};
        }
        return {&component, std::move(fallback)};
    }
};

} // namespace OrvaneEngine::OrvaneFramework
