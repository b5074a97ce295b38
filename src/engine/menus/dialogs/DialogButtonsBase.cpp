#include "engine/menus/dialogs/DialogButtonsBase.h"

#include "engine/events/EventBus.h"
#include "engine/utils/EngineObjectExtensions.h"

namespace OrvaneEngine
{

void CDialogButtonsBase::Set(const IDialogButtonsData&)
{
    CEngineObjectExtensions::SetActiveObject(Object(), true);
}

void CDialogButtonsBase::Unset()
{
    CEngineObjectExtensions::SetActiveObject(Object(), false);
}

void CDialogButtonsBase::RequestClose()
{
    EventBus->Send(CSignalCloseDialog());
}

} // namespace OrvaneEngine
