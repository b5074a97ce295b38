#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuPart.h"
#include "engine/utils/EngineObjectExtensions.h"

namespace Platform
{
class CScrollRect;
class CUiMask;
} // namespace Platform

namespace OrvaneEngine
{

/// Switches a component of its own object on when its menu starts to open and off once the menu has closed,
/// leaving it as it is until the first opening. It registers itself with the menu above it, so it also works
/// when it is made after the menu; outside a menu it does nothing.
template <class T>
class CUiMenuComponentDisabler : public Platform::CComponent,
                                 public IMenuOpenStart,
                                 public IMenuCloseEnd,
                                 public OrvaneFramework::IConstructable,
                                 public OrvaneFramework::IInitializable
{
public:
    void Construct() override
    {
        _component = Platform::CRef<T>(Object().template GetComponent<T>());
        _parentMenu = Platform::CRef<IMenu>(Object().template GetComponentInParent<IMenu>());
    }
    void Initialize() override
    {
        if (auto* menu = _parentMenu.Get())
        {
            IMenuPart* self[] = {this};
            menu->AddSubmenuParts(self);
        }
    }
    void OnMenuOpenStart() override
    {
        if (auto* component = _component.Get())
        {
            CEngineObjectExtensions::SetActiveBehaviour(*component, true);
        }
    }
    void OnMenuCloseEnd() override
    {
        if (auto* component = _component.Get())
        {
            CEngineObjectExtensions::SetActiveBehaviour(*component, false);
        }
    }

private:
    Platform::CRef<T> _component;
    Platform::CRef<IMenu> _parentMenu;
};

class CUiMenuRectMask2DDisabler final : public CUiMenuComponentDisabler<Platform::CUiMask>
{
};

class CUiMenuScrollRectDisabler final : public CUiMenuComponentDisabler<Platform::CScrollRect>
{
};

} // namespace OrvaneEngine
