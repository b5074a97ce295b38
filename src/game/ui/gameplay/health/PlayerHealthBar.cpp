/*
 * Shows one health value on two bars: the main bar takes its new width at once, while the pain bar
 * waits and then eases to meet it. Initialize has to run before Repaint, because it sets the
 * maximum health and full width that Repaint scales by.
 */
#include "game/ui/gameplay/health/PlayerHealthBar.h"

#include "platform/content/Template.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPlayerHealthBar);

namespace
{

constexpr float HealthBarFadeDuration = 0.5f;

} // namespace

void CPlayerHealthBar::Initialize(float maxHealth)
{
    // The present width is taken as the width of full health, so the bar must be at full size
    // here.
    _maxHealthWidth = _mainBar->Rect().Size.x;
    _currentHealth = maxHealth;
    _maxHealth = maxHealth;
    Repaint(maxHealth, false, false);
}

void CPlayerHealthBar::Repaint(float newHealth, bool useAnimation, bool ignoreVisibility)
{
    _currentHealth = newHealth;
    float ratio = newHealth / _maxHealth;
    // With 30 of 120 health and a full width of 200, the ratio is 0.25 and the bar 50 wide.
    SetWidth(*_mainBar, ratio * _maxHealthWidth);
    if (auto* visual = _visual.Get())
    {
        visual->SetFill(ratio);
    }
    if (!ignoreVisibility)
    {
        ShowHpBar(useAnimation);
    }
    if (useAnimation)
    {
        // Ends the earlier catch-up first, so that two tweens never write the pain bar's width
        // together.
        _painAnimation.Cancel();
        _painAnimation = AnimatePainBar();
        // The game's reset ends a catch-up where it stands, as a newer one does.
        if (_ctsProvider)
        {
            _painAnimation.CancelledBy(_ctsProvider->Token());
        }
        _painAnimation.Forget();
        return;
    }
    _painAnimation.Cancel();
    SetWidth(*_painBar, _mainBar->Rect().Size.x);
}

void CPlayerHealthBar::ShowHpBar(bool useAnimation)
{
    float target = _currentHealth < _maxHealth ? 1.0f : 0.0f;
    // A fade still running would overwrite the alpha set below.
    CTweenRunner::Current().KillTweensOf(_canvasGroup.Get());
    if (!useAnimation)
    {
        _canvasGroup->SetAlpha(target);
        return;
    }
    CCanvasGroup& group = *_canvasGroup;
    TweenFade(group, target, HealthBarFadeDuration).SetTarget(&group);
}

void CPlayerHealthBar::Hide()
{
    CTweenRunner::Current().KillTweensOf(_canvasGroup.Get());
    _canvasGroup->SetAlpha(0);
}

CTask<> CPlayerHealthBar::AnimatePainBar()
{
    co_await DelayUnscaled(_painEffectAnimateDelay);
    // Both widths are read after the delay, so the tween uses the bars as they stand then.
    CRectTransform& pain = *_painBar;
    float from = pain.Rect().Size.x;
    float to = _mainBar->Rect().Size.x;
    co_await TweenFloat(*this, from, to, _painEffectAnimateDuration, [this, &pain](float width) { SetWidth(pain, width); })
        .SetEase(EEase::InOutSine);
}

void CPlayerHealthBar::SetWidth(CRectTransform& bar, float width)
{
    bar.SetSizeWithCurrentAnchors(0, width);
}

} // namespace Morvik
