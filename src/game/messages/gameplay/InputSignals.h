#pragma once

#include "platform/math/Math.h"
#include "engine/events/EventBusSignal.h"

namespace Morvik
{

// The touch surface's and the back key's signals. They are plain signals, not input-marked ones, so that
// an input filter (such as the one held while an ad plays) lets them through.

/// The first finger went down on the touch surface.
struct CTouchInputStartSignal final : OrvaneEngine::IEventBusSignal
{
    CTouchInputStartSignal() = default;
    explicit CTouchInputStartSignal(Platform::vec2 touchPosition) : TouchPosition(touchPosition) {}

    /// Screen pixels.
    Platform::vec2 TouchPosition{0.0f};
};

/// The last finger went up.
struct CTouchInputEndSignal final : OrvaneEngine::IEventBusSignal
{
    CTouchInputEndSignal() = default;
    explicit CTouchInputEndSignal(bool isShootSuppressed) : IsShootSuppressed(isShootSuppressed) {}

    /// The release must not fire a shot.
    bool IsShootSuppressed = false;
};

struct CDragUpdateSignal final : OrvaneEngine::IEventBusSignal
{
    CDragUpdateSignal(Platform::vec2 movementDelta, Platform::vec2 lastPosition) : MovementDelta(movementDelta), LastPosition(lastPosition)
    {
    }

    /// Pixels of a screen 1080 pixels wide.
    Platform::vec2 MovementDelta;
    /// The smoothed position in screen pixels.
    Platform::vec2 LastPosition;
};

/// A second finger went down.
struct CPinchStartSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CPinchUpdateSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPinchUpdateSignal(float delta) : Delta(delta) {}

    /// Change of the distance between the two fingers in screen pixels since the previous update; positive when spreading.
    float Delta;
};

/// One of two fingers went up.
struct CPinchEndSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The mouse wheel turned over the touch surface in a mission. A wheel is no second finger, so there it is no pinch:
/// it steps the scope's magnification as the HUD's zoom button does.
struct CScopeZoomWheelSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CScopeZoomWheelSignal(float notches) : Notches(notches) {}

    /// Positive when turned away from the player (zooming in).
    float Notches;
};

/// An edge-scroll zone of the UI is held and turns the view.
struct CEdgeScrollSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CEdgeScrollSignal(Platform::vec2 movementDelta) : MovementDelta(movementDelta) {}

    Platform::vec2 MovementDelta;
};

/// A finger is over the HUD's unzoom button, or left it.
struct CUnzoomButtonHoverSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUnzoomButtonHoverSignal(bool isHovered) : IsHovered(isHovered) {}

    bool IsHovered;
};

/// A finger is over the HUD's scope-zoom button, or left it.
struct CScopeZoomButtonHoverSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CScopeZoomButtonHoverSignal(bool isHovered) : IsHovered(isHovered) {}

    bool IsHovered;
};

/// Leave the zoom: the unzoom button was clicked, or released over.
struct CUnzoomRequestSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The back key went down and is not blocked.
struct CEscapePressedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The back key went down while blocked.
struct CBlockedEscapePressedSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
