/*
 * Queues window events as they arrive and turns them into pointer, zoom, back, text and key
 * signals when the frame's input phase runs. Feed only stores an event. Process clears the
 * per-frame sums, takes the whole queue and passes each event to Handle, which updates the held
 * state and raises the signals. Pointer steps all leave through EmitPointer, which also keeps the
 * last position, from which the next delta is measured.
 */
#include "platform/input/InputSystem.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"

namespace Platform
{

CInputSystem::CInputSystem() = default;

CInputSystem::CInputSystem(CFrameLoop& loop, CWindow* window) : _window(window)
{
    if (_window)
    {
        _screenSize = vec2(static_cast<float>(_window->PixelWidth()), static_cast<float>(_window->PixelHeight()));
        _window->Events.Connect(*this, [this](const SWindowEvent& event) { Feed(event); });
    }
    loop.AddPhaseWork(EFramePhase::Input, *this, [this] { Process(); });
}

CInputSystem::~CInputSystem()
{
    // Members are destroyed before the base class, so the lifetime both callbacks were registered
    // with is ended here, while the queue they use still exists.
    Lifetime().End();
    if (_window && _pointerDown)
    {
        _window->CapturePointer(false);
    }
}

void CInputSystem::Feed(const SWindowEvent& event)
{
    switch (event.Kind)
    {
    case SWindowEvent::EKind::PointerDown:
    case SWindowEvent::EKind::PointerMove:
    case SWindowEvent::EKind::PointerUp:
    case SWindowEvent::EKind::SecondaryDown:
    case SWindowEvent::EKind::SecondaryUp:
    case SWindowEvent::EKind::Wheel:
    case SWindowEvent::EKind::Back:
    case SWindowEvent::EKind::TextInput:
    case SWindowEvent::EKind::Key:
    case SWindowEvent::EKind::FocusLost:
        _queue.push_back(event);
        break;
    default:
        break;
    }
}

void CInputSystem::Process()
{
    _zoomDelta = 0;
    _mouseAxis = vec2(0);
    _scrollAxis = 0;
    if (_window)
    {
        // Refreshed before any event is handled, because WindowToScreen flips y using this height.
        _screenSize = vec2(static_cast<float>(_window->PixelWidth()), static_cast<float>(_window->PixelHeight()));
    }
    // Handlers may feed more (a tool replaying input); those wait for the next frame.
    std::deque<SWindowEvent> pending;
    pending.swap(_queue);
    for (const auto& event : pending)
    {
        Handle(event);
    }
}

void CInputSystem::SetCursorLocked(bool locked)
{
    if (_window)
    {
        _window->SetCursorLocked(locked);
    }
}

void CInputSystem::Handle(const SWindowEvent& event)
{
    vec2 position = WindowToScreen(vec2(event.X, event.Y));
    switch (event.Kind)
    {
    case SWindowEvent::EKind::PointerDown:
        if (_pointerDown)
        {
            // A second press without a release: the first touch ended where it was.
            EmitPointer(EPointerPhase::Up, _pointerPosition);
        }
        _pointerDown = true;
        if (_window)
        {
            _window->CapturePointer(true);
        }
        EmitPointer(EPointerPhase::Down, position);
        break;
    case SWindowEvent::EKind::PointerMove:
        // Window y grows downwards, so it is negated: a move of 10 pixels right and 5 down adds
        // (1, -0.5).
        _mouseAxis += vec2(event.DeltaX, -event.DeltaY) * AxisPerPixel;
        if (_pointerDown)
        {
            if (position != _pointerPosition)
            {
                EmitPointer(EPointerPhase::Move, position);
            }
        }
        else
        {
            // A mouse moving with no button held is no finger on the glass: it only aims the wheel.
            _pointerPosition = position;
        }
        break;
    case SWindowEvent::EKind::PointerUp:
        // A release with no open press, such as one that follows a FocusLost cancel, is dropped.
        if (!_pointerDown)
        {
            break;
        }
        // The last stretch goes out as a Move, so the Up after it has a zero delta.
        if (position != _pointerPosition)
        {
            EmitPointer(EPointerPhase::Move, position);
        }
        // Cleared before the signal, so a handler that asks IsPointerDown during Up gets false.
        _pointerDown = false;
        if (_window)
        {
            _window->CapturePointer(false);
        }
        EmitPointer(EPointerPhase::Up, position);
        break;
    case SWindowEvent::EKind::FocusLost:
        _secondaryHeld = false;
        if (_pointerDown)
        {
            _pointerDown = false;
            if (_window)
            {
                _window->CapturePointer(false);
            }
            EmitPointer(EPointerPhase::Cancel, _pointerPosition);
        }
        break;
    case SWindowEvent::EKind::SecondaryDown:
    case SWindowEvent::EKind::SecondaryUp:
        _secondaryHeld = event.Kind == SWindowEvent::EKind::SecondaryDown;
        break;
    case SWindowEvent::EKind::Wheel:
        _scrollAxis += event.Wheel * AxisPerNotch;
        _zoomDelta += event.Wheel;
        Zoom(event.Wheel);
        break;
    case SWindowEvent::EKind::Back:
        Back();
        break;
    case SWindowEvent::EKind::TextInput:
        // Tested when the event is handled, not when it is fed: a handler that switches text input
        // on lets through text later in the same batch.
        if (_textInput)
        {
            Text(event.Text);
        }
        break;
    case SWindowEvent::EKind::Key:
        if (_textInput)
        {
            Key(event.Key);
        }
        break;
    default:
        break;
    }
}

void CInputSystem::EmitPointer(EPointerPhase phase, vec2 position)
{
    SPointerInput input;
    input.Phase = phase;
    input.PointerId = 0;
    input.Position = position;
    // A press starts a new touch, so the distance from the old position is not movement. Otherwise
    // going from (100, 200) to (110, 195) gives (10, -5).
    input.Delta = phase == EPointerPhase::Down ? vec2(0) : position - _pointerPosition;
    input.Time = CScheduler::HasCurrent() ? CScheduler::Current().UnscaledTime() : 0.0;
    // Stored after the delta is taken and before the signal, so handlers reading PointerPosition
    // see this step.
    _pointerPosition = position;
    Pointer(input);
}

void CInputSystem::SetTextInputActive(bool active)
{
    // Repeated calls stop here, so the window hears only of changes.
    if (_textInput == active)
    {
        return;
    }
    _textInput = active;
    if (_window)
    {
        _window->SetTextInput(active);
    }
}

} // namespace Platform
