#include "engine/lifecycle/contexts/Context.h"

#include "platform/scene/Object.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"

namespace OrvaneEngine
{

Platform::CContainer& CContext::Container() const
{
    if (!_container)
    {
        throw Platform::CReferenceError("the context on " + Object().Name() + " has not made its container yet");
    }
    return *_container;
}

std::vector<CBaseDiInstaller*> CContext::Installers() const
{
    return Object().GetComponents<CBaseDiInstaller>();
}

void CContext::CreateContainer(Platform::CContainer* parent, std::string sceneName)
{
    if (_container)
    {
        throw std::logic_error("the context on " + Object().Name() + " has made its container already");
    }
    _container = std::make_unique<Platform::CContainer>(parent, std::move(sceneName));
}

void CContext::InstallBindings()
{
    for (auto* installer : Installers())
    {
        installer->InstallInto(*this);
    }
}

void CContext::ResolveRootsAndQueue()
{
    Container().ResolveRoots();
    // By index: an injection may queue more.
    for (std::size_t i = 0; i < _injectQueue.size(); ++i)
    {
        auto inject = std::move(_injectQueue[i]);
        inject(*_container);
    }
    _injectQueue.clear();
}

} // namespace OrvaneEngine
