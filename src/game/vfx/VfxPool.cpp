/*
 * Registers CVfxPool as a component; the pooling lives in its base class.
 */
#include "game/vfx/VfxPool.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CVfxPool);

} // namespace Morvik
