/*
 * Sets the translated title and message and switches the close button on before the base shows the
 * dialog, and does so at each showing, so a changed language is picked up.
 */
#include "game/ui/dialogs/notice/NewGamePlusWelcomeDialogContent.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

void CNewGamePlusWelcomeDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    SetHeaderTitle(Translation().GetText("NewGamePlus.Welcome.Title"));
    SetDialogMessage(Translation().GetText("NewGamePlus.Welcome.Message"));
    SetActiveCloseButton(true);
    CBaseDialogContentCore::Show(std::move(signal));
}

REGISTER_COMPONENT(CNewGamePlusWelcomeDialogContent);

} // namespace Morvik
