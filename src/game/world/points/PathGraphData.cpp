/*
 * Registers CPathGraphData with the component system; its accessors are inline.
 */
#include "game/world/points/PathGraphData.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CPathGraphData);

} // namespace Morvik
