#include "engine/menus/dialogs/DialogButtonsFactory.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CDialogButtonsFactory);

} // namespace OrvaneEngine
