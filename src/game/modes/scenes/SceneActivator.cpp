/*
 * Switches a scene's objects on over several frames, parents before children, and reports its
 * start and end to the activation awaiter. Bodies that use gravity have it held off until the
 * whole list is done, so they do not fall while the scene is incomplete.
 */
#include "game/modes/scenes/SceneActivator.h"

#include "platform/content/Template.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "game/modes/scenes/SceneActivationAwaiter.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CSceneActivator);

namespace
{

void CollectInHierarchyOrder(Platform::CObject& object, std::vector<Platform::CRef<Platform::CObject>>& list)
{
    list.emplace_back(&object);
    for (auto* child : object.Children())
    {
        CollectInHierarchyOrder(*child, list);
    }
}

} // namespace

void CSceneActivator::Initialize()
{
    ActivateAsync().Forget();
}

Platform::CTask<> CSceneActivator::ActivateAsync()
{
    _activationAwaiter->AddActivator();
    std::vector<Platform::CRef<Platform::CObject>> objects;
    CollectInHierarchyOrder(Object(), objects);
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        // An object switched on before may have destroyed another one.
        if (auto* object = objects[i].Get())
        {
            // Only the object itself is ignored; its children are separate entries and are still
            // switched on.
            const bool ignored = std::ranges::any_of(_ignoredObjects, [object](const auto& ref) { return ref.Get() == object; });
            if (!ignored)
            {
                if (auto* body = object->GetComponent<Platform::CRigidBody>(); body && body->UsesGravity())
                {
                    body->SetUseGravity(false);
                    _heldBodies.emplace_back(body);
                }
                object->SetActive(true);
            }
        }
        // With a limit of 10, pauses follow indexes 10 and 20: 11 entries in the first frame, then
        // 10.
        if (i >= 1 && i % MaxActivationPerFrame == 0)
        {
            co_await Platform::NextFrame();
        }
    }
    for (auto& body : _heldBodies)
    {
        if (auto* alive = body.Get())
        {
            alive->SetUseGravity(true);
        }
    }
    _heldBodies.clear();
    _finished = true;
    _activationAwaiter->AddFinishedActivator();
}

} // namespace Morvik
