/*
 * Runs the flight as one coroutine: it puts the list at the old rank, hides the pinned row, shows
 * the copy and locks input, then moves copy and list together. A scope guard undoes the locks and
 * books the rank when the wait is cut short; on a normal landing the code after the wait does this
 * instead.
 */
#include "game/ui/widgets/scroll/LeaderboardRowFlight.h"

#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

#include <utility>
#include <vector>

namespace Morvik
{

namespace
{

// Wraps a tween as a task so that WhenAll can take it; the by-value parameter keeps the handle in
// the coroutine frame.
Platform::CTask<> AwaitTween(Platform::CTween tween)
{
    co_await tween;
}

} // namespace

Platform::CTask<> FlyLeaderboardRow(const Platform::CComponent& owner, CInputLock& inputLock, SLeaderboardRowFlight flight,
                                    Platform::CCancellationToken gameToken, Platform::CCancellationToken runningToken,
                                    std::function<void()> onComplete)
{
    flight.Scroller->ScrollToTier(flight.From);
    // Lock before hiding: an unlocked pinned row refreshes on scrolling and could show itself
    // again.
    flight.Pinned->SetLock(true);
    flight.Pinned->SetVisible(false);
    flight.ShowCopy(true);
    flight.EventSystem->AddInputLocker(inputLock);
    flight.Copy->SetAnchoredPosition({flight.Start.x, flight.Start.y});

    bool finished = false;
    Platform::CScopeGuard cleanUp(
        [&flight, &inputLock, &finished]
        {
            if (finished)
            {
                return;
            }
            flight.BookRank();
            if (auto* pinned = flight.Pinned.Get())
            {
                pinned->SetLock(false);
            }
            if (auto* events = flight.EventSystem.Get())
            {
                events->RemoveInputLocker(inputLock);
            }
        });

    // The tween's callback holds its own reference and tests it, since the rectangle may be
    // destroyed during the flight.
    Platform::CRef<Platform::CRectTransform> copy = flight.Copy;
    auto move = Platform::TweenValue<Platform::vec2>(owner, Platform::vec2(flight.Start.x, flight.Start.y),
                                                     Platform::vec2(flight.End.x, flight.End.y), flight.Duration,
                                                     [copy](Platform::vec2 position)
                                                     {
                                                         if (copy)
                                                         {
                                                             copy->SetAnchoredPosition(position);
                                                         }
                                                     })
                    .SetDelay(SLeaderboardRowFlight::StartDelay)
                    .SetEase(Platform::EEase::InOutSine);
    // Same delay, duration and easing as the move, to keep the two in step: with a duration of 1,
    // both end at 1.2 seconds.
    auto scroll = flight.Scroller->ScrollToTierAnimation(flight.To, flight.Duration)
                      .SetDelay(SLeaderboardRowFlight::StartDelay)
                      .SetEase(Platform::EEase::InOutSine);
    std::vector<Platform::CTask<>> both;
    both.push_back(AwaitTween(move));
    both.push_back(AwaitTween(scroll));
    co_await Platform::WhenAll(std::move(both)).CancelledBy(gameToken).CancelledBy(runningToken);

    // Turns the guard off, so that the rank is not booked twice.
    finished = true;
    flight.Pinned->SetLock(false);
    if (flight.RefreshPinnedOnLanding)
    {
        flight.Pinned->Refresh();
    }
    flight.ShowCopy(false);
    // Runs while input is still locked and before the new rank is booked.
    if (onComplete)
    {
        onComplete();
    }
    if (auto* events = flight.EventSystem.Get())
    {
        events->RemoveInputLocker(inputLock);
    }
    flight.BookRank();
}

} // namespace Morvik
