#include "engine/menus/dialogs/DialogContentBase.h"

#include "engine/utils/EngineObjectExtensions.h"

namespace OrvaneEngine
{

void CDialogContentBase::Set(const IDialogContentData&)
{
    CEngineObjectExtensions::SetActiveObject(Object(), true);
}

void CDialogContentBase::Unset()
{
    CEngineObjectExtensions::SetActiveObject(Object(), false);
}

} // namespace OrvaneEngine
