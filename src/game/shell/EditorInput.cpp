/*
 * Registers the marker component's type with the platform and adds no behaviour.
 */
#include "game/shell/EditorInput.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CEditorInput);

} // namespace Morvik
