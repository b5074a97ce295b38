/*
 * Shows one of three hints and plays its animation, chosen by the stored state. Repaint is the
 * centre: it stops the running sequence, switches the graphics and starts the animation for the
 * state, both when the menu opens and when SetState is called on an open menu. The aiming hint
 * loops until something stops it, the shoot hint closes the menu by itself, and the zoom-out hint
 * waits for its button. Closing kills the sequence and turns off what its callbacks may have
 * turned on.
 */
#include "game/ui/tutorial/TutorialShootHelperMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CTutorialShootHelperMenu);

EInputLockLayer CTutorialShootHelperMenu::InputLockLayer() const
{
    return EInputLockLayer::Tutorial;
}

void CTutorialShootHelperMenu::Initialize()
{
    // The game view under the hints must keep its touches: no background button that would swallow them.
    SetCloseMenuOnBackgroundClick(false);
    CMorvikMenu::Initialize();
    if (_continueZoomButton)
    {
        _continueZoomButton->SetAction([this] { CloseThisMenu(); });
    }
    Repaint();
}

bool CTutorialShootHelperMenu::WaitsForContinue() const
{
    // The button becomes interactable only in the sequence's last step, so this stays false while
    // the hint is still fading in.
    return _state == ETutorialShootHelperState::ReleaseToUnZoom && _continueZoomButton && _continueZoomButton->IsInteractable();
}

void CTutorialShootHelperMenu::SetState(ETutorialShootHelperState state)
{
    _state = state;
    // A menu that is not open only stores the state; OnMenuOpenStart paints it later.
    if (State() == OrvaneEngine::EMenuState::Opened)
    {
        Repaint();
    }
}

void CTutorialShootHelperMenu::OnMenuOpenStart()
{
    CMorvikMenu::OnMenuOpenStart();
    Repaint();
    if (_releaseContinueText)
    {
        // The fade to 1 starts from whatever alpha the text has, so it must be cleared on each
        // opening.
        _releaseContinueText->SetAlpha(0.0f);
    }
}

void CTutorialShootHelperMenu::OnMenuCloseStart()
{
    CMorvikMenu::OnMenuCloseStart();
    // Killed first, so that no pending callback can enable a tweener or the button again after the
    // lines below.
    _sequence.Kill();
    if (_continueUnzoomTweener)
    {
        _continueUnzoomTweener->Disable();
    }
    if (_shootNowTweener)
    {
        _shootNowTweener->Disable();
    }
    if (_continueZoomButton)
    {
        _continueZoomButton->SetInteractable(false);
    }
}

void CTutorialShootHelperMenu::Repaint()
{
    // Each Play method replaces the sequence, so the old one has to stop first. With None nothing
    // new starts, and IsAnimating turns false.
    _sequence.Kill();
    auto show = [](const Platform::CRef<Platform::CObject>& graphics, bool shown)
    {
        if (graphics)
        {
            graphics->SetActive(shown);
        }
    };
    show(_state1Graphics, _state == ETutorialShootHelperState::AimAndShoot);
    show(_state2Graphics, _state == ETutorialShootHelperState::ShootNow);
    show(_state3Graphics, _state == ETutorialShootHelperState::ReleaseToUnZoom);
    switch (_state)
    {
    case ETutorialShootHelperState::AimAndShoot:
        PlayAimAndShoot();
        break;
    case ETutorialShootHelperState::ShootNow:
        PlayShootNow();
        break;
    case ETutorialShootHelperState::ReleaseToUnZoom:
        PlayReleaseToUnZoom();
        break;
    case ETutorialShootHelperState::None:
        break;
    }
}

