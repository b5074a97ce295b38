#include "game/ui/tutorial/TutorialShootHelperMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CTutorialShootHelperMenu);

} // namespace Morvik
