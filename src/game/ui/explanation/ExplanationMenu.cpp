#include "game/ui/explanation/ExplanationMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CExplanationMenu);

} // namespace Morvik
