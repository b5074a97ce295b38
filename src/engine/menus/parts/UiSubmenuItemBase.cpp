/*
 * Wraps the base part's on and off switching for texts with the text's static-scale flag, and
 * registers the submenu parts. The flag is set from construction, cleared when opening starts and
 * set again only when closing has ended, so animations that scale the menu's root run while it is
 * clear.
 */
#include "engine/menus/parts/UiSubmenuItemBase.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/events/Scrollbar.h"
#include "platform/ui/events/Slider.h"
#include "platform/ui/events/TextField.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

void CUiSubmenuText::Construct()
{
    // The base call has to come first: it fills Component, which the next line uses unchecked.
    CUiSubmenuItemBase::Construct();
    Component->SetTextObjectScaleStatic(true);
}

void CUiSubmenuText::OnMenuOpenStart()
{
    CUiSubmenuItemBase::OnMenuOpenStart();
    Component->SetTextObjectScaleStatic(false);
}

void CUiSubmenuText::OnMenuCloseEnd()
{
    CUiSubmenuItemBase::OnMenuCloseEnd();
    Component->SetTextObjectScaleStatic(true);
}

// Registration needs concrete types, so a new part gets its own line here.
REGISTER_COMPONENT(CUiSubmenuAnimation);
REGISTER_COMPONENT(CUiSubmenuAnimator);
REGISTER_COMPONENT(CUiSubmenuInputFieldRichText);
REGISTER_COMPONENT(CUiSubmenuLayout);
REGISTER_COMPONENT(CUiSubmenuMask);
REGISTER_COMPONENT(CUiSubmenuRect2dMask);
REGISTER_COMPONENT(CUiSubmenuScroll);
REGISTER_COMPONENT(CUiSubmenuScrollBar);
REGISTER_COMPONENT(CUiSubmenuSlider);
REGISTER_COMPONENT(CUiSubmenuText);

} // namespace OrvaneEngine
