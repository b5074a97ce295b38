#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/events/EventHandlers.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Morvik
{

class CRateUsMenu;

/// One star of the rate-us row: pointing at it lights it and the stars before it, pressing it rates the game with its
/// place in the row. It rises into its place when the menu opens.
class CRateUsStar final : public CMonoPanel, public Platform::IPointerEnterHandler, public Platform::IPointerDownHandler
{
public:
    /// How far below its place a star starts.
    static constexpr float AnimationOffsetPosition = 100;

    void Init(CRateUsMenu& menu, int tier);
    /// Waits the delay on the game clock, then fades and rises into place; a cancelled wait leaves it hidden.
    Platform::CTask<> PlayShowAnimation(float delay);
    void SetSelected(bool selected);

    int Tier() const { return _tier; }
    bool IsSelected() const { return _isSelected; }

    void OnPointerEnter(Platform::SPointerEventData& data) override;
    void OnPointerDown(Platform::SPointerEventData& data) override;

private:
    void SetHidden();

    Platform::CRef<Platform::CObject> _litStarImage;
    Platform::COptionalRef<CJumpRectComponent> _jump;

    Platform::CRef<CRateUsMenu> _menu;
    float _startY = 0;
    int _tier = 0;
    bool _isSelected = false;

    AUTHORED_FIELDS_EXTEND(CRateUsStar, CMonoPanel, _litStarImage, _jump)
};

} // namespace Morvik
