#include "engine/menus/dialogs/DialogButtonsFactory.h"

#include "platform/content/Template.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CDialogButtonsFactory);

} // namespace OrvaneEngine
