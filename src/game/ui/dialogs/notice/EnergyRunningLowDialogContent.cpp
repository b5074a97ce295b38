/*
 * Wires the OK button to close the dialog after the base has initialized; the title and message
 * are not set here.
 */
#include "game/ui/dialogs/notice/EnergyRunningLowDialogContent.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

void CEnergyRunningLowDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _okButton->SetAction([this] { CloseDialog(); });
}

REGISTER_COMPONENT(CEnergyRunningLowDialogContent);

} // namespace Morvik
