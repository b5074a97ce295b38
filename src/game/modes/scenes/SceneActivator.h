#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace Platform
{
class CObject;
class CRigidBody;
} // namespace Platform

namespace Morvik
{

class ISceneActivationAwaiter;

/// Switches its scene's objects on when the scene is initialised, at most a thousand a frame, with gravity held off
/// meanwhile so that nothing falls through ground that is not on yet; the game loader waits for it.
class CSceneActivator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int MaxActivationPerFrame = 1000;

    void Inject(ISceneActivationAwaiter& activationAwaiter) { _activationAwaiter = &activationAwaiter; }
    void Initialize() override;

    bool IsFinished() const { return _finished; }

private:
    Platform::CTask<> ActivateAsync();

    std::vector<Platform::CRef<Platform::CObject>> _ignoredObjects;
    std::vector<Platform::CRef<Platform::CRigidBody>> _heldBodies;
    Platform::CServiceRef<ISceneActivationAwaiter> _activationAwaiter;
    bool _finished = false;

    AUTHORED_FIELDS(CSceneActivator, _ignoredObjects)
};

} // namespace Morvik
