/*
 * Registers the settings component of the sectioned reveal with the platform.
 */
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CResultReworkAnimationConfig);

} // namespace Morvik
