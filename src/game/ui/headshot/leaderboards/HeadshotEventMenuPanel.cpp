/*
 * Moves one menu panel between its shown and hidden height, either in one step or as two parallel
 * tweens on alpha and y. The first Initialize reads the shown height from the layout and later
 * moves work from that number, so it has to run before SetVisible or either animation. The
 * animations touch only alpha and position; visibility and touch input are switched by SetVisible.
 */
#include "game/ui/headshot/leaderboards/HeadshotEventMenuPanel.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Morvik
{

void CHeadshotEventMenuPanel::Initialize()
{
    if (_isInitialized)
    {
        return;
    }
    _isInitialized = true;
    // Read before SetVisible(false) below, which can move the panel to its hidden height; the
    // other way round, that height would be stored as the shown one.
    _normalPositionY = RectTransform().AnchoredPosition().y;
    OnInitialize();
    SetVisible(false);
}

void CHeadshotEventMenuPanel::SetVisible(bool visible)
{
    CMonoPanel::SetVisible(visible);
    SetInteractable(visible);
    if (_useAnimation)
    {
        SetPositionY(visible ? _normalPositionY : _hidePositionY);
    }
}

Platform::CTask<> CHeadshotEventMenuPanel::PlayShowAnimation(Platform::CCancellationToken token)
{
    co_await Animate(0, 1, _hidePositionY, _normalPositionY, Platform::EEase::OutBack, token);
}

Platform::CTask<> CHeadshotEventMenuPanel::PlayHideAnimation(Platform::CCancellationToken token)
{
    co_await Animate(1, 0, _normalPositionY, _hidePositionY, Platform::EEase::InBack, token);
}

Platform::CTask<> CHeadshotEventMenuPanel::Animate(float fromAlpha, float toAlpha, float fromY, float toY, Platform::EEase moveEase,
                                                   Platform::CCancellationToken token)
{
    auto& group = CanvasGroup();
    group.SetAlpha(fromAlpha);
    SetPositionY(fromY);
    auto fade = Platform::TweenFloat(*this, fromAlpha, toAlpha, FadeDuration, [&group](float alpha) { group.SetAlpha(alpha); })
                    .SetEase(Platform::EEase::InOutSine);
    auto move = Platform::TweenFloat(*this, fromY, toY, MoveDuration, [this](float y) { SetPositionY(y); }).SetEase(moveEase);
    // A cancelled switch leaves no tween running on a panel the next switch moves.
    Platform::CScopeGuard kill(
        [fade, move]() mutable
        {
            fade.Kill();
            move.Kill();
        });
    std::vector<Platform::CTask<>> both;
    // The tween is a parameter, not a capture: the coroutine keeps its own copy, while captures
    // would die with the temporary lambda.
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(fade));
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(move));
    co_await Platform::WhenAll(std::move(both)).CancelledBy(token);
}

void CHeadshotEventMenuPanel::SetPositionY(float y)
{
    auto& rect = RectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

} // namespace Morvik
