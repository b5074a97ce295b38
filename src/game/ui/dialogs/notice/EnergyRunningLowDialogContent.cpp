#include "game/ui/dialogs/notice/EnergyRunningLowDialogContent.h"

#include "platform/content/Template.h"

namespace Morvik
{

void CEnergyRunningLowDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _okButton->SetAction([this] { CloseDialog(); });
}

REGISTER_COMPONENT(CEnergyRunningLowDialogContent);

} // namespace Morvik
