/*
 * Registers the panel's component type; nothing else runs here.
 */
#include "game/ui/missionresult/multiplier/MultiplyInfoPanel.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CMultiplyInfoPanel);

} // namespace Morvik
