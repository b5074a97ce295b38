/*
 * Declares a scene component that is wired in two steps: Inject stores the services, then
 * Initialize subscribes the two private handlers that start and stop the blink.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace Morvik
{

struct CEnergyRunningLowDialogSignal;

/// Makes an energy text blink red while the dialog that warns of low energy is open.
class CEnergyTextWarningAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Has to run before Initialize, which uses the stored bus without a check.
    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    bool IsBlinking() const { return _animation.IsActive(); }

private:
    void OnEnergyRunningLow(const CEnergyRunningLowDialogSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);

    // Filled from authored content, and needed as soon as a warning arrives.
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;

    // Doubles as the blinking flag: IsBlinking and the close handler both ask whether it is
    // active.
    Platform::CTween _animation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CEnergyTextWarningAnimator, _text)
};

} // namespace Morvik
