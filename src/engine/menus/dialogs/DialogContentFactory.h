#pragma once

#include "engine/menus/dialogs/DialogBlockFactory.h"
#include "engine/menus/dialogs/DialogContentBase.h"

namespace OrvaneEngine
{

/// Makes the dialog's content blocks from their templates; Create throws "No content fot data type {0} found" for a data class
/// that no template shows.
class CDialogContentFactory final : public CDialogBlockFactory<CDialogContentBase>
{
public:
    CDialogContentFactory() : CDialogBlockFactory("No content fot data type {0} found") {}
};

} // namespace OrvaneEngine
