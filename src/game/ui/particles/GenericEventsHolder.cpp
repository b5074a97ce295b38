/*
 * Registers the component, which adds no behaviour of its own.
 */
#include "game/ui/particles/GenericEventsHolder.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CGenericEventsHolder);

} // namespace Morvik
