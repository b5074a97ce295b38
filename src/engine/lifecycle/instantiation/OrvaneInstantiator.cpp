/*
 * Clones objects and injects the clones, from an object context's own container when the clone
 * carries one. Cloning and injection are separate steps, so PostprocessNewInstance also works on
 * an object obtained elsewhere.
 */
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

#include "platform/content/Template.h"
#include "platform/scene/Scene.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ObjectContext.h"

namespace OrvaneEngine::OrvaneFramework
{

COrvaneInstantiator::COrvaneInstantiator(COrvaneFramework& framework, IBundleManager& bundleManager, Platform::CContainer& diContainer)
    : _bundleManager(bundleManager), _orvaneFramework(framework), _diContainer(diContainer)
{
}

Platform::CObject& COrvaneInstantiator::Instantiate(const Platform::CObject& original, Platform::CObject* parent,
                                                    Platform::CContainer* container)
{
    // The parent's scene wins; the current host is needed only when there is no parent.
    Platform::CScene& scene = parent ? parent->Scene() : CEngineHost::Current().ActiveScene();
    auto& copy = Platform::CloneObject(original, parent, scene);
    PostprocessNewInstance(copy, container);
    return copy;
}

void COrvaneInstantiator::PostprocessNewInstance(Platform::CObject& object, Platform::CContainer* container)
{
    Platform::CContainer* working = container ? container : &_diContainer;
    if (auto* context = object.GetComponent<CObjectContext>())
    {
        context->Install(*working);
        // Hooks go on before Run, because Run already builds the non-lazy objects and those would
        // miss hooks added later.
        _orvaneFramework.HookContainer(context->Container(), context);
        context->Run();
        working = &context->Container();
    }
    _orvaneFramework.InjectNewSceneObjectInstance(object, *working);
}

// Compares addresses, not types, so two components of one type stay distinct: the one at position
// 2 gives 2.
std::size_t COrvaneInstantiator::IndexOn(const Platform::CObject& object, const Platform::CComponent& component)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        if (&object.ComponentAt(i) == &component)
        {
            return i;
        }
    }
    throw Platform::CReferenceError("the component is not on " + object.Name());
}

} // namespace OrvaneEngine::OrvaneFramework
