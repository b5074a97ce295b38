/*
 * Registers the content factory as a component; the making of blocks is inherited from
 * CDialogBlockFactory.
 */
#include "engine/menus/dialogs/DialogContentFactory.h"

#include "platform/content/Template.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CDialogContentFactory);

} // namespace OrvaneEngine
