/*
 * Switches a text's static-scale flag off while the menu above it opens or closes. Construct finds
 * the text and the menu, Initialize settles the value to go back to and joins the menu's parts,
 * and OnEnable catches a text that appears in mid-animation. The flag is set through Write, which
 * passes over an inactive or disabled text.
 */
#include "engine/uifit/UiTextInMenuStaticScaleSetter.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/menus/IMenu.h"

#include <array>

namespace OrvaneEngine
{

using namespace Platform;

void CUiTextInMenuStaticScaleSetter::Construct()
{
    _text = &Object().RequireComponent<CUiComponentText>();
    _parentMenu = Object().GetComponentInParent<IMenu>();
    // Null when there is no menu or the menu is not a component; the later checks then treat the
    // text as having no menu.
    _parentMenuComponent = dynamic_cast<CComponent*>(_parentMenu.Get());
}

void CUiTextInMenuStaticScaleSetter::Initialize()
{
    // This must come before Drop, after which the text's own flag could read as false.
    if (_defaultValue == ESerializableNullableBool::Unset)
    {
        _defaultValue = _text->Component().IsTextObjectScaleStatic() ? ESerializableNullableBool::True : ESerializableNullableBool::False;
    }
    if (!_parentMenu || !_parentMenuComponent)
    {
        return;
    }
    std::array<IMenuPart*, 1> self{static_cast<IMenuOpenStart*>(this)};
    _parentMenu->AddSubmenuParts(self);
    if (_parentMenu->State() == EMenuState::Opening)
    {
        Drop();
    }
}

void CUiTextInMenuStaticScaleSetter::OnEnable()
{
    if (MenuAnimates())
    {
        Drop();
    }
}

bool CUiTextInMenuStaticScaleSetter::MenuAnimates() const
{
    if (!_parentMenu || !_parentMenuComponent)
    {
        return false;
    }
    EMenuState state = _parentMenu->State();
    return state == EMenuState::Opening || state == EMenuState::Closing;
}

void CUiTextInMenuStaticScaleSetter::Write(bool isStatic)
{
    auto& text = _text->Component();
    if (text.IsActiveAndEnabled())
    {
        text.SetTextObjectScaleStatic(isStatic);
    }
}

REGISTER_COMPONENT(CUiTextInMenuStaticScaleSetter);

} // namespace OrvaneEngine
