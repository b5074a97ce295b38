// Aiming as a player does: a finger drags the view until a target is under the cross-hair, then lets go.

#include "Driver.h"

#include "DriverParts.h"

#include <algorithm>
#include <cmath>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

/// The urgent ones first, then the enemies in sight, nearest the cross-hair first.
void SortByAimOrder(std::vector<STargetOnScreen>& targets, Platform::vec2 centre)
{
    std::sort(targets.begin(), targets.end(),
              [centre](const STargetOnScreen& a, const STargetOnScreen& b)
              {
                  if (a.Urgent != b.Urgent)
                  {
                      return a.Urgent;
                  }
                  if (a.Visible != b.Visible)
                  {
                      return a.Visible;
                  }
                  return glm::distance(Platform::vec2(a.X, a.Y), centre) < glm::distance(Platform::vec2(b.X, b.Y), centre);
              });
}

} // namespace

bool CDriver::AimAndShoot()
{
    if (!Aim())
    {
        return false;
    }
    Pointer(Platform::SWindowEvent::EKind::PointerUp, _pointer);
    RunFrames(1);
    _lastShotFrame = _frames;
    return true;
}

Platform::vec2 CDriver::FingerStart(Platform::vec2 centre, Platform::vec2 towards, bool besideButtons) const
{
    // A drag can only turn the view as far as the finger can travel on the glass, so it goes down on the side away
    // from the enemy, as a player's thumb does; never on a button, nor near the screen's edges.
    const Platform::vec2 start = glm::clamp(centre - (towards - centre), centre * 0.3f, centre * 1.7f);
    if (!besideButtons)
    {
        return OnAButton(start) ? centre : start;
    }
    // Off a button it keeps to the far side along the axis the view has further to turn, which the drag needs most.
    const bool acrossMost = std::abs(towards.x - centre.x) * centre.y >= std::abs(towards.y - centre.y) * centre.x;
    for (Platform::vec2 at : {start, acrossMost ? Platform::vec2(start.x, centre.y) : Platform::vec2(centre.x, start.y)})
    {
        if (!OnAButton(at))
        {
            return at;
        }
    }
    return centre;
}

bool CDriver::OnAButton(Platform::vec2 at) const
{
    return std::ranges::any_of(_app->Ui().VisibleElements(),
                               [at](const Platform::SUiElementInfo& element)
                               {
                                   return element.Kind == Platform::SUiElementInfo::EKind::Button && at.x >= element.Rect.x &&
                                          at.x <= element.Rect.x + element.Rect.z && at.y >= element.Rect.y &&
                                          at.y <= element.Rect.y + element.Rect.w;
                               });
}

bool CDriver::TurnTowardsEnemies()
{
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    // Within this many degrees of the middle an enemy shows on the unzoomed screen, where the aim's drags take over.
    constexpr Platform::vec2 nearEnough(12.0f, 20.0f);
    // Which way a swipe turns the view is the game's own: each axis is tried one way and turned round when the enemy
    // ends up further off.
    Platform::vec2 way(-1.0f, 1.0f);
    constexpr int swipes = 40;
    for (int swipe = 0; swipe < swipes; ++swipe)
    {
        const std::optional<Platform::vec2> before = _probe->NearestEnemyBearing();
        if (!before)
        {
            return false;
        }
        if (std::abs(before->x) < nearEnough.x && std::abs(before->y) < nearEnough.y)
        {
            return true;
        }
        Platform::vec2 stroke(0.0f);
        for (int axis = 0; axis < 2; ++axis)
        {
            if (std::abs((*before)[axis]) >= nearEnough[axis])
            {
                // A third of the screen a swipe, less when the enemy is close, so as not to swing past it.
                const float length = std::min(1.0f, std::abs((*before)[axis]) / 60.0f) * centre[axis] * 0.7f;
                stroke[axis] = way[axis] * (axis == 0 ? 1.0f : -1.0f) * std::copysign(length, (*before)[axis]);
            }
        }
        const Platform::vec2 from = centre - stroke * 0.5f;
        Pointer(Platform::SWindowEvent::EKind::PointerDown, from);
        RunFrames(1);
        constexpr int moves = 6;
        for (int move = 1; move <= moves; ++move)
        {
            Pointer(Platform::SWindowEvent::EKind::PointerMove, from + stroke * (static_cast<float>(move) / moves));
            RunFrames(1);
        }
        Pointer(Platform::SWindowEvent::EKind::PointerUp, from + stroke);
        // The view goes on turning a little after the finger leaves.
        RunFrames(20);
        const std::optional<Platform::vec2> after = _probe->NearestEnemyBearing();
        if (!after)
        {
            return false;
        }
        for (int axis = 0; axis < 2; ++axis)
        {
            if (stroke[axis] != 0.0f && std::abs((*after)[axis]) > std::abs((*before)[axis]) + 1.0f)
            {
                way[axis] = -way[axis];
            }
        }
    }
    return false;
}

