#include "game/ui/tutorial/TutorialCommentatorMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CTutorialCommentatorMenu);

} // namespace Morvik
