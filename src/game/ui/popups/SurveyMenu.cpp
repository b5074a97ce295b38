#include "game/ui/popups/SurveyMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CSurveyMenu);

} // namespace Morvik
