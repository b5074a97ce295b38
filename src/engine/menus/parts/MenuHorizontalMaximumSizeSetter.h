#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "engine/menus/parts/IMenuHorizontalMaximumSizeProvider.h"
#include "engine/utils/InterfaceReference.h"

namespace OrvaneEngine
{

/// Limits the width of a menu panel stretched across its parent each time the menu starts to open: exactly the
/// maximum on a parent at least that wide, the parent's width plus the border offset on a narrower one.
class CMenuHorizontalMaximumSizeSetter final : public Platform::CComponent,
                                               public IMenuOpenStart,
                                               public OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    /// The authored override when it is set, else the game's default provider (none when the game binds none).
    void Inject(IMenuHorizontalMaximumSizeProvider* provider);
    void OnMenuOpenStart() override;

    const IMenuHorizontalMaximumSizeProvider* Provider() const { return _menuHorizontalMaximumSizeProvider.Get(); }

private:
    InterfaceReference<IMenuHorizontalMaximumSizeProvider> _overridMaximumSize;
    Platform::CServiceRef<IMenuHorizontalMaximumSizeProvider> _menuHorizontalMaximumSizeProvider;

    AUTHORED_FIELDS(CMenuHorizontalMaximumSizeSetter, _overridMaximumSize)
};

} // namespace OrvaneEngine
