#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

namespace Platform
{
class CAnimation;
class CAnimator;
class CLayoutGroup;
class CScrollRect;
class CScrollbar;
class CSlider;
class CTextField;
class CUiMask;
class CUiText;
} // namespace Platform

namespace OrvaneEngine
{

/// Keeps a component of its own object (an animator, a layout, a mask, a scroll view, a text) switched off while its
/// menu is closed: from its construction until the menu starts to open, and again once the menu has closed.
template <class T>
class CUiSubmenuItemBase : public Platform::CComponent, public IMenuOpenStart, public IMenuCloseEnd, public OrvaneFramework::IConstructable
{
public:
    void Construct() override
    {
        Component = Object().template RequireComponent<T>();
        Component->SetEnabled(false);
    }
    void OnMenuOpenStart() override { Component->SetEnabled(true); }
    void OnMenuCloseEnd() override { Component->SetEnabled(false); }

protected:
    Platform::CRef<T> Component;
};

class CUiSubmenuAnimation final : public CUiSubmenuItemBase<Platform::CAnimation>
{
};

class CUiSubmenuAnimator final : public CUiSubmenuItemBase<Platform::CAnimator>
{
};

class CUiSubmenuInputFieldRichText final : public CUiSubmenuItemBase<Platform::CTextField>
{
};

class CUiSubmenuLayout final : public CUiSubmenuItemBase<Platform::CLayoutGroup>
{
};

class CUiSubmenuMask final : public CUiSubmenuItemBase<Platform::CUiMask>
{
};

/// The UI's masks clip to their rectangle, so this is the same part as CUiSubmenuMask under the name layouts use.
class CUiSubmenuRect2dMask final : public CUiSubmenuItemBase<Platform::CUiMask>
{
};

class CUiSubmenuScroll final : public CUiSubmenuItemBase<Platform::CScrollRect>
{
};

class CUiSubmenuScrollBar final : public CUiSubmenuItemBase<Platform::CScrollbar>
{
};

class CUiSubmenuSlider final : public CUiSubmenuItemBase<Platform::CSlider>
{
};

/// Also tells the text that its scale holds still while the menu is closed, so it skips its checks of it.
class CUiSubmenuText final : public CUiSubmenuItemBase<Platform::CUiText>
{
public:
    void Construct() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
};

} // namespace OrvaneEngine
