#include "game/ui/dialogs/notice/NewGamePlusWelcomeDialogContent.h"

#include "engine/translation/ITranslation.h"
#include "platform/content/Template.h"

namespace Morvik
{

void CNewGamePlusWelcomeDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                              OrvaneEngine::ITranslation& translation)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _translation = &translation;
}

void CNewGamePlusWelcomeDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    SetHeaderTitle(_translation->GetText("NewGamePlus.Welcome.Title"));
    SetDialogMessage(_translation->GetText("NewGamePlus.Welcome.Message"));
    SetActiveCloseButton(true);
    CBaseDialogContentCore::Show(std::move(signal));
}

REGISTER_COMPONENT(CNewGamePlusWelcomeDialogContent);

} // namespace Morvik
