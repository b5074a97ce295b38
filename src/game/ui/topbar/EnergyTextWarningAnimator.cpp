/*
 * Blinks a text between white and red from the low-energy signal until the dialog menu has closed.
 * Both ends arrive over the event bus, and the tween handle is the only state they share.
 */
#include "game/ui/topbar/EnergyTextWarningAnimator.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"

namespace Morvik
{

using namespace Platform;

void CEnergyTextWarningAnimator::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
{
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
}

void CEnergyTextWarningAnimator::Initialize()
{
    _eventBus->Subscribe(this, &CEnergyTextWarningAnimator::OnEnergyRunningLow);
    _eventBus->Subscribe(this, &CEnergyTextWarningAnimator::OnMenuCloseEnd);
}

void CEnergyTextWarningAnimator::OnEnergyRunningLow(const CEnergyRunningLowDialogSignal&)
{
    // A second warning during a blink would otherwise leave two tweens writing the same colour.
    _animation.Kill(false);
    _text->SetColor(SColor::White(), true);
    // Scaled time: the warning stands still with the game.
    _animation = TweenFloat(*this, 0, 1, 0.5f, [this](float t) { _text->SetColor(SColor(1, 1 - t, 1 - t, 1), true); })
                     .SetEase(EEase::InOutSine)
                     .SetLoops(-1, ELoopType::Yoyo);
}

void CEnergyTextWarningAnimator::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // The signal names the menu that closed, so other menus must not end the blink.
    if (signal.MenuId != static_cast<std::int32_t>(EMenuId::DialogMenu) || !_animation.IsActive())
    {
        return;
    }
    // The tween can be stopped at any shade, for example (1, 0.5, 0.5) halfway, so white is
    // restored explicitly.
    _text->SetColor(SColor::White(), true);
    _animation.Kill(false);
}

REGISTER_COMPONENT(CEnergyTextWarningAnimator);

} // namespace Morvik
