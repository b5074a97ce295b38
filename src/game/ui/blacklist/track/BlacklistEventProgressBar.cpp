/*
 * Turns the player's event points into a place from 0 to 1 along the bar and spreads that place
 * over the segment images. Setup needs the bus and the user from Inject; it stores the thresholds,
 * measures the segments and paints the points held now. A later gain of event points animates the
 * fill from where it stands. Both paths write _currentProgress, which is also where the next
 * animation starts. Both also send the progress signal, with true on an animation's steps and
 * false after a jump or at an animation's end.
 */
#include "game/ui/blacklist/track/BlacklistEventProgressBar.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventProgressBar);

void CBlacklistEventProgressBar::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _eventBus = &eventBus;
    _user = &user;
}

void CBlacklistEventProgressBar::Setup(const std::vector<int>& requiredPoints)
{
    _rewardThresholds = requiredPoints;
    // An empty list is accepted without a log; PointsToNormalized then has nothing to walk and
    // gives 0 for any number of points.
    if (!_rewardThresholds.empty() && _rewardThresholds.size() != _rewardSlotPositions.size())
    {
        LogError("Reward slot positions ({0}) must match reward count ({1})", _rewardSlotPositions.size(), _rewardThresholds.size());
    }
    // Setup can run again for another event. The flag keeps one subscription, as a second would
    // start the animation twice for one gain.
    if (!_isSubscribed)
    {
        _isSubscribed = true;
        _eventBus->Subscribe(this, &CBlacklistEventProgressBar::OnEntitiesGained);
    }
    // The boundaries come before the fill because SetProgress reads them. The sizes are those of
    // this moment; a later resize counts from the next Setup.
    CalculateBoundariesFromSize();
    RefreshFill();
}

void CBlacklistEventProgressBar::RefreshFill()
{
    // A tween left running would overwrite the jump on its next step.
    _fillTweener.Kill();
    _currentProgress = PointsToNormalized(CurrentPoints());
    SetProgress(_currentProgress);
    // The track's other parts read the fill: they follow a jump as they follow the animation's end.
    _eventBus->Send(CBlacklistEventProgressChangedSignal(false));
}

void CBlacklistEventProgressBar::AnimateTo(int points)
{
    const float target = PointsToNormalized(points);
    _fillTweener.Kill();
    // Starting from _currentProgress lets a gain during a running fill carry on from the visible
    // place. FillDuration measures from the same value, so with linear easing the speed stays
    // steady.
    _fillTweener = TweenFloat(*this, _currentProgress, target, FillDuration(points),
                              [this](float value)
                              {
                                  _currentProgress = value;
                                  SetProgress(value);
                                  _eventBus->Send(CBlacklistEventProgressChangedSignal(true));
                              })
                       .SetEase(EEase::Linear)
                       .OnComplete([this] { _eventBus->Send(CBlacklistEventProgressChangedSignal(false)); });
}

float CBlacklistEventProgressBar::PointsToNormalized(int points) const
{
    // Without this exit, a first reward set at 0 points would put a player with no points at that
    // reward's slot.
    if (points < 1)
    {
        return 0;
    }
    const std::size_t count = std::min(_rewardThresholds.size(), _rewardSlotPositions.size());
    int previousPoints = 0;
    float previousSlot = 0;
    // The thresholds must ascend. With thresholds 100 and 300 at slots 0.25 and 0.75, 200 points
    // pass the first and stand halfway through the second stretch: 0.25 + 0.5 * 0.5 = 0.5. Exactly
    // 100 points give 0.25.
    for (std::size_t i = 0; i < count; ++i)
    {
        const int required = _rewardThresholds[i];
        const float slot = _rewardSlotPositions[i];
        if (points < required)
        {
            // Two rewards at the same points leave no stretch to fill: the second is reached with the first.
            const int span = required - previousPoints;
            const float fraction = span > 0 ? static_cast<float>(points - previousPoints) / static_cast<float>(span) : 0.0f;
            return previousSlot + (slot - previousSlot) * fraction;
        }
        previousPoints = required;
        previousSlot = slot;
    }
    // Points at or beyond the last threshold rest at its slot, so a last slot below 1 leaves the
    // end of the bar unfilled.
    return previousSlot;
}

void CBlacklistEventProgressBar::SetProgress(float progress)
{
    const float t = std::clamp(progress, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _segments.size(); ++i)
    {
        // An unset segment is skipped but keeps its index, so the boundaries still match the
        // segments after it.
        if (!_segments[i])
        {
            continue;
        }
        const float lower = i == 0 || i - 1 >= _segmentBoundaries.size() ? 0.0f : _segmentBoundaries[i - 1];
        const float upper = i < _segmentBoundaries.size() ? _segmentBoundaries[i] : 1.0f;
        float amount = 0;
        if (t >= upper)
        {
            amount = 1;
        }
        else if (t >= lower)
        {
            // With boundaries 0.25 and 0.75 and progress 0.5, the first segment is full, the
            // second gets 0.25 / 0.5 = 0.5 and the third 0. Here t is below upper and not below
            // lower, so the divisor is above zero even beside a segment of no length.
            amount = (t - lower) / (upper - lower);
        }
        _segments[i]->SetFillAmount(amount);
    }
}

float CBlacklistEventProgressBar::FillDuration(int points) const
{
    // A speed authored as nothing would never fill: such a bar moves at once.
    if (_fillSpeed <= 0)
    {
        return 0;
    }
    // Going from 0.25 to 0.75 at speed 0.5 takes one second. The absolute value keeps the time
    // positive when the points have dropped.
    return std::abs(PointsToNormalized(points) - _currentProgress) / _fillSpeed;
}

void CBlacklistEventProgressBar::CalculateBoundariesFromSize()
{
    _segmentBoundaries.clear();
    // A single segment needs no boundary: SetProgress falls back to 0 and 1 for its ends.
    if (_segments.size() < 2)
    {
        return;
    }
    // The segments are straight, so each one's length is the longer side of its rectangle.
    std::vector<float> lengths;
    float total = 0;
    for (const auto& segment : _segments)
    {
        float length = 0;
        if (segment)
        {
            const auto size = CRectTransform::Of(segment->Object()).Rect().Size;
            length = std::max(size.x, size.y);
        }
        lengths.push_back(length);
        total += length;
    }
    float summed = 0;
    for (std::size_t i = 0; i + 1 < lengths.size(); ++i)
    {
        summed += lengths[i];
        // Lengths of 100, 200 and 100 give 0.25 and 0.75. When no segment has a size, the bar is
        // split evenly, so three segments end at 1/3, 2/3 and 1.
        _segmentBoundaries.push_back(total > 0 ? summed / total : static_cast<float>(i + 1) / static_cast<float>(lengths.size()));
    }
}

int CBlacklistEventProgressBar::CurrentPoints() const
{
    return _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count();
}

void CBlacklistEventProgressBar::OnEntitiesGained(const CEntitiesGainedSignal& signal)
{
    if (signal.HasEntity(ServerData::EValueEntity::EventPoint))
    {
        // The target is the whole count held, not the amount in the signal, so gains in quick
        // succession retarget the fill.
        AnimateTo(CurrentPoints());
    }
}

} // namespace Morvik
