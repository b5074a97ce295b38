/*
 * Registers three marker components whose classes are defined entirely in the header.
 */
#include "game/ui/widgets/RootCanvas.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CRootCanvas);
REGISTER_COMPONENT(CUiSafeArea);
REGISTER_COMPONENT(CSignalDebugOverlay);

} // namespace Morvik
