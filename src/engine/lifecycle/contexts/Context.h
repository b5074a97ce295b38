#pragma once

#include "platform/di/Container.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class CBaseDiInstaller;

/// A component that owns a container and fills it with the installers on its own object, in component order.
/// The container goes with the component's memory, at the end of the frame in which it is destroyed: by then every
/// object of its scene has had its clean-up, which may still use the services. They are freed newest first.
class CContext : public Platform::CComponent
{
public:
    /// Throws CReferenceError before the context has made its container.
    Platform::CContainer& Container() const;
    bool HasContainer() const { return _container != nullptr; }
    std::vector<CBaseDiInstaller*> Installers() const;

    /// Queues an object to be injected, as its own class, when the context resolves.
    template <class T>
    void QueueForInject(T& object)
    {
        _injectQueue.push_back([&object](Platform::CContainer& container) { container.Inject(object); });
    }

protected:
    void CreateContainer(Platform::CContainer* parent, std::string sceneName);
    void InstallBindings();
    /// Builds the non-lazy objects, then performs the queued injections in queue order.
    void ResolveRootsAndQueue();

private:
    std::unique_ptr<Platform::CContainer> _container;
    std::vector<std::function<void(Platform::CContainer&)>> _injectQueue;
};

} // namespace OrvaneEngine
