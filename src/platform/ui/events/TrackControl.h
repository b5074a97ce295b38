#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Selectable.h"

#include <optional>

namespace Platform
{

/// Which way the value of a slider or a scrollbar grows along its track.
enum class ETrackDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};
ENUM_NAMES(ETrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// 0 for a horizontal track, 1 for a vertical one.
int TrackAxis(ETrackDirection direction);
/// Whether the value grows right to left or top to bottom.
bool IsTrackReversed(ETrackDirection direction);
/// Where along the track a screen position lies: 0 at the end the value grows from, 1 at the other, beyond them
/// outside the track; nothing when the track has no length.
std::optional<float> TrackFraction(const CRectTransform& track, vec2 screenPosition, ETrackDirection direction);

/// The base of a control whose value a finger sets along a track (a slider, a scrollbar): the value and its signal,
/// and a drag that follows from the first movement. A control says which values it takes, how it shows its value
/// and where a finger on the track puts it.
class CTrackControl : public CSelectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    float Value() const { return _value; }
    /// Clamped as the control allows; raises ValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    ETrackDirection Direction() const { return _direction; }

    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;

    CSignal<float> ValueChanged;

protected:
    void Awake() override;
    void OnEnable() override;

    virtual float Clamped(float value) const = 0;
    virtual void UpdateVisuals() = 0;
    /// Sets the value for a finger at a screen position.
    virtual void FollowPointer(vec2 screenPosition) = 0;
    void Set(float value, bool notify);
    /// The handle's parent, else the control itself.
    CRectTransform& Track() const;

    COptionalRef<CRectTransform> _handleRect;
    ETrackDirection _direction = ETrackDirection::LeftToRight;
    float _value = 0;

    AUTHORED_FIELDS_EXTEND(CTrackControl, CSelectable, _handleRect, _direction, _value)
};

} // namespace Platform
