#pragma once

#include "engine/menus/dialogs/DialogBlockFactory.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"

namespace OrvaneEngine
{

/// Makes the dialog's button layouts from their templates; Create throws "No button layout for data type {0} found" for a data class
/// that no template shows.
class CDialogButtonsFactory final : public CDialogBlockFactory<CDialogButtonsBase>
{
public:
    CDialogButtonsFactory() : CDialogBlockFactory("No button layout for data type {0} found") {}
};

} // namespace OrvaneEngine
