#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/widgets/Tweener.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

#include <vector>

namespace Morvik
{

/// The first mission's hints over the game view: a hand that shows how to hold and drag to aim, a flash that says
/// to shoot now, and a frozen moment that says letting go zooms out. The game view under it keeps its touches;
/// only the frozen moment's continue button takes one.
class CTutorialShootHelperMenu final : public CMorvikMenu<CTutorialShootHelperMenu>
{
public:
    static constexpr float AimMoveSeconds = 5.0f;
    static constexpr float AimLoopSeconds = 6.0f;

    EMenuId MenuId() const override { return EMenuId::TutorialShootHelper; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;

    void SetState(ETutorialShootHelperState state);
    bool IsAnimating() const { return _sequence.IsActive(); }
    /// The frozen zoom-out hint takes the click that goes on.
    bool WaitsForContinue() const;

private:
    void Repaint();
    void PlayAimAndShoot();
    void PlayShootNow();
    void PlayReleaseToUnZoom();
    Platform::vec2 SplinePoint(float t) const;
    Platform::CTween Fade(Platform::CCanvasGroup& group, float to, float duration);

    Platform::CRef<Platform::CObject> _state1Graphics;
    std::vector<Platform::vec2> _spline;
    Platform::CRef<Platform::CRectTransform> _hand;
    Platform::CRef<Platform::CObject> _state2Graphics;
    Platform::CRef<Platform::CCanvasGroup> _shootNowText;
    Platform::COptionalRef<OrvaneEngine::CTweener> _shootNowTweener;
    Platform::CRef<Platform::CObject> _state3Graphics;
    Platform::CRef<Platform::CCanvasGroup> _releaseUnzoomText;
    Platform::COptionalRef<Platform::CCanvasGroup> _releaseContinueText;
    Platform::COptionalRef<OrvaneEngine::CTweener> _continueUnzoomTweener;
    Platform::COptionalRef<Platform::CCanvasGroup> _releaseBgImage;
    Platform::CRef<OrvaneEngine::CUiButton> _continueZoomButton;

    Platform::CSequence _sequence;
    ETutorialShootHelperState _state = ETutorialShootHelperState::None;

    AUTHORED_FIELDS_EXTEND(CTutorialShootHelperMenu, CMorvikMenuCore, _state1Graphics, _spline, _hand, _state2Graphics, _shootNowText,
                           _shootNowTweener, _state3Graphics, _releaseUnzoomText, _releaseContinueText, _continueUnzoomTweener,
                           _releaseBgImage, _continueZoomButton)
};

} // namespace Morvik
