/*
 * Decides whether a UI object can be seen by looking up its chain of parents. The canvases and the
 * nearest menu are cached, but their state is read on each query, so a canvas switched off later
 * is noticed. The drawn alpha is a separate question: it walks the chain afresh and plays no part
 * in IsVisible.
 */
#include "game/ui/widgets/UiVisibilityProbe.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/IMenu.h"

namespace Morvik
{

using namespace Platform;

CUiVisibilityProbe::CUiVisibilityProbe(CObject& gameObject) : _gameObject(&gameObject)
{
    RefreshParentReferences();
}

void CUiVisibilityProbe::RefreshParentReferences()
{
    _parentCanvases.clear();
    _parentMenu = nullptr;
    _parentMenuComponent = {};
    for (CObject* object = _gameObject.Get(); object; object = object->Parent())
    {
        for (auto* canvas : object->GetComponents<CCanvas>())
        {
            _parentCanvases.emplace_back(canvas);
        }
        // The walk goes upwards from the object itself, so the first menu found is the nearest
        // one; canvases are still collected above it.
        if (!_parentMenu)
        {
            for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            {
                if (auto* menu = dynamic_cast<OrvaneEngine::IMenu*>(&object->ComponentAt(i)))
                {
                    _parentMenu = menu;
                    _parentMenuComponent = &object->ComponentAt(i);
                    break;
                }
            }
        }
    }
}

bool CUiVisibilityProbe::IsParentMenuOpened() const
{
    if (!_parentMenu)
    {
        return true;
    }
    return _parentMenuComponent && _parentMenu->State() == OrvaneEngine::EMenuState::Opened;
}

bool CUiVisibilityProbe::IsVisible() const
{
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || !IsParentMenuOpened())
    {
        return false;
    }
    for (const auto& canvas : _parentCanvases)
    {
        // An empty canvas reference is passed over and does not hide the object.
        if (canvas && !canvas->IsEnabled())
        {
            return false;
        }
    }
    return true;
}

float CUiVisibilityProbe::DrawnAlpha(const Platform::CObject& object)
{
    float alpha = 1;
    for (const Platform::CObject* current = &object; current; current = current->Parent())
    {
        for (const auto* group : current->GetComponents<Platform::CCanvasGroup>())
        {
            if (!group->IsEnabled())
            {
                continue;
            }
            // Alphas multiply: 0.5 under a parent of 0.5 draws at 0.25. A group that ignores its
            // parents still counts its own alpha, then ends the walk.
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups())
            {
                return alpha;
            }
        }
    }
    return alpha;
}

} // namespace Morvik
