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

bool CCanvasGroupChain::AllowsInteraction(const CObject& object)
{
    // The object's transform version moves when it or anything above it moves or takes a new parent, and the root's
    // hierarchy version when a group anywhere in the tree is added, switched on or off, or destroyed.
    const std::uint64_t moved = object.Transform().Version();
    if (!_root || moved != _transformVersion || _root->HierarchyVersion() != _rootVersion)
    {
        _groups.clear();
        const CObject* root = &object;
        for (const CObject* current = &object; current; current = current->Parent())
        {
            for (auto* group : current->GetComponents<CCanvasGroup>())
            {
                if (group->IsEnabled())
                {
                    _groups.push_back(group);
                }
            }
            root = current;
        }
        _root = root;
        _rootVersion = root->HierarchyVersion();
        _transformVersion = moved;
    }
    for (const CCanvasGroup* group : _groups)
    {
        if (!group->Interactable())
        {
            return false;
        }
        if (group->IgnoreParentGroups())
        {
            return true;
        }
    }
    return true;
}

REGISTER_COMPONENT(CCanvasGroup);

} // namespace Platform
