#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// Turns the back key (Escape on a desktop) into the escape signal, or its blocked twin while the top input lock
/// refuses the back key. One press sends exactly one of the two, in the frame it happens.
class CKeyInputs final : public Platform::CComponent
{
public:
    /// Without an input system (tests), presses come through OnBackPressed alone.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus, Platform::CInputSystem* inputSystem);
    /// A press that arrived (from the input system's back key or the driver).
    void OnBackPressed() { _backPressed = true; }

protected:
    void Update() override;

private:
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _backPressed = false;
};

} // namespace Morvik
