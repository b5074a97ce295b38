#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/contexts/Context.h"

#include <stdexcept>
#include <type_traits>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// The base of every installer: a component on a context's object whose InstallBindings fills the context's
/// container. When its object starts, it makes sure the framework object exists, so that the framework is there
/// before the first scene's components need it.
class CBaseDiInstaller : public Platform::CComponent
{
public:
    /// Binds nothing; every concrete installer overrides it.
    virtual void InstallBindings() {}

    /// Binds T to this very instance, built at container start, and queues it for injection by the container,
    /// so that a framework component bound this way goes through the lifecycle like any other.
    template <class T>
    void BindAndInjectNonComponent(T& instance)
    {
        AssertNonEngineObject(instance);
        Container().Bind<T>().FromInstance(instance).NonLazy();
        Context().QueueForInject(instance);
    }

    /// The first parent container, in order, that resolves T; throws when none does.
    template <class T>
    T& ResolveFromParent()
    {
        if (Platform::CContainer* parent = Container().Parent())
        {
            if (T* found = parent->TryResolve<T>())
            {
                return *found;
            }
        }
        throw std::runtime_error(Platform::Format("Type {0} not found in parent containers.", Platform::TypeName<T>()));
    }

    /// Engine objects belong to their scene, never to a container: refused when the program is built.
    template <class T>
    static void AssertNonEngineObject(const T&)
    {
        static_assert(!std::is_base_of_v<Platform::CComponent, T> && !std::is_same_v<T, Platform::CObject>,
                      "bind components through their scene, not as plain objects");
    }

    /// The container of the context that runs this installer; throws CReferenceError before it has run.
    Platform::CContainer& Container() const { return Context().Container(); }
    CContext& Context() const { return *_context; }

protected:
    CBaseDiInstaller() = default;
    void Start() override;

private:
    friend class CContext;
    void InstallInto(CContext& context);

    Platform::CRef<CContext> _context;
};

} // namespace OrvaneEngine
