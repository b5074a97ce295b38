#include "game/ui/luckywheel/LuckyWheelMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CLuckyWheelMenu);

} // namespace Morvik
