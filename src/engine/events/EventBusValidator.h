#pragma once

#include "engine/events/SubscriptionValidator.h"

namespace Platform
{
class CSceneManager;
}

namespace OrvaneEngine
{

/// Warns when a component that dies with its scene subscribes to the root bus, which would then call it, or keep
/// what it captured, after its scene is gone. It only logs; the subscription is made all the same.
class CEventBusValidator final : public ISubscriptionValidator
{
public:
    explicit CEventBusValidator(Platform::CSceneManager& sceneManager);

    void Validate(std::type_index signalType, const Platform::CInjectable* receiver) override;

private:
    Platform::CSceneManager& _sceneManager;
};

} // namespace OrvaneEngine
