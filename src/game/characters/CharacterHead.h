#pragma once

#include "engine/pools/PooledObject.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGoreHeadshotValueProvider;

/// A character's head: hidden, with a headshot impact in its place, when a head hit kills with gore switched on.
/// The impact effect is the impacts' own (a headshot impact asked for on the bus); they take it back themselves.
class CCharacterHead final : public Platform::CComponent, public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CGoreHeadshotValueProvider& goreHeadshotValueProvider)
    {
        _eventBus = &eventBus;
        _goreHeadshotValueProvider = &goreHeadshotValueProvider;
    }

    void TryActivateGoreHeadshot();
    void SetHeadRenderersActive(bool active);
    bool IsHeadShown() const { return _active; }
    void OnReturnToPool() override;

private:
    Platform::CRef<Platform::CObject> _headTransform;
    std::vector<Platform::CRef<Platform::CObject>> _headRendererObjects;
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    CGoreHeadshotValueProvider* _goreHeadshotValueProvider = nullptr;
    bool _active = true;

    AUTHORED_FIELDS(CCharacterHead, _headTransform, _headRendererObjects)
};

} // namespace Morvik
