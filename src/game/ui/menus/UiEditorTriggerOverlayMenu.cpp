/*
 * Shows the name of a prompt and, in a debug build, lets its button finish that prompt by sending
 * a close signal on the bus and then closing the menu.
 */
#include "game/ui/menus/UiEditorTriggerOverlayMenu.h"

#include "platform/content/Template.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/MenuSignals.h"

namespace Morvik
{

void CUiEditorTriggerOverlayMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // In other builds the button gets no action here, so pressing it never reaches Complete.
    if (CompletesInThisBuild())
    {
        _completeButton->SetAction([this] { Complete(); });
    }
}

bool CUiEditorTriggerOverlayMenu::CompletesInThisBuild()
{
    return OrvaneEngine::CPlatform::IsDebug;
}

void CUiEditorTriggerOverlayMenu::SetMenuText(const std::string& text)
{
    _triggerNameText->SetValue(text);
}

void CUiEditorTriggerOverlayMenu::Complete()
{
    Bus().Send(CEditorTriggerOverlayCloseSignal());
    CloseThisMenu();
}

REGISTER_COMPONENT(CUiEditorTriggerOverlayMenu);

} // namespace Morvik
