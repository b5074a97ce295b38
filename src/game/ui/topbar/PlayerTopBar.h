#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace Morvik
{

/// The bar of the player's currencies and energy along the top of the main menu.
// PENDING: the currency, energy and profile fields, their particles ends and shortcuts come with the top bar itself;
// this is its visibility and its lock, which menus use.
class CPlayerTopBar final : public Platform::CComponent
{
public:
    /// Fades the bar in or out after the delay; while locked nothing changes it.
    void SetVisibleAnimated(bool visible, float delay, float duration);
    /// A locked bar keeps its visibility: a menu that hides it keeps it hidden against other callers.
    void SetLock(bool locked) { _locked = locked; }
    bool IsLocked() const { return _locked; }
    bool IsVisible() const { return _visible; }

private:
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    bool _locked = false;
    bool _visible = true;

    AUTHORED_FIELDS(CPlayerTopBar, _canvasGroup)
};

} // namespace Morvik
