#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Platform
{
class CUiImage;
}

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CEntitiesGainedSignal;

/// The blacklist event's reward track: straight fill segments laid end to end, filled by the player's event points.
/// Each reward has a slot along the bar (0 its start, 1 its end), and the points between two rewards fill the stretch
/// between their slots, so a reward is reached exactly when the fill passes its slot. A gain of event points runs the
/// fill on at a steady speed and tells the track's cards on every step.
class CBlacklistEventProgressBar final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user);

    /// Takes the rewards' required points, in track order, and fills the bar at once for the points held now. A
    /// count of rewards unlike the slots' is logged; the shorter of the two lists is used.
    void Setup(const std::vector<int>& requiredPoints);
    /// Stops any fill animation and shows the points held now.
    void RefreshFill();
    /// Runs the fill from where it stands to the points, at the fill speed.
    void AnimateTo(int points);
    /// Where the points stand along the bar, from 0 to 1.
    float PointsToNormalized(int points) const;
    /// Fills the segments up to a place along the bar.
    void SetProgress(float progress);
    /// Seconds the fill takes from where it stands to the points.
    float FillDuration(int points) const;

    float CurrentProgress() const { return _currentProgress; }
    float FillSpeed() const { return _fillSpeed; }
    const std::vector<float>& RewardSlotPositions() const { return _rewardSlotPositions; }
    /// Where each segment but the last ends along the bar.
    const std::vector<float>& SegmentBoundaries() const { return _segmentBoundaries; }
    const std::vector<Platform::CRef<Platform::CUiImage>>& Segments() const { return _segments; }
    bool IsAnimating() const { return _fillTweener.IsActive(); }

private:
    void CalculateBoundariesFromSize();
    int CurrentPoints() const;
    void OnEntitiesGained(const CEntitiesGainedSignal& signal);

    std::vector<float> _rewardSlotPositions;
    /// Bar lengths a second.
    float _fillSpeed = 1;
    std::vector<Platform::CRef<Platform::CUiImage>> _segments;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    std::vector<int> _rewardThresholds;
    std::vector<float> _segmentBoundaries;
    bool _isSubscribed = false;
    float _currentProgress = 0;
    Platform::CTween _fillTweener;

    AUTHORED_FIELDS(CBlacklistEventProgressBar, _rewardSlotPositions, _fillSpeed, _segments)
};

} // namespace Morvik
