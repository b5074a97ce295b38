#include "engine/input/GraphicRaycaster.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/UiEventSystem.h"
#include "engine/input/EventSystem.h"

namespace OrvaneEngine
{

using namespace Platform;

bool CGraphicRaycaster::Keeps(const SUiRaycastHit& hit) const
{
    const CObject* object = hit.Object.Get();
    if (!object || (object != &Object() && !object->IsChildOf(Object())))
    {
        return true;
    }
    if (!IsActiveAndEnabled())
    {
        return false;
    }
    // Unset, this throws: a filtered canvas without the event system would let every touch through the locks.
    return _eventSystem->IsAllowed(*object);
}

void CGraphicRaycaster::Awake()
{
    if (auto* ui = CUiSystem::TryCurrent())
    {
        ui->Events().AddRaycastFilter(*this, [this](const SUiRaycastHit& hit) { return Keeps(hit); });
    }
}

REGISTER_COMPONENT(CGraphicRaycaster);

} // namespace OrvaneEngine
