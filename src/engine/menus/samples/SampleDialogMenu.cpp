/*
 * Closes the sample dialog when a close signal arrives on its event bus, and lets its content rule
 * on the back key.
 */
#include "engine/menus/samples/SampleDialogMenu.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

bool CSampleDialogMenu::CanBeClosedByEscape()
{
    const CDialogContentBase* content = ActiveContent();
    // Without active content, the back key may close it.
    return !content || content->CanBeClosedByEscape();
}

void CSampleDialogMenu::Initialize()
{
    CDialogMenu::Initialize();
    EventBus->Subscribe<CSignalCloseDialog>(*this, [this](const CSignalCloseDialog&) { CloseThisMenu(); });
}

REGISTER_COMPONENT(CSampleDialogMenu);

} // namespace OrvaneEngine
