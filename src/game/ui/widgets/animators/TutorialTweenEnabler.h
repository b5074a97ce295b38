#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class CTweener;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// Pauses an attention animation while a tutorial runs, so the tutorial's hand is the one thing that moves.
class CTutorialTweenEnabler final : public Platform::CComponent,
                                    public OrvaneEngine::OrvaneFramework::IConstructable,
                                    public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    void Initialize() override;

private:
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<OrvaneEngine::CTweener> _tweener;
};

} // namespace Morvik