bool CDriver::Aim(ETargetKind kind)
{
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    auto targets = _probe->Targets(kind);
    // Every enemy behind the camera, or aims that ran out of drag one after another: the view is turned back towards
    // them first.
    constexpr int aimsShortBeforeTurning = 3;
    if ((kind == ETargetKind::Any || kind == ETargetKind::Enemy || kind == ETargetKind::Head) &&
        (targets.empty() || _aimsShortInARow >= aimsShortBeforeTurning) && TurnTowardsEnemies())
    {
        targets = _probe->Targets(kind);
        _aimsShortInARow = 0;
    }
    if (targets.empty())
    {
        return false;
    }
    // After shots that killed nothing the next one is tried, since the one in the middle may stand behind something
    // the bullet cannot pass. The choice is made before the scope rises and kept while it zooms.
    SortByAimOrder(targets, centre);
    // While something must be stopped first (an explosive truck driving at the allies) nothing else is chosen.
    if (targets.front().Urgent)
    {
        std::erase_if(targets, [](const STargetOnScreen& target) { return !target.Urgent; });
    }
    // The next one is taken among those in sight while there are any: going round all of them would in time pick one
    // behind cover (or a tank's part that its turret hides) and shoot the wall in front of it while the others fire.
    const auto inSight =
        static_cast<std::size_t>(std::ranges::count_if(targets, [](const STargetOnScreen& target) { return target.Visible; }));
    STargetOnScreen tracked = targets[_missesInARow % (inSight > 0 ? inSight : targets.size())];
    // An index into the order would pick another enemy once the view has turned (the order is by distance from the
    // cross-hair), swinging between two on either side and never reaching either.
    if (!_lastAimOnTarget && _lastTrackedId)
    {
        auto same = std::ranges::find_if(targets, [this](const STargetOnScreen& target) { return target.Id == *_lastTrackedId; });
        if (same != targets.end())
        {
            tracked = *same;
        }
    }
    _lastTrackedId = tracked.Id;
    // An aim at one kind may have far to turn, to a helicopter at the edge of the view, so its finger keeps to the far
    // side beside a button; autoplay keeps the placement its missions are played with.
    // A finger still on the glass from the last aim is dragged on from where it is: pressing again would lift it first,
    // and that fires.
    Platform::vec2 finger = _pointer;
    if (!_fingerDown)
    {
        const Platform::vec2 towards = centre + _probe->OffsetFromMiddle(tracked.World).value_or(Platform::vec2(0.0f));
        finger = FingerStart(centre, towards, kind != ETargetKind::Any);
        // Holding the finger down raises the scope.
        Pointer(Platform::SWindowEvent::EKind::PointerDown, finger);
        // Right after a shot the scope is still up (it lowers 0.6 s after the finger leaves), so the next aim starts
        // sooner.
        RunFrames(_frames - _lastShotFrame < 36 ? 12 : 40);
    }
    // The chosen enemy is followed as the view turns, until it falls; how fast it goes is read off its way so far.
    SAmbush ambush{tracked.World, _frames};
    auto follow = [this, kind, &tracked, &ambush]() -> bool
    {
        for (const auto& target : _probe->Targets(kind))
        {
            if (target.Id == tracked.Id)
            {
                tracked = target;
                ambush.Track(tracked.World, _frames);
                return true;
            }
        }
        return false;
    };
    // How far the view turns for a pixel of drag is the game's own (the player's aim setting, the scope's zoom), so the
    // gain and direction are learnt as it goes. A drag turns the view by an angle, so a point off the screen is read by
    // its angle too, where the screen would show it ever further off.
    Platform::vec2 gain(0.3f);
    // How far the chosen enemy moved on its own during the last drag: one walking to cover is led by as much, or the
    // cross-hair trails behind him.
    Platform::vec2 drift(0.0f);
    _lastAimOnTarget = false;
    // An enemy behind cover is held in the cross-hair until it shows itself, for a while, rather than shooting the
    // wall in front of it.
    constexpr int aimSteps = 120;
    constexpr int waitForSightSteps = 60;
    int onTargetSteps = 0;
    int stuckSteps = 0;
    // A target far off the zoomed view takes more drag than the glass is wide: the finger takes hold again that often,
    // once the view has been seen to answer the drag (it does not while the game holds it still).
    constexpr int mostHolds = 8;
    int holds = 0;
    bool viewAnswers = false;
    // While the rifle reloads its scope is down: the finger waits on the glass until the magazine is in and the scope
    // comes back up. Nothing is aimed meanwhile, nor is that time counted as waiting for sight.
    constexpr int reloadFrames = 600;
    int scopeDownFrames = 0;
    for (int step = 0; step < aimSteps + waitForSightSteps && follow(); ++step)
    {
        for (; !_probe->ScopeRaised() && scopeDownFrames < reloadFrames; scopeDownFrames += 6)
        {
            RunFrames(6);
        }
        if (!follow())
        {
            break;
        }
        // A truck driving at the allies crosses the view faster than the cross-hair follows it, so it is met on the
        // road ahead, on a still point of its way.
        const std::optional<Platform::vec3> waitAt = tracked.Urgent ? ambush.PointAhead(tracked.World) : std::nullopt;
        // The view's answer is read off the still point of the world where the enemy stood, never off the enemy,
        // whose own walk would read as the view turning the wrong way and swing the aim to and fro.
        const Platform::vec3 still = waitAt ? *waitAt : tracked.World;
        const std::optional<Platform::vec2> stillOffset = _probe->OffsetFromMiddle(still);
        if (!stillOffset)
        {
            break;
        }
        const Platform::vec2 offset = *stillOffset;
        if (tracked.Urgent && tracked.Visible && _probe->LineOfFireMeets(tracked.Id))
        {
            _lastAimOnTarget = true;
            break;
        }
        if (waitAt && glm::length(offset) < 3.0f)
        {
            // Held there until the truck runs into the line of fire; one that has gone by is met further on.
            if (WaitForLineOfFire(tracked, ambush, *waitAt, follow))
            {
                _lastAimOnTarget = true;
                break;
            }
            continue;
        }
        if (glm::length(offset) < 3.0f)
        {
            _lastAimOnTarget = true;
            // Let go only once the cross-hair shows the enemy itself rather than the edge of the cover in front of it,
            // or one walking behind a post, as a careful player waits for the clear shot.
            if ((tracked.Visible && _probe->LineOfFireMeets(tracked.Id)) || ++onTargetSteps > waitForSightSteps)
            {
                break;
            }
        }
        else if (step >= aimSteps)
        {
            break;
        }
        const Platform::vec2 intended = offset + drift;
        const Platform::vec2 wanted = finger + intended * gain;
        const Platform::vec2 next = glm::clamp(wanted, Platform::vec2(1), centre * 2.0f - 1.0f);
        // A finger pressed against the edge of the glass turns the view no further that way: let go and take hold
        // again on the other side.
        const bool againstEdge = (next.x != wanted.x && std::abs(offset.x) >= 3.0f) || (next.y != wanted.y && std::abs(offset.y) >= 3.0f);
        stuckSteps = againstEdge ? stuckSteps + 1 : 0;
        if (againstEdge && (stuckSteps > 8 || (viewAnswers && glm::distance(next, finger) < 1.0f)))
        {
            if (!viewAnswers || holds >= mostHolds || !TakeHoldAgain(finger, centre + offset))
            {
                break;
            }
            ++holds;
            stuckSteps = 0;
            continue;
        }
        const Platform::vec2 dragged = next - finger;
        Pointer(Platform::SWindowEvent::EKind::PointerMove, next);
        finger = next;
        RunFrames(3);
        // The view follows the finger with some lag and goes on turning after it stops; a drag is judged once the view
        // has come to rest, or an overshoot still under way reads as the wrong direction.
        std::optional<Platform::vec2> stillNow = _probe->OffsetFromMiddle(still);
        for (int settle = 0; settle < 20 && stillNow; ++settle)
        {
            const Platform::vec2 before = *stillNow;
            RunFrames(1);
            stillNow = _probe->OffsetFromMiddle(still);
            if (stillNow && glm::distance(before, *stillNow) < 1.5f)
            {
                break;
            }
        }
        if (!stillNow || !follow())
        {
            break;
        }
        // A point on the road ahead stays where it is: nothing is led.
        const std::optional<Platform::vec2> trackedNow = _probe->OffsetFromMiddle(tracked.World);
        drift = waitAt || !trackedNow ? Platform::vec2(0.0f) : *trackedNow - *stillNow;
        // How far the still point moved for each pixel of drag, once the view came to rest, is the view's answer.
        const Platform::vec2 turned = offset - *stillNow;
        for (int axis = 0; axis < 2; ++axis)
        {
            // Only an axis the finger moved on, and that the view answered, tells how it answers.
            if (std::abs(dragged[axis]) < 1.0f || std::abs(turned[axis]) < 1.0f)
            {
                continue;
            }
            // Nor does an answer far off any the view gives: a view turned as far as it goes barely moves and would
            // teach a drag of thousands of pixels, and a wide swing sideways turns points far from the middle up or
            // down a little by itself, which would teach the wrong way up. The least is a scope at its closest zoom
            // with the aim setting at its fastest.
            const float answer = dragged[axis] / turned[axis];
            constexpr float leastGain = 0.01f;
            constexpr float mostGain = 3.0f;
            if (std::abs(answer) < leastGain || std::abs(answer) > mostGain)
            {
                continue;
            }
            gain[axis] = answer * gain[axis] < 0 ? answer : 0.5f * (gain[axis] + answer);
            viewAnswers = true;
        }
    }
    _aimsShortInARow = _lastAimOnTarget ? 0 : _aimsShortInARow + 1;
    return true;
}