void CTutorialShootHelperMenu::PlayAimAndShoot()
{
    // SplinePoint needs at least one point, and the callback below uses the hand without a check.
    if (!_hand || _spline.empty())
    {
        return;
    }
    _sequence = Platform::MakeSequence(*this);
    // The hand's own tween is not part of the loop: a repaint stops the loop, and the hand finishes its stroke.
    _sequence.AppendCallback(
        [this]
        {
            Platform::TweenFloat(*this, 0.0f, 1.0f, AimMoveSeconds, [this](float t) { _hand->SetAnchoredPosition(SplinePoint(t)); })
                .SetEase(Platform::EEase::InQuad);
        });
    // The callback takes no time, so this interval sets the loop's length: a 5 s stroke, then 1 s
    // of rest. Were it shorter than the stroke, two strokes would move the hand at once.
    _sequence.AppendInterval(AimLoopSeconds);
    // 9999 loops of 6 s last over 16 hours, so in practice the loop ends when it is killed.
    _sequence.SetLoops(9999, Platform::ELoopType::Restart);
}

void CTutorialShootHelperMenu::PlayShootNow()
{
    if (!_shootNowText)
    {
        return;
    }
    _sequence = Platform::MakeSequence(*this);
    // The flash takes 0.3 s: fade in until 0.1, hold until 0.2 with the tweener running, fade out
    // until 0.3, then close.
    _sequence.Append(Fade(*_shootNowText, 1.0f, 0.1f));
    _sequence.AppendCallback(
        [this]
        {
            if (_shootNowTweener)
            {
                _shootNowTweener->Enable();
            }
        });
    _sequence.AppendInterval(0.1f);
    _sequence.Append(Fade(*_shootNowText, 0.0f, 0.1f));
    _sequence.AppendCallback(
        [this]
        {
            if (_shootNowTweener)
            {
                _shootNowTweener->Disable();
            }
        });
    _sequence.OnComplete([this] { CloseThisMenu(); });
}

void CTutorialShootHelperMenu::PlayReleaseToUnZoom()
{
    if (_continueZoomButton)
    {
        // Stays off until the final callback, so an early tap cannot close the hint.
        _continueZoomButton->SetInteractable(false);
    }
    // Real time throughout: the game is frozen meanwhile.
    _sequence = Platform::MakeSequence(*this);
    if (_releaseUnzoomText)
    {
        _sequence.Append(Fade(*_releaseUnzoomText, 1.0f, 0.1f));
    }
    if (_releaseBgImage)
    {
        _sequence.Join(Fade(*_releaseBgImage, 0.8f, 0.1f));
    }
    // With every part present the button comes on after 0.1 + 1.5 + 0.2 = 1.8 s; the background
    // fades along with the first text and adds no time.
    _sequence.AppendInterval(1.5f);
    if (_releaseContinueText)
    {
        _sequence.Append(Fade(*_releaseContinueText, 1.0f, 0.2f));
    }
    _sequence.AppendCallback(
        [this]
        {
            if (_continueUnzoomTweener)
            {
                _continueUnzoomTweener->Enable();
            }
            if (_continueZoomButton)
            {
                _continueZoomButton->SetInteractable(true);
            }
        });
    _sequence.SetUnscaled();
}

Platform::CTween CTutorialShootHelperMenu::Fade(Platform::CCanvasGroup& group, float to, float duration)
{
    // The lambdas hold the group by reference, so it must outlive the tween.
    return Platform::TweenValue<float>(
        *this, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, to, duration);
}

Platform::vec2 CTutorialShootHelperMenu::SplinePoint(float t) const
{
    // A Catmull-Rom curve through the authored points, so the hand's stroke bends smoothly.
    if (_spline.size() == 1)
    {
        // A single point has no segment, and size() - 2 below would wrap round.
        return _spline.front();
    }
    // With 4 points, t = 0.5 gives scaled = 1.5: segment 1, u = 0.5, midway along the stretch from
    // point 1 to point 2.
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(_spline.size() - 1);
    // At t = 1 with 4 points scaled is 3, but the last segment is 2; the limit gives u = 1 there,
    // which is the last point.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), _spline.size() - 2);
    const float u = scaled - static_cast<float>(segment);
    // The end points stand in for missing neighbours: segment 0 asks for -1 and gets 0. The index
    // is signed so that -1 does not wrap.
    auto at = [this](std::ptrdiff_t i)
    { return _spline[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(_spline.size()) - 1))]; };
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Platform::vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 this gives exactly p1 and at u = 1 exactly p2, so neighbouring segments meet.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 + (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

} // namespace Morvik
