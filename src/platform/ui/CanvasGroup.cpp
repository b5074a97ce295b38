#include "platform/ui/CanvasGroup.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Platform
{

bool CCanvasGroup::AllowsInteraction(const CObject& object)
{
    for (const CObject* current = &object; current; current = current->Parent())
    {
        for (auto* group : current->GetComponents<CCanvasGroup>())
        {
            if (!group->IsEnabled())
            {
                continue;
            }
            if (!group->Interactable())
            {
                return false;
            }
            if (group->IgnoreParentGroups())
            {
                return true;
            }
        }
    }
    return true;
}

REGISTER_COMPONENT(CCanvasGroup);

} // namespace Platform
