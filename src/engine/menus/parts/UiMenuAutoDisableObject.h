#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// Keeps its own object asleep while its menu is closed: from its construction until the menu starts to open, and
/// again once the menu has closed.
class CUiMenuAutoDisableObject final : public Platform::CComponent,
                                       public IMenuOpenStart,
                                       public IMenuCloseEnd,
                                       public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

private:
    Platform::CRef<Platform::CObject> _gObject;
};

} // namespace OrvaneEngine
