#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"

#include <functional>

namespace Platform
{
class CComponent;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CEventSystem;
} // namespace OrvaneEngine

namespace Morvik
{

class CBottomPlayerCardViewer;
class CInputLock;
class CVerticalContentScroller;

/// One flight of the player's row over a ranked list: the parts it moves and where it goes.
struct SLeaderboardRowFlight
{
    /// The pause before the row sets off, so that the list is seen at the rank left first.
    static constexpr float StartDelay = 0.2f;

    /// The list's pinned row of the player, which hides and stops following the scroll while the copy flies.
    Platform::CRef<CBottomPlayerCardViewer> Pinned;
    Platform::CRef<CVerticalContentScroller> Scroller;
    /// The flying copy of the player's row, placed in the list's content, and how it is shown and hidden.
    Platform::CRef<Platform::CRectTransform> Copy;
    std::function<void(bool)> ShowCopy;
    /// A scene object: the list may outlast it while the scene is torn down.
    Platform::CRef<OrvaneEngine::CEventSystem> EventSystem;
    /// The rank seen last and the rank now, where their rows stand in the list's content, and the seconds it takes.
    int From = 1;
    int To = 1;
    Platform::vec3 Start{};
    Platform::vec3 End{};
    float Duration = 0;
    /// Whether the pinned row is painted again once the copy has landed.
    bool RefreshPinnedOnLanding = false;
    /// Remembers the rank now as the one seen; runs however the flight ends.
    std::function<void()> BookRank;
};

/// Flies the copy of the player's row from the rank seen last to the rank now while the list scrolls along with it,
/// both after a short delay and eased in and out, as the league table and the headshot event's board show a change of
/// rank. The input is locked by `inputLock` until the flight ends. Ended early (by either token or the owner's end), it
/// still books the rank and lets the pinned row follow the list again and the input go, but runs no completion.
Platform::CTask<> FlyLeaderboardRow(const Platform::CComponent& owner, CInputLock& inputLock, SLeaderboardRowFlight flight,
                                    Platform::CCancellationToken gameToken, Platform::CCancellationToken runningToken,
                                    std::function<void()> onComplete);

} // namespace Morvik
