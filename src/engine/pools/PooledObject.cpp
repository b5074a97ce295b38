#include "engine/pools/PooledObject.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/utils/EngineObjectExtensions.h"

namespace OrvaneEngine
{

using namespace Platform;

REGISTER_COMPONENT(CPooledObject);

void CPooledObject::Construct()
{
    _subItems.clear();
    // The object itself counts whatever its own flag, since its pool parks it switched off; below it, a part
    // under a switched-off object hears nothing.
    Collect(Object());
    _activator = CRef<IOverridePooledObjectActivator>(Object().GetComponent<IOverridePooledObjectActivator>());
}

void CPooledObject::Collect(CObject& object)
{
    for (auto* item : object.GetComponents<IPooledItem>())
    {
        _subItems.emplace_back(item);
    }
    for (auto* child : object.Children())
    {
        if (child->ActiveSelf())
        {
            Collect(*child);
        }
    }
}

void CPooledObject::Init(std::function<void()> returnToPoolAction)
{
    _returnToPoolAction = std::move(returnToPoolAction);
}

void CPooledObject::ReturnToPool()
{
    if (_returnToPoolAction)
    {
        // A copy, since returning may end the object that holds the action.
        auto action = _returnToPoolAction;
        action();
    }
}

void CPooledObject::SetActive(bool state)
{
    if (_activator)
    {
        _activator->SetActive(state);
        return;
    }
    CEngineObjectExtensions::SetActiveObject(Object(), state);
}

void CPooledObject::OnGetFromPool()
{
    auto items = _subItems;
    for (const auto& item : items)
    {
        if (auto* part = dynamic_cast<IOnGetFromPool*>(item.Get()))
        {
            part->OnGetFromPool();
        }
    }
}

void CPooledObject::OnReturnToPool()
{
    auto items = _subItems;
    for (const auto& item : items)
    {
        if (auto* part = dynamic_cast<IOnReturnToPool*>(item.Get()))
        {
            part->OnReturnToPool();
        }
    }
}

} // namespace OrvaneEngine
