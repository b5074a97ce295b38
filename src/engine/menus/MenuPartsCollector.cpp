#include "engine/menus/MenuPartsCollector.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuPart.h"

namespace OrvaneEngine
{

using namespace Platform;

void CMenuPartsCollector::Initialize()
{
    auto* menu = Object().GetComponentInParent<IMenu>();
    if (!menu)
    {
        throw CReferenceError(Object().Name() + " has no menu above it to collect its parts");
    }
    auto parts = Object().GetComponentsInChildren<IMenuPart>(false);
    menu->AddSubmenuParts(parts);
}

REGISTER_COMPONENT(CMenuPartsCollector);

} // namespace OrvaneEngine
