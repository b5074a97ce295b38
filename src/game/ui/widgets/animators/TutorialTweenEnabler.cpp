/*
 * Holds the tweener on its own object paused from a tutorial's start signal to its completion
 * signal; Construct has to find that tweener before a signal reaches the handlers Initialize
 * subscribes.
 */
#include "game/ui/widgets/animators/TutorialTweenEnabler.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/Tweener.h"
#include "game/messages/tutorial/TutorialSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CTutorialTweenEnabler);

void CTutorialTweenEnabler::Construct()
{
    _tweener = &Object().RequireComponent<OrvaneEngine::CTweener>();
}

void CTutorialTweenEnabler::Initialize()
{
    _eventBus->Subscribe<CTutorialStartedSignal>(*this, [this](const CTutorialStartedSignal&) { _tweener->Pause(); });
    _eventBus->Subscribe<CTutorialCompletedSignal>(*this, [this](const CTutorialCompletedSignal&) { _tweener->Unpause(); });
}

} // namespace Morvik
