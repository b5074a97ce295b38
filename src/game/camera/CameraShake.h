/*
 * Declares the component that listens for shake signals and owns the one tween that plays them.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CCameraShakeSignal;

/// Shakes the gameplay camera on blasts; a weaker shake never cuts a stronger one short.
class CCameraShake final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Must run before Initialize, which subscribes through this bus.
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    void OnCameraShake(const CCameraShakeSignal& signal);

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CTween _shake;
    // The modifier of the shake now running, not its final strength; 0 when none runs.
    float _currentPowerShake = 0;

    // When this is not set, the component shakes its own transform instead.
    Platform::CRef<Platform::CObject> _virtualCamera;
    int _vibrato = 10;
    float _defaultPowerShake = 0.3f;

    AUTHORED_FIELDS(CCameraShake, _virtualCamera, _vibrato, _defaultPowerShake)
};

} // namespace Morvik
