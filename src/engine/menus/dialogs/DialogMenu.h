#pragma once

#include "engine/menus/BaseMenu.h"
#include "engine/menus/dialogs/DialogButtonsFactory.h"
#include "engine/menus/dialogs/DialogContentFactory.h"
#include "engine/menus/dialogs/DialogMenuCore.h"

namespace OrvaneEngine
{

/// The engine's generic dialog: one menu that shows any combination of a content block and a button block. A
/// concrete dialog supplies its id and name and decides when it closes (on CSignalCloseDialog, on the back key).
template <class T>
class CDialogMenu : public CBaseMenu<T, CDialogMenuCore>
{
};

} // namespace OrvaneEngine
