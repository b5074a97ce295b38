/*
 * Registers the counter badge component with the platform's component system.
 */
#include "engine/binding/BinderMarkerComponent.h"

#include "platform/content/Template.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CBinderMarkerComponent);

} // namespace OrvaneEngine
