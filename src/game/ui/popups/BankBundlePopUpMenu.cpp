#include "game/ui/popups/BankBundlePopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Morvik
{

REGISTER_COMPONENT(CBankBundlePopUpMenu);

} // namespace Morvik
