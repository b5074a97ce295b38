/*
 * Fetches the graphic once in Construct, which must run before SetColor writes to it.
 */
#include "engine/widgets/UiColorSwapper.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

void CUiColorSwapper::Construct()
{
    _graphic = &Object().RequireComponent<Platform::CUiGraphic>();
}

REGISTER_COMPONENT(CUiColorSwapper);

} // namespace OrvaneEngine
