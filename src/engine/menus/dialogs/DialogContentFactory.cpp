#include "engine/menus/dialogs/DialogContentFactory.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CDialogContentFactory);

} // namespace OrvaneEngine
