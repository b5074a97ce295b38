#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Morvik
{

REGISTER_COMPONENT(CLeaderboardMoveCardAnimator);

CLeaderboardMoveCardAnimator::CLeaderboardMoveCardAnimator() = default;
CLeaderboardMoveCardAnimator::~CLeaderboardMoveCardAnimator() = default;

void CLeaderboardMoveCardAnimator::Inject(CUserGlobalVariables& globalVariables, OrvaneEngine::ICtsProvider& ctsProvider,
                                          OrvaneEngine::CEventSystem& eventSystem)
{
    _globalVariables = &globalVariables;
    _ctsProvider = &ctsProvider;
    _eventSystem = &eventSystem;
}

void CLeaderboardMoveCardAnimator::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("CLeaderboardMoveCardAnimator", EInputLockLayer::MenuOverMenu, true);
}

void CLeaderboardMoveCardAnimator::PlayAnimation(std::shared_ptr<CLeagueLeaderboardUserCardData> playerRow, int currentPosition,
                                                 int rowCount, std::function<void()> onComplete)
{
    PlayAnimationAsync(std::move(playerRow), currentPosition, rowCount, std::move(onComplete)).Forget();
}

Platform::CTask<> CLeaderboardMoveCardAnimator::PlayAnimationAsync(std::shared_ptr<CLeagueLeaderboardUserCardData> playerRow,
                                                                   int currentPosition, int rowCount, std::function<void()> onComplete)
{
    // A second table drawn while the first still moves takes over: the first one's clean-up runs before this starts.
    _running.Cancel();
    _running = Platform::CCancellationSource();
    auto token = _ctsProvider->Token();
    HideAnimationCard();
    _animationCard->Use(playerRow);

    const int last = GetLastPlayerPosition(currentPosition, rowCount);
    const int places = std::abs(currentPosition - last);
    const float duration = MoveDuration(places);
    if (places == 0)
    {
        StoreSeenPosition(currentPosition);
        _contentScroller->ScrollToTier(currentPosition);
        if (onComplete)
        {
            onComplete();
        }
        co_return;
    }

    _contentScroller->ScrollToTier(last);
    _bottomPlayerCardViewer->SetLock(true);
    _bottomPlayerCardViewer->SetVisible(false);
    _animationCard->SetVisible(true);
    _eventSystem->AddInputLocker(*_inputLock);
    auto& cardRect = _animationCard->RectTransform();
    const auto start = GetCardPositionByTier(last);
    cardRect.SetAnchoredPosition({start.x, start.y});

    // Whatever ends the move (the game's reset, the table drawn again, the screen torn down) leaves the seen place
    // at the current one, the pinned card following the list again and the input free.
    bool finished = false;
    Platform::CScopeGuard cleanUp(
        [this, currentPosition, &finished]
        {
            if (finished)
            {
                return;
            }
            StoreSeenPosition(currentPosition);
            if (auto* viewer = _bottomPlayerCardViewer.Get())
            {
                viewer->SetLock(false);
            }
            if (auto* events = _eventSystem.Get())
            {
                events->RemoveInputLocker(*_inputLock);
            }
        });

    const auto end = GetCardPositionByTier(currentPosition);
    Platform::CRef<Platform::CRectTransform> card = cardRect;
    auto move = Platform::TweenValue<Platform::vec2>(*this, Platform::vec2(start.x, start.y), Platform::vec2(end.x, end.y), duration,
                                                     [card](Platform::vec2 position)
                                                     {
                                                         if (card)
                                                         {
                                                             card->SetAnchoredPosition(position);
                                                         }
                                                     })
                    .SetDelay(StartDelay)
                    .SetEase(Platform::EEase::InOutSine);
    auto scroll =
        _contentScroller->ScrollToTierAnimation(currentPosition, duration).SetDelay(StartDelay).SetEase(Platform::EEase::InOutSine);
    std::vector<Platform::CTask<>> both;
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(move));
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(scroll));
    co_await Platform::WhenAll(std::move(both)).CancelledBy(token).CancelledBy(_running.Token());

    finished = true;
    _bottomPlayerCardViewer->SetLock(false);
    HideAnimationCard();
    if (onComplete)
    {
        onComplete();
    }
    if (auto* events = _eventSystem.Get())
    {
        events->RemoveInputLocker(*_inputLock);
    }
    StoreSeenPosition(currentPosition);
}

void CLeaderboardMoveCardAnimator::HideAnimationCard()
{
    _animationCard->SetVisible(false);
}

Platform::vec3 CLeaderboardMoveCardAnimator::GetCardPositionByTier(int tier) const
{
    return {0, -(_contentScroller->TopOffset() + (_cardHeight + _cardSpacing) * static_cast<float>(tier - 1)), 0};
}

int CLeaderboardMoveCardAnimator::GetLastPlayerPosition(int currentPosition, int rowCount)
{
    const CGlobalVariable* seen = nullptr;
    if (!_globalVariables->TryGetValue(PositionVariable, seen))
    {
        StoreSeenPosition(currentPosition);
        return currentPosition;
    }
    // The table may have been drawn smaller since (a new chapter), or the save may hold any number.
    const int clamped = std::clamp(seen->IntValue(), 1, std::max(1, rowCount));
    if (clamped != seen->IntValue())
    {
        Platform::LogWarning("The league place last seen, {}, lies outside the table of {}; the move starts from {}", seen->IntValue(),
                             rowCount, clamped);
    }
    return clamped;
}

float CLeaderboardMoveCardAnimator::MoveDuration(int places)
{
    return std::min(static_cast<float>(places) * SecondsPerPlace, MaxDuration);
}

void CLeaderboardMoveCardAnimator::StoreSeenPosition(int position)
{
    _globalVariables->SetVariable(PositionVariable, position);
}

} // namespace Morvik
