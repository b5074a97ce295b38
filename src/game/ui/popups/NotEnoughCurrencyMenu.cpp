#include "game/ui/popups/NotEnoughCurrencyMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CNotEnoughCurrencyMenu);

} // namespace Morvik
