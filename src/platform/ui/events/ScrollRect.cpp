/*
 * Moves a content rectangle inside a viewport and reports where it stands. The drag and wheel
 * handlers set the content's anchored position, while LateUpdate adds the spring and the inertia,
 * samples the drag speed and then passes changes on to scrollbars and listeners. Both sides rest
 * on Bounds, which puts view and content in the viewport's local space, and on CalculateOffset,
 * which gives the shift that closes a gap at an end. A scrollbar's change comes back through
 * SetNormalizedAxis. The content must be set before a handler or a position method uses it.
 */
#include "platform/ui/events/ScrollRect.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace Platform
{

namespace
{

/// A critically damped spring towards a target.
float ScrollSmoothDamp(float current, float target, float& velocity, float smoothTime, float delta)
{
    // The floor keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * delta;
    // Approximates exp(-x), which keeps the step stable on long frames. From rest at 0 towards
    // 100, with a smooth time of 0.1 and a delta of 0.02, x is 0.4, decay about 0.67 and the
    // output about 6.2.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = delta > 0 ? (output - target) / delta : 0.0f;
    }
    return output;
}

/// How far content goes past its end when pulled a distance beyond it: less and less, never a whole view.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0)
    {
        return 0;
    }
    // In a view of 500, a pull of 100 gives 1 - 1 / 1.11, about 0.099, so the content goes about
    // 49.5 past its end.
    float resistance = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return resistance * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

CRectTransform& CScrollRect::Viewport() const
{
    if (auto* viewport = _viewport.Get())
    {
        return *viewport;
    }
    return CRectTransform::Of(Object());
}

// Takes the box around the content's corners in viewport space, so rotated content still gets an
// axis-aligned box.
CScrollRect::SBounds CScrollRect::Bounds() const
{
    SBounds bounds;
    CRectTransform& viewport = Viewport();
    bounds.View = viewport.Rect();
    CRectTransform& content = *_content;
    auto corners = content.WorldCorners();
    vec2 low = viewport.CanvasToLocal(corners[0]);
    vec2 high = low;
    for (const auto& corner : corners)
    {
        vec2 local = viewport.CanvasToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Content smaller than the view sits at its pivot's side, as if it filled the view.
    vec2 size = high - low;
    vec2 pivot = content.Pivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        float excess = bounds.View.Size[axis] - size[axis];
        if (excess > 0)
        {
            // In a view 500 high, content 300 high with a pivot of 1 gets its low edge moved down
            // by 200 while its top stays. With a pivot of 0 the box grows upwards instead.
            low[axis] -= excess * pivot[axis];
            size[axis] = bounds.View.Size[axis];
        }
    }
    bounds.Content = {low, size};
    return bounds;
}

// The bounds are those before a move and delta is the move being tried, so a caller can correct a
// position before setting it. Bounds makes the content at least as large as the view, so at most
// one end of an axis shows a gap. With a view from 0 to 500 and content from -300 to 500, a delta
// of -40 leaves the top at 460 and gives 40.
vec2 CScrollRect::CalculateOffset(const SBounds& bounds, vec2 delta) const
{
    vec2 offset{0};
    if (_movementType == EScrollMovement::Unrestricted)
    {
        return offset;
    }
    vec2 low = bounds.Content.Min + delta;
    vec2 high = bounds.Content.Max() + delta;
    if (_horizontal)
    {
        if (low.x > bounds.View.Min.x)
        {
            offset.x = bounds.View.Min.x - low.x;
        }
        else if (high.x < bounds.View.Max().x)
        {
            offset.x = bounds.View.Max().x - high.x;
        }
    }
    if (_vertical)
    {
        if (high.y < bounds.View.Max().y)
        {
            offset.y = bounds.View.Max().y - high.y;
        }
        else if (low.y > bounds.View.Min.y)
        {
            offset.y = bounds.View.Min.y - low.y;
        }
    }
    return offset;
}

vec2 CScrollRect::ViewportPoint(vec2 screenPosition) const
{
    CRectTransform& viewport = Viewport();
    CCanvas* canvas = viewport.Canvas();
    vec2 canvasPoint = canvas ? canvas->ScreenToCanvas(screenPosition) : screenPosition;
    return viewport.CanvasToLocal(canvasPoint);
}

// An axis that is turned off keeps its current place. SetNormalizedAxis sets the position itself
// and is not held back by this.
void CScrollRect::SetContentPosition(vec2 position)
{
    vec2 current = _content->AnchoredPosition();
    if (!_horizontal)
    {
        position.x = current.x;
    }
    if (!_vertical)
    {
        position.y = current.y;
    }
    _content->SetAnchoredPosition(position);
}

vec2 CScrollRect::NormalizedPosition()
{
    SBounds bounds = Bounds();
    vec2 result{0};
    for (int axis = 0; axis < 2; ++axis)
    {
        float hidden = bounds.Content.Size[axis] - bounds.View.Size[axis];
        if (hidden <= 0.001f)
        {
            result[axis] = bounds.View.Min[axis] > bounds.Content.Min[axis] ? 1.0f : 0.0f;
        }
        else
        {
            // Content from -300 to 500 in a view from 0 to 500 hides 300 and gives 300 / 300 = 1,
            // the top end. The result is not clamped: content pulled past an end reads below 0 or
            // above 1.
            result[axis] = (bounds.View.Min[axis] - bounds.Content.Min[axis]) / hidden;
        }
    }
    return result;
}

void CScrollRect::SetNormalizedPosition(vec2 position)
{
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void CScrollRect::SetNormalizedAxis(int axis, float value)
{
    SBounds bounds = Bounds();
    float hidden = bounds.Content.Size[axis] - bounds.View.Size[axis];
    // For a value of 0.5 with 300 hidden and the view starting at 0, the content's low edge
    // belongs at -150. If it lies at -300, the position shifts by 150.
    float contentMin = bounds.View.Min[axis] - value * hidden;
    vec2 position = _content->AnchoredPosition();
    position[axis] += contentMin - bounds.Content.Min[axis];
    // A negligible shift is dropped, so it does not stop movement under way on this axis.
    if (std::abs(position[axis] - _content->AnchoredPosition()[axis]) > 0.01f)
    {
        _content->SetAnchoredPosition(position);
        _velocity[axis] = 0;
    }
}

void CScrollRect::OnInitializePotentialDrag(SPointerEventData&)
{
    // A finger on the list stops it.
    _velocity = vec2(0);
}

void CScrollRect::OnBeginDrag(SPointerEventData& data)
{
    _pointerStart = ViewportPoint(data.Position);
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void CScrollRect::OnDrag(SPointerEventData& data)
{
    // OnDisable can end a drag early; later moves are then ignored until OnBeginDrag records new
    // start points.
    if (!_dragging)
    {
        return;
    }
    // Measured from the start of the drag, not added up move by move, so the resistance below does
    // not compound.
    vec2 delta = ViewportPoint(data.Position) - _pointerStart;
    vec2 position = _contentStart + delta;
    SBounds bounds = Bounds();
    vec2 offset = CalculateOffset(bounds, position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == EScrollMovement::Elastic)
    {
        for (int axis = 0; axis < 2; ++axis)
        {
            if (offset[axis] != 0)
            {
                // The content now sits exactly at its end and the offset points back inside, so
                // subtracting moves it outwards again, by the reduced distance.
                position[axis] -= RubberDelta(offset[axis], bounds.View.Size[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void CScrollRect::OnEndDrag(SPointerEventData&)
{
    _dragging = false;
}

void CScrollRect::OnScroll(SPointerEventData& data)
{
    vec2 delta{0};
    // The wheel turned up shows what lies above (or to the left).
    if (_vertical)
    {
        // With both axes on, the wheel scrolls vertically. One notch at a sensitivity of 60 moves
        // the content down by 60.
        delta.y = -data.Scroll * _scrollSensitivity;
    }
    else if (_horizontal)
    {
        delta.x = data.Scroll * _scrollSensitivity;
    }
    vec2 position = _content->AnchoredPosition() + delta;
    if (_movementType == EScrollMovement::Clamped)
    {
        // Elastic content may pass its end here; LateUpdate then springs it back.
        position += CalculateOffset(Bounds(), position - _content->AnchoredPosition());
    }
    _scrolling = true;
    SetContentPosition(position);
}

void CScrollRect::LateUpdate()
{
    if (!_content)
    {
        return;
    }
    float delta = CScheduler::Current().UnscaledDeltaTime();
    SBounds bounds = Bounds();
    vec2 offset = CalculateOffset(bounds, vec2(0));
    if (!_dragging && delta > 0 && (offset != vec2(0) || _velocity != vec2(0)))
    {
        vec2 position = _content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (_movementType == EScrollMovement::Elastic && offset[axis] != 0)
            {
                float speed = _velocity[axis];
                // A wheel step past the end springs back three times slower, but just for the
                // frame it came in, as the flag is cleared below.
                float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                position[axis] = ScrollSmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, delta);
                _velocity[axis] = std::abs(speed) < 1 ? 0.0f : speed;
            }
            else if (_inertia)
            {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                _velocity[axis] *= std::pow(_decelerationRate, delta);
                if (std::abs(_velocity[axis]) < 1)
                {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * delta;
            }
            else
            {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == EScrollMovement::Clamped)
        {
            position += CalculateOffset(bounds, position - _content->AnchoredPosition());
        }
        SetContentPosition(position);
    }
    if (_dragging && _inertia && delta > 0 && _previousPosition)
    {
        // The previous position is still the one from the last LateUpdate, so this must run before
        // it is replaced below. Blending smooths the speed that inertia carries on after release:
        // a frame of 0.02 seconds counts for a fifth, one of 0.1 or longer replaces it.
        vec2 moved = (_content->AnchoredPosition() - *_previousPosition) / delta;
        _velocity = glm::mix(_velocity, moved, std::min(1.0f, delta * 10.0f));
    }
    // Measured again, because the content may have moved above.
    bounds = Bounds();
    vec2 now = _content->AnchoredPosition();
    if (!_previousPosition || *_previousPosition != now || !_previousContent || !(*_previousContent == bounds.Content) || !_previousView ||
        !(*_previousView == bounds.View))
    {
        bool first = !_previousPosition;
        // Stored before listeners run, so a listener that moves the content is noticed in the next
        // LateUpdate. The first pass sets up the scrollbars without raising ValueChanged.
        _previousPosition = now;
        _previousContent = bounds.Content;
        _previousView = bounds.View;
        UpdateScrollbars(bounds);
        if (!first)
        {
            ValueChanged(NormalizedPosition());
        }
    }
    _scrolling = false;
}

void CScrollRect::Awake()
{
    if (auto* bar = _horizontalScrollbar.Get())
    {
        bar->ValueChanged.Connect(*this, [this](float value) { SetNormalizedAxis(0, value); });
    }
    if (auto* bar = _verticalScrollbar.Get())
    {
        bar->ValueChanged.Connect(*this, [this](float value) { SetNormalizedAxis(1, value); });
    }
}

void CScrollRect::UpdateScrollbars(const SBounds& bounds)
{
    CScrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
    const vec2 position = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis)
    {
        CScrollbar* bar = bars[axis];
        if (!bar)
        {
            continue;
        }
        const float content = bounds.Content.Size[axis];
        // Past an end, the content left in view shrinks the handle as it does on a phone.
        float visible = bounds.View.Size[axis];
        if (content > 0)
        {
            const float below = std::max(0.0f, bounds.Content.Min[axis] - bounds.View.Min[axis]);
            const float above = std::max(0.0f, bounds.View.Max()[axis] - bounds.Content.Max()[axis]);
            // With content of 1000 in a view of 500, the handle's size is 0.5; pulled 100 past an
            // end, 400 stays visible and it shrinks to 0.4.
            visible -= below + above;
        }
        bar->SetSize(content > 0 ? std::clamp(visible / content, 0.0f, 1.0f) : 1.0f);
        // A notification here would run the handler from Awake, which can move the content and
        // zero its velocity.
        bar->SetValueWithoutNotify(position[axis]);
    }
}

void CScrollRect::OnDisable()
{
    _dragging = false;
    _velocity = vec2(0);
}

REGISTER_COMPONENT(CScrollRect);

} // namespace Platform
