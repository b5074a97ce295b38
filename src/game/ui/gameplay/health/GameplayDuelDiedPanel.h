#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Morvik
{

/// The notice over a duel's HUD that the player was shot down and is coming back.
// PENDING: the notice's countdown, its texts and animation come with the duel HUD; this shows and hides it.
class CGameplayDuelDiedPanel final : public Platform::CComponent
{
public:
    void SetVisible(bool visible);
    void ShowPanel() { SetVisible(true); }
    bool IsVisible() const { return _visible; }

private:
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    bool _visible = false;

    AUTHORED_FIELDS(CGameplayDuelDiedPanel, _canvasGroup)
};

} // namespace Morvik
