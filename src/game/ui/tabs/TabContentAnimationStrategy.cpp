/*
 * Animates a page's opening and closing by tweening its alpha and its vertical position together.
 * A layout's strategy is cloned for each page, and the clone must be given its page through
 * Initialize before Open or Close, as both work on those references. Each of them waits out its
 * delay, sets the start state, starts the two tweens and ties them to the cancellation token;
 * neither waits for the tweens to end.
 */
#include "game/ui/tabs/TabContentAnimationStrategy.h"

#include "platform/content/Template.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/GraphicRaycaster.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CTabContentFadeStrategy);

void CBaseTabContentAnimationStrategy::Initialize(const CLifetimeOwner& owner, CRectTransform& rectTransform, CCanvas& canvas,
                                                  CCanvasGroup& canvasGroup, OrvaneEngine::CGraphicRaycaster& raycaster)
{
    _owner = &owner;
    _rectTransform = &rectTransform;
    _canvas = &canvas;
    _canvasGroup = &canvasGroup;
    _raycaster = &raycaster;
}

// Copies the authored settings only, not the page references or the tween registrations, which
// belong to one page. A new authored field has to be added here too, or the clones run with its
// default.
std::unique_ptr<CBaseTabContentAnimationStrategy> CTabContentFadeStrategy::Clone() const
{
    auto copy = std::make_unique<CTabContentFadeStrategy>();
    copy->_showAnim = _showAnim;
    copy->_hideAnim = _hideAnim;
    copy->_startShowPositionY = _startShowPositionY;
    copy->_viewPositionY = _viewPositionY;
    copy->_endHidePositionY = _endHidePositionY;
    return copy;
}

CTask<> CTabContentFadeStrategy::ScaledDelay(float seconds)
{
    co_await Delay(seconds);
}

void CTabContentFadeStrategy::KillOnCancel(const CCancellationToken& token, CTween fade, CTween move)
{
    _tweenKills.push_back(Platform::KillTweensOnCancel(token, {fade, move}));
}

// Keeps x, so the page's horizontal place is not disturbed.
void CTabContentFadeStrategy::SetPageY(float y) const
{
    auto& rect = PageRect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

CTask<> CTabContentFadeStrategy::Open(CCancellationToken token)
{
    if (_showAnim.Delay() > 0)
    {
        co_await ScaledDelay(_showAnim.Delay()).CancelledBy(token);
    }
    // Set after the delay, so the page keeps its former state while waiting. The alpha is zero
    // before the canvas is enabled, otherwise the page could flash up fully visible.
    SetPageY(_startShowPositionY);
    PageCanvasGroup().SetAlpha(0);
    PageCanvas().SetEnabled(true);
    PageRaycaster().SetEnabled(true);
    auto* group = &PageCanvasGroup();
    CTween fade = TweenFade(*group, 0, 1, _showAnim.Duration()).SetEase(_showAnim.Ease());
    // With the default values y runs from -60 to 0 in 0.2 seconds, beside the fade from 0 to 1.
    CTween move = TweenFloat(Owner(), _startShowPositionY, _viewPositionY, _showAnim.Duration(), [this](float y) { SetPageY(y); });
    KillOnCancel(token, fade, move);
}

CTask<> CTabContentFadeStrategy::Close(CCancellationToken token, std::function<void()> onCloseComplete)
{
    if (_hideAnim.Delay() > 0)
    {
        co_await ScaledDelay(_hideAnim.Delay()).CancelledBy(token);
    }
    SetPageY(_viewPositionY);
    PageCanvasGroup().SetAlpha(1);
    PageCanvas().SetEnabled(true);
    PageRaycaster().SetEnabled(false);
    auto* group = &PageCanvasGroup();
    CTween fade = TweenFade(*group, 1, 0, _hideAnim.Duration()).SetEase(_hideAnim.Ease());
    CTween move = TweenFloat(Owner(), _viewPositionY, _endHidePositionY, _hideAnim.Duration(), [this](float y) { SetPageY(y); });
    KillOnCancel(token, fade, move);
    // The page goes at once; the tweens only leave the faded end state behind.
    PageCanvas().SetEnabled(false);
    // Called without waiting for the tweens: with the default 0.2 seconds they are still running.
    // CTabContent uses this call to tell its parts that the tab is inactive.
    if (onCloseComplete)
    {
        onCloseComplete();
    }
}

} // namespace Morvik
