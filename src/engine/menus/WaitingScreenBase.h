#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IWaitingScreen.h"

namespace OrvaneEngine
{

class IEventBus;

/// A waiting screen that obeys the show and hide signals; the look and the animation are the derived class's.
/// It starts hidden. Shows are not counted: one hide hides it however many shows came before.
class CWaitingScreenBase : public Platform::CComponent, public IWaitingScreen, public OrvaneFramework::IInitializable
{
public:
    void Inject(IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    /// Hides without animation.
    virtual void HideInstantly() = 0;

private:
    Platform::CServiceRef<IEventBus> _eventBus;
};

} // namespace OrvaneEngine
