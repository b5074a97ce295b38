/*
 * Gives a struck object its hit id in whichever of Awake and Initialize runs first; the other
 * finds it set and keeps it.
 */
#include "game/impacts/ImpactableObject.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CImpactableObject);

void CInteractableImpactObject::Awake()
{
    if (_hitId == Platform::SUniqueId{})
    {
        _hitId = Platform::SUniqueId::New();
    }
}

void CInteractableImpactObject::Initialize()
{
    if (_hitId == Platform::SUniqueId{})
    {
        _hitId = Platform::SUniqueId::New();
    }
}

} // namespace Morvik
