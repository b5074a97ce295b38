/*
 * Wires the close button to one action that announces the dismissal before it closes the menu.
 */
#include "game/ui/perks/PerksPopUpCloseButton.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/economy/EconomySignals.h"

namespace Morvik
{

void CPerksPopUpCloseButton::Initialize(CMorvikMenuCore& menu)
{
    // Held as a reference that can be tested after the send, in case the menu has gone by then.
    Platform::CRef<CMorvikMenuCore> target(menu);
    _closeButton->SetAction(
        [this, target]
        {
            _eventBus->Send(CPerkPopUpMenuClosedSignal());
            if (target)
            {
                target->CloseThisMenu();
            }
        });
}

REGISTER_COMPONENT(CPerksPopUpCloseButton);

} // namespace Morvik
