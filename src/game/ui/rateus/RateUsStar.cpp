/*
 * Animates one star into the row and passes pointer events to the menu, which decides what they
 * light or rate. Init has to run first, since the animation needs the resting height and the
 * pointer handlers need the menu.
 */
#include "game/ui/rateus/RateUsStar.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/rateus/RateUsMenu.h"

namespace Morvik
{

using namespace Platform;

void CRateUsStar::Init(CRateUsMenu& menu, int tier)
{
    _menu = &menu;
    _tier = tier;
    // Read while the star is still in its place: SetHidden and the rise both work from this
    // height. A resting y of 20 makes the star start at -80.
    _startY = RectTransform().AnchoredPosition().y;
}

void CRateUsStar::SetHidden()
{
    CanvasGroup().SetAlpha(0);
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, _startY - AnimationOffsetPosition});
}

CTask<> CRateUsStar::PlayShowAnimation(float delay)
{
    SetHidden();
    try
    {
        co_await Delay(delay);
    }
    catch (const CTaskCancelled&)
    {
        // A star that is gone has nothing left to hide.
        if (IsAlive())
        {
            SetHidden();
        }
        throw;
    }
    auto& rect = RectTransform();
    const float x = rect.AnchoredPosition().x;
    auto fade = TweenFade(CanvasGroup(), 0, 1, 0.26f).SetEase(EEase::InOutSine);
    // OutBack carries the star a little above its place before it settles.
    auto rise =
        TweenFloat(*this, _startY - AnimationOffsetPosition, _startY, 0.26f, [&rect, x](float y) { rect.SetAnchoredPosition({x, y}); })
            .SetEase(EEase::OutBack);
    co_await fade;
    co_await rise;
}

void CRateUsStar::SetSelected(bool selected)
{
    _isSelected = selected;
    _litStarImage->SetActive(selected);
}

void CRateUsStar::OnPointerEnter(SPointerEventData&)
{
    if (!CanvasGroup().Interactable())
    {
        return;
    }
    _menu->ProcessHoverStar(*this);
    if (_jump)
    {
        _jump->Jump();
    }
}

// Rates on the press itself, without waiting for the release.
void CRateUsStar::OnPointerDown(SPointerEventData&)
{
    if (CanvasGroup().Interactable())
    {
        _menu->ProcessClickStar(*this);
    }
}

REGISTER_COMPONENT(CRateUsStar);

} // namespace Morvik
