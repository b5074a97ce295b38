#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"

#include "platform/scene/Object.h"
#include "engine/lifecycle/OrvaneFramework.h"

namespace OrvaneEngine::OrvaneFramework
{

COrvaneDestroyer::COrvaneDestroyer(COrvaneFramework& framework, Platform::CContainer& diContainer)
    : _orvaneFramework(framework), _diContainer(diContainer)
{
}

void COrvaneDestroyer::Destroy(Platform::CObject& sceneObject, Platform::CContainer* container)
{
    _orvaneFramework.RemoveSceneObjectReferences(sceneObject, (container ? *container : _diContainer).SceneName());
    // Components registered without that scene name leave the tick list too, as soon as their object is dead.
    sceneObject.Destroy();
}

} // namespace OrvaneEngine::OrvaneFramework