bool CDriver::TakeHoldAgain(Platform::vec2& finger, Platform::vec2 towards)
{
    // Letting go over an enemy, or a barrel the rifle would take, would be a shot the aim never chose.
    if (_probe->ReleaseWouldFire())
    {
        return false;
    }
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    const Platform::vec2 start = FingerStart(centre, towards, true);
    if (glm::distance(start, finger) < 1.0f)
    {
        return false;
    }
    Pointer(Platform::SWindowEvent::EKind::PointerUp, finger);
    // About as long as a thumb takes off the glass and back; the scope lowers only 0.6 s after it leaves.
    RunFrames(6);
    finger = start;
    Pointer(Platform::SWindowEvent::EKind::PointerDown, finger);
    RunFrames(3);
    return true;
}

void CDriver::SAmbush::Track(Platform::vec3 world, int frame)
{
    if (frame - SeenFrame >= 6)
    {
        Velocity = (world - Seen) / (static_cast<float>(frame - SeenFrame) * FrameSeconds);
        Seen = world;
        SeenFrame = frame;
    }
}

std::optional<Platform::vec3> CDriver::SAmbush::PointAhead(Platform::vec3 now)
{
    // A truck standing still, or nearly, is simply aimed at.
    constexpr float movingSpeed = 2.0f;
    if (glm::length(Velocity) < movingSpeed)
    {
        Point.reset();
        return std::nullopt;
    }
    // About the time the cross-hair takes to come round to a still point from where it is.
    constexpr float leadSeconds = 2.0f;
    if (!Point || glm::dot(*Point - now, Velocity) < 0.0f)
    {
        Point = now + Velocity * leadSeconds;
    }
    return Point;
}

bool CDriver::WaitForLineOfFire(STargetOnScreen& tracked, SAmbush& ambush, Platform::vec3 waitAt, const std::function<bool()>& follow)
{
    const int frames = static_cast<int>(4.0f / FrameSeconds);
    for (int frame = 0; frame < frames && follow(); ++frame)
    {
        if (_probe->LineOfFireMeets(tracked.Id))
        {
            return true;
        }
        // Gone by without meeting the line: the next point is taken further on.
        if (glm::dot(waitAt - tracked.World, ambush.Velocity) < -2.0f)
        {
            ambush.Point.reset();
            return false;
        }
        RunFrames(1);
    }
    return false;
}

} // namespace MorvikDrive
