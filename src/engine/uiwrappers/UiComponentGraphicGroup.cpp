/*
 * Spreads one tint over the wrapped graphics below an object, multiplying it with each graphic's
 * default colour. The group works from a child list gathered in Construct and raycast defaults
 * read in Initialize; being a graphic itself, it can sit inside another group. The multi-tint only
 * keeps a list and passes tints on.
 */
#include "engine/uiwrappers/UiComponentGraphicGroup.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

namespace
{

Platform::SColor Multiplied(const Platform::SColor& a, const Platform::SColor& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

void CUiComponentGraphicGroup::Construct()
{
    RefreshChildGraphics();
    _color = Platform::SColor::White();
    _constructed = true;
}

void CUiComponentGraphicGroup::RefreshChildGraphics()
{
    _childGraphics.clear();
    for (auto* graphic : Object().GetComponentsInChildren<IUiComponentGraphics>(true))
    {
        // The search can return this group too, and SetColor would then call itself without end.
        if (graphic != this)
        {
            _childGraphics.push_back({graphic, false});
        }
    }
}

void CUiComponentGraphicGroup::Initialize()
{
    for (auto& grouped : _childGraphics)
    {
        // Read here and not in Construct, because a wrapped graphic throws when asked before its
        // own Construct has run.
        grouped.DefaultRaycastTarget = grouped.Graphic->RaycastTarget();
    }
}

void CUiComponentGraphicGroup::SetRaycastTarget(bool value)
{
    _raycastTarget = value;
    for (auto& grouped : _childGraphics)
    {
        grouped.Graphic->SetRaycastTarget(value && grouped.DefaultRaycastTarget);
    }
}

void CUiComponentGraphicGroup::SetColor(const Platform::SColor& color, bool setAlpha)
{
    _color = color.WithAlpha(setAlpha ? color.a : _color.a);
    for (auto& grouped : _childGraphics)
    {
        // A tint red of 0.5 over a default red of 0.8 gives 0.4; starting from the default keeps
        // repeated tints from piling up.
        grouped.Graphic->SetColor(Multiplied(color, grouped.Graphic->DefaultColor()), setAlpha);
    }
}

void CUiComponentGraphicGroup::CrossFadeRendererColor(const Platform::SColor& color, float duration, bool setAlpha)
{
    if (!_constructed)
    {
        return;
    }
    for (auto& grouped : _childGraphics)
    {
        grouped.Graphic->CrossFadeRendererColor(color, duration, setAlpha);
    }
}

void CUiComponentGraphicGroup::Disable()
{
    // Saved first, since the SetColor call below overwrites _color.
    _lastColor = _color;
    SetColor(Platform::SColor::Clear(), true);
    SetRaycastTarget(false);
}

void CUiComponentGraphicGroup::Enable()
{
    SetColor(_lastColor, true);
    SetRaycastTarget(true);
}

void CUiComponentMultiTint::Construct()
{
    // The list is built just here, so an object activated later is not picked up.
    _childGraphics = Object().GetComponentsInChildren<IUiComponentGraphics>(false);
}

void CUiComponentMultiTint::SetTint(const Platform::SColor& tint)
{
    for (auto* graphic : _childGraphics)
    {
        graphic->SetColor(Multiplied(tint, graphic->DefaultColor()), true);
    }
}

REGISTER_COMPONENT(CUiComponentGraphicGroup);
REGISTER_COMPONENT(CUiComponentMultiTint);

} // namespace OrvaneEngine
