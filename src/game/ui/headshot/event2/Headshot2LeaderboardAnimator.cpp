/*
 * Flies the player's row from the rank last seen to the present one when the leaderboard is drawn.
 * PlayAnimationAsync compares the two ranks, then either books the present one and scrolls to the
 * top tier at once or hands a filled SLeaderboardRowFlight to FlyLeaderboardRow. The rank last
 * seen lives in a global variable, so it has to be read before the new one is stored. Inject and
 * Initialize have to run first, as the flight uses the services and the input lock.
 */
#include "game/ui/headshot/event2/Headshot2LeaderboardAnimator.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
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
#include "game/ui/widgets/scroll/LeaderboardRowFlight.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <algorithm>
#include <cstdlib>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshot2LeaderboardAnimator);

using ServerData::EGlobalVariable;

// Constructor and destructor are defined here, where the included header makes CInputLock a
// complete type.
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
    // The task is not awaited; the caller learns of the end through onComplete.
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
    // A player without a position is treated as rank 1.
    return _fakeEvents->HeadshotEventLeaderboardPosition().value_or(1);
}

int CHeadshot2LeaderboardAnimator::GetLastPlayerPosition()
{
    const CGlobalVariable* seen = nullptr;
    // Ranks count from 1: a rank of 0 is one never booked (the variable made empty by a reader).
    if (!_globalVariables->TryGetValue(PositionVariable, seen) || seen->IntValue() == 0)
    {
        const int current = GetCurrentPlayerPosition();
        // Booking the present rank makes both ranks equal, so a player with no earlier rank gets
        // no flight.
        StorePosition(current);
        return current;
    }
    // The save may hold any number, and the event enters its queue with the rank set to the board's size.
    const int rows = std::max(1, RowCount());
    // The bound of at least 1 keeps the clamp valid on an empty board. A saved 150 on a board of
    // 100 gives 100, and a negative rank gives 1.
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
    // Cards hang downwards with a gap above each one. With a height of 100 and a spacing of 10,
    // the first lies at -10 and the third at -(200 + 30) = -230.
    return {0, -(_cardHeight * static_cast<float>(tier - 1) + _cardSpacing * static_cast<float>(tier)), 0};
}

float CHeadshot2LeaderboardAnimator::MoveDuration(int ranks)
{
    // The time grows with the ranks crossed, but a short move never takes less than MinDuration.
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
    // The copy stays hidden unless a flight shows it through ShowCopy.
    SetFlyingCardVisible(false);
    _playerCard->Use(playerRow);

    const int current = GetCurrentPlayerPosition();
    const int last = GetLastPlayerPosition();
    const bool visited = _globalVariables->GetOrCreate(EGlobalVariable::HeadshotEventVisited).BoolValue();
    const int ranks = std::abs(current - last);
    // The first visit never flies, even if the ranks differ.
    if (ranks == 0 || !visited)
    {
        // Needed even when the ranks match, since the last one may have been clamped: a saved 150
        // read as 100 is replaced by 100 here.
        StorePosition(current);
        _globalVariables->SetVariable(EGlobalVariable::HeadshotEventVisited, true);
        _contentScroller->ScrollToTier(1);
        if (onComplete)
        {
            onComplete();
        }
        co_return;
    }

    SLeaderboardRowFlight flight;
    flight.Pinned = _targetPlayerRewardCard;
    flight.Scroller = _contentScroller;
    flight.Copy = _playerCard->RectTransform();
    flight.ShowCopy = [this](bool visible) { SetFlyingCardVisible(visible); };
    flight.EventSystem = _eventSystem;
    flight.From = last;
    flight.To = current;
    flight.Start = GetCardPositionByTier(last);
    flight.End = GetCardPositionByTier(current);
    flight.Duration = MoveDuration(ranks);
    flight.RefreshPinnedOnLanding = true;
    // The rank is captured by value, so what gets booked is the rank this flight was aimed at,
    // even if the board changes meanwhile.
    flight.BookRank = [this, current] { StorePosition(current); };
    _isPlaying = true;
    // The guard clears the flag however the coroutine ends, whether by landing, cancellation or an
    // exception.
    Platform::CScopeGuard played([this] { _isPlaying = false; });
    // Two tokens go in: one from the provider, and this object's own, which a newer PlayAnimation
    // call cancels.
    co_await FlyLeaderboardRow(*this, *_inputLock, std::move(flight), token, _running.Token(), std::move(onComplete));
}

} // namespace Morvik
