#pragma once

#include "platform/app/Window.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"

#include <deque>
#include <string>

namespace Platform
{

class CFrameLoop;

/// What a finger did.
enum class EPointerPhase
{
    Down,
    Move,
    Up,
    /// The touch ended without a release of its own (the window lost focus, the pointer was lost).
    Cancel,
};
ENUM_NAMES(EPointerPhase, Down, Move, Up, Cancel)

/// One step of a touch, in screen pixels: origin bottom left, y up.
struct SPointerInput
{
    EPointerPhase Phase = EPointerPhase::Down;
    int PointerId = 0;
    vec2 Position{0};
    /// Movement since the touch's previous step.
    vec2 Delta{0};
    /// Unscaled seconds since start, from the frame's clock.
    double Time = 0;
};

/// Turns the window's raw events into touches, a pinch, back presses and typed text.
/// The mouse is a finger (captured while held); the wheel is a pinch; Escape is back. Everything, the window's
/// events and injected ones alike, enters through Feed and is handed out in the frame's input phase, in order.
class CInputSystem final : public CLifetimeOwner
{
public:
    /// Listens to the window's events when one is given; the input phase of the loop hands them out.
    CInputSystem(CFrameLoop& loop, CWindow* window);
    /// For tests and tools without a loop or window: call Process yourself.
    CInputSystem();
    ~CInputSystem();

    /// The one way in: the window's events and the driver's injected ones alike.
    void Feed(const SWindowEvent& event);
    /// Hands out what was fed since the last call, in order (the input phase calls it).
    void Process();

    /// The screen in pixels; taken from the window each frame when there is one.
    vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(vec2 pixels) { _screenSize = pixels; }
    /// Window pixels from the top left to screen pixels from the bottom left.
    vec2 WindowToScreen(vec2 windowPixels) const { return {windowPixels.x, _screenSize.y - windowPixels.y}; }

    bool IsPointerDown() const { return _pointerDown; }
    /// Where the finger is, or where the mouse last was, in screen pixels.
    vec2 PointerPosition() const { return _pointerPosition; }
    /// The pinch of this frame so far: positive spreads (zooms in).
    float ZoomDelta() const { return _zoomDelta; }

    /// The desktop's mouse axes of this frame so far, as desktop tools read them: a tenth per pixel moved (y up),
    /// and a tenth per notch of the wheel.
    vec2 MouseAxis() const { return _mouseAxis; }
    float ScrollAxis() const { return _scrollAxis; }
    static constexpr float AxisPerPixel = 0.1f;
    static constexpr float AxisPerNotch = 0.1f;
    /// Whether the mouse's other (right) button is held.
    bool IsSecondaryButtonHeld() const { return _secondaryHeld; }
    /// Locks and hides the cursor, for tools that turn the view with the mouse; nothing without a window.
    void SetCursorLocked(bool locked);

    /// Asks for typed text (a text field is being edited).
    void SetTextInputActive(bool active);
    bool IsTextInputActive() const { return _textInput; }

    CSignal<const SPointerInput&> Pointer;
    /// A pinch step; the wheel's notches on a desktop.
    CSignal<float> Zoom;
    CSignal<> Back;
    CSignal<const std::string&> Text;
    CSignal<EWindowKey> Key;

private:
    void Handle(const SWindowEvent& event);
    void EmitPointer(EPointerPhase phase, vec2 position);

    CWindow* _window = nullptr;
    std::deque<SWindowEvent> _queue;
    vec2 _screenSize{1080, 1920};
    vec2 _pointerPosition{0};
    float _zoomDelta = 0;
    vec2 _mouseAxis{0};
    float _scrollAxis = 0;
    bool _secondaryHeld = false;
    bool _pointerDown = false;
    bool _textInput = false;
};

} // namespace Platform
