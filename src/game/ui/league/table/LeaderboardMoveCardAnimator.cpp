/*
 * Slides a copy of the player's card from the table place last seen to the current one, and keeps
 * the seen place in a global variable. PlayAnimationAsync cancels an earlier run, works out start,
 * end and duration, and hands them to FlyLeaderboardRow together with callbacks into this
 * component. When the place has not changed there is no flight: the list scrolls and the
 * completion callback runs at once. Initialize has to come before a flight, which uses the input
 * lock created there.
 */
#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/LeaderboardRowFlight.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <algorithm>
#include <cstdlib>

namespace Morvik
{

REGISTER_COMPONENT(CLeaderboardMoveCardAnimator);

// Defaulted here and not in the header, because the unique_ptr to CInputLock needs the complete
// type for its clean-up and the header only forward-declares it.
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
    // A new source gives this run a token of its own, apart from the one just cancelled.
    _running = Platform::CCancellationSource();
    auto token = _ctsProvider->Token();
    HideAnimationCard();
    _animationCard->Use(playerRow);

    // Read before the current place is stored; storing first would make both places equal and no
    // move would ever play.
    const int last = GetLastPlayerPosition(currentPosition, rowCount);
    const int places = std::abs(currentPosition - last);
    const float duration = MoveDuration(places);
    // Covers a first visit too, where the last place is the current one. Storing also replaces an
    // out-of-range value: 80 seen in a table of 50, with the player now at 50, gives no move and
    // leaves 50 stored.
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

    SLeaderboardRowFlight flight;
    flight.Pinned = _bottomPlayerCardViewer;
    flight.Scroller = _contentScroller;
    flight.Copy = _animationCard->RectTransform();
    // This callback and BookRank hold the component by a bare pointer, so they are valid only
    // while it lives.
    flight.ShowCopy = [this](bool visible) { _animationCard->SetVisible(visible); };
    flight.EventSystem = _eventSystem;
    flight.From = last;
    flight.To = currentPosition;
    flight.Start = GetCardPositionByTier(last);
    flight.End = GetCardPositionByTier(currentPosition);
    flight.Duration = duration;
    // The new place is stored when the flight calls this; until then the variable holds the old
    // one.
    flight.BookRank = [this, currentPosition] { StoreSeenPosition(currentPosition); };
    co_await FlyLeaderboardRow(*this, *_inputLock, std::move(flight), token, _running.Token(), std::move(onComplete));
}

void CLeaderboardMoveCardAnimator::HideAnimationCard()
{
    _animationCard->SetVisible(false);
}

Platform::vec3 CLeaderboardMoveCardAnimator::GetCardPositionByTier(int tier) const
{
    // Tiers count from 1 and y runs downwards as negative values. With a card height of 140, a
    // spacing of 10 and a top offset of 20, tier 3 lies at -(20 + 150 * 2) = -320.
    return {0, -(_contentScroller->TopOffset() + (_cardHeight + _cardSpacing) * static_cast<float>(tier - 1)), 0};
}

// The upper bound is at least 1 even for an empty table, because std::clamp needs a range whose
// end is not below its start. A clamped value is only returned, not stored: 80 in a table of 50
// starts the move from 50.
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
    // At 0.05 seconds a place, 6 places take 0.3 seconds; the cap of 0.8 is reached at 16 places,
    // and 40 places take no longer.
    return std::min(static_cast<float>(places) * SecondsPerPlace, MaxDuration);
}

void CLeaderboardMoveCardAnimator::StoreSeenPosition(int position)
{
    _globalVariables->SetVariable(PositionVariable, position);
}

} // namespace Morvik
