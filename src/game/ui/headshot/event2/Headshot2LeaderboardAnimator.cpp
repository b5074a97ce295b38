#include "game/ui/headshot/event2/Headshot2LeaderboardAnimator.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/headshot/event2/Headshot2LeaderboardRewardCard.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/LeaderboardWeaponReward.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshot2LeaderboardAnimator);

using ServerData::EGlobalVariable;

CHeadshot2LeaderboardAnimator::CHeadshot2LeaderboardAnimator() = default;
CHeadshot2LeaderboardAnimator::~CHeadshot2LeaderboardAnimator() = default;

void CHeadshot2LeaderboardAnimator::Inject(CUserGlobalVariables& globalVariables, CUserFakeEvents& fakeEvents,
                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem)
{
    _globalVariables = &globalVariables;
    _fakeEvents = &fakeEvents;
    _ctsProvider = &ctsProvider;
    _eventSystem = &eventSystem;
}

void CHeadshot2LeaderboardAnimator::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("CHeadshot2LeaderboardAnimator", EInputLockLayer::MenuOverMenu, true);
}

void CHeadshot2LeaderboardAnimator::PlayAnimation(std::shared_ptr<CHeadshotRewardLeaderboardData> playerRow,
                                                  std::function<void()> onComplete)
{
    PlayAnimationAsync(std::move(playerRow), std::move(onComplete)).Forget();
}

void CHeadshot2LeaderboardAnimator::TrySubscribeToEventRefresh()
{
    _playerCard->TrySubscribeToEventRefresh();
}

void CHeadshot2LeaderboardAnimator::TryUnsubscribeFromEventRefresh()
{
    _playerCard->TryUnsubscribeFromEventRefresh();
}

int CHeadshot2LeaderboardAnimator::RowCount() const
{
    return static_cast<int>(_fakeEvents->HeadshotMania().Leaderboard().Positions().size());
}

int CHeadshot2LeaderboardAnimator::GetCurrentPlayerPosition() const
{
    return _fakeEvents->HeadshotEventLeaderboardPosition().value_or(1);
}

int CHeadshot2LeaderboardAnimator::GetLastPlayerPosition()
{
    const CGlobalVariable* seen = nullptr;
    // Ranks count from 1: a rank of 0 is one never booked (the variable made empty by a reader).
    if (!_globalVariables->TryGetValue(PositionVariable, seen) || seen->IntValue() == 0)
    {
        const int current = GetCurrentPlayerPosition();
        StorePosition(current);
        return current;
    }
    // The save may hold any number, and the event enters its queue with the rank set to the board's size.
    const int rows = std::max(1, RowCount());
    const int clamped = std::clamp(seen->IntValue(), 1, rows);
    if (clamped != seen->IntValue())
    {
        Platform::LogWarning("The headshot rank last seen, {}, lies outside the board of {}; the row flies from {}", seen->IntValue(), rows,
                             clamped);
    }
    return clamped;
}

Platform::vec3 CHeadshot2LeaderboardAnimator::GetCardPositionByTier(int tier) const
{
    return {0, -(_cardHeight * static_cast<float>(tier - 1) + _cardSpacing * static_cast<float>(tier)), 0};
}

float CHeadshot2LeaderboardAnimator::MoveDuration(int ranks)
{
    return std::max(SecondsPerRank * static_cast<float>(ranks), MinDuration);
}

void CHeadshot2LeaderboardAnimator::StorePosition(int position)
{
    _globalVariables->SetVariable(PositionVariable, position);
}

void CHeadshot2LeaderboardAnimator::SetFlyingCardVisible(bool visible)
{
    _playerCard->SetVisible(visible);
}

Platform::CTask<> CHeadshot2LeaderboardAnimator::PlayAnimationAsync(std::shared_ptr<CHeadshotRewardLeaderboardData> playerRow,
                                                                    std::function<void()> onComplete)
{
    // A list drawn again while the row still flies takes over: the first flight's clean-up runs before this starts.
    _running.Cancel();
    _running = Platform::CCancellationSource();
    auto token = _ctsProvider->Token();
    SetFlyingCardVisible(false);
    _playerCard->Use(playerRow);

    const int current = GetCurrentPlayerPosition();
    const int last = GetLastPlayerPosition();
    const bool visited = _globalVariables->GetOrCreate(EGlobalVariable::HeadshotEventVisited).BoolValue();
    const int ranks = std::abs(current - last);
    if (ranks == 0 || !visited)
    {
        StorePosition(current);
        _globalVariables->SetVariable(EGlobalVariable::HeadshotEventVisited, true);
        _contentScroller->ScrollToTier(1);
        if (onComplete)
        {
            onComplete();
        }
        co_return;
    }

    const float duration = MoveDuration(ranks);
    _contentScroller->ScrollToTier(last);
    _targetPlayerRewardCard->SetLock(true);
    _targetPlayerRewardCard->SetVisible(false);
    SetFlyingCardVisible(true);
    _eventSystem->AddInputLocker(*_inputLock);
    _isPlaying = true;
    auto& cardRect = _playerCard->RectTransform();
    const auto start = GetCardPositionByTier(last);
    cardRect.SetAnchoredPosition({start.x, start.y});

    // However the flight ends early (the game's reset, the list drawn again, the screen torn down), the rank is booked,
    // the pinned row follows the list again and the input is free; the completion is not run.
    bool finished = false;
    Platform::CScopeGuard cleanUp(
        [this, current, &finished]
        {
            _isPlaying = false;
            if (finished)
            {
                return;
            }
            StorePosition(current);
            if (auto* pinned = _targetPlayerRewardCard.Get())
            {
                pinned->SetLock(false);
            }
            if (auto* events = _eventSystem.Get())
            {
                events->RemoveInputLocker(*_inputLock);
            }
        });

    const auto end = GetCardPositionByTier(current);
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
    auto scroll = _contentScroller->ScrollToTierAnimation(current, duration).SetDelay(StartDelay).SetEase(Platform::EEase::InOutSine);
    std::vector<Platform::CTask<>> both;
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(move));
    both.push_back([](Platform::CTween tween) -> Platform::CTask<> { co_await tween; }(scroll));
    co_await Platform::WhenAll(std::move(both)).CancelledBy(token).CancelledBy(_running.Token());

    finished = true;
    _targetPlayerRewardCard->SetLock(false);
    _targetPlayerRewardCard->Refresh();
    SetFlyingCardVisible(false);
    if (onComplete)
    {
        onComplete();
    }
    if (auto* events = _eventSystem.Get())
    {
        events->RemoveInputLocker(*_inputLock);
    }
    StorePosition(current);
}

} // namespace Morvik
