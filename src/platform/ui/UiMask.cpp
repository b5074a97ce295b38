#include "platform/ui/UiMask.h"

#include "platform/content/Template.h"

namespace Platform
{

REGISTER_COMPONENT(CUiMask);

} // namespace Platform
