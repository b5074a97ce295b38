#pragma once

#include "platform/core/lifetime/Signal.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform
{

/// Why a window could not be had; the message is one clear line for the player.
class CDisplayError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The editing keys a text field needs; other keys reach the game as text or not at all.
enum class EWindowKey
{
    None,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Return,
};

/// A raw event of the window, before the input system turns it into touches and keys.
struct SWindowEvent
{
    enum class EKind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        /// The mouse's other (right) button, which is no finger.
        SecondaryDown,
        SecondaryUp,
        Wheel,
        Back,
        FocusLost,
        FocusGained,
        Resized,
        Quit,
        /// Typed text, UTF-8, while text input is on.
        TextInput,
        /// An editing key went down.
        Key,
    };
    EKind Kind;
    /// Drawable pixels from the top left, for pointer events (screenshot pixels).
    float X = 0;
    float Y = 0;
    /// For pointer moves: how far the mouse moved, in drawable pixels, also while the cursor is locked in place.
    float DeltaX = 0;
    float DeltaY = 0;
    float Wheel = 0;
    std::string Text;
    EWindowKey Key = EWindowKey::None;
};

struct SWindowSettings
{
    std::string Title = "Morvik";
    /// Without a display the window is an offscreen surface of this size.
    bool Headless = false;
    int Width = 540;
    int Height = 960;
    bool VSync = true;
};

/// The game's window and its OpenGL ES 3.0 context: portrait 9:16, sized to fit the desktop, resizable.
/// Headless, it is an offscreen surface with a real context, for the driver and tests.
class CWindow final : public CLifetimeOwner
{
public:
    explicit CWindow(const SWindowSettings& settings);
    ~CWindow();

    /// Collects the window's pending events and hands each to Events.
    void PumpEvents();
    /// Shows the drawn frame.
    void Present();

    /// The drawable size in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    bool IsHeadless() const { return _headless; }
    /// Whether showing a frame waits for the screen: asked for, and granted by the display.
    bool HasVSync() const { return _vsync; }
    /// Keeps the mouse inside the window while a button is held, as a finger stays on the screen.
    void CapturePointer(bool captured);
    /// Locks the cursor in place and hides it (moves still report their deltas), or frees and shows it.
    void SetCursorLocked(bool locked);
    /// Turns typed-text events on or off (on a phone this shows the keyboard).
    void SetTextInput(bool enabled);

    CSignal<const SWindowEvent&> Events;

private:
    struct SState;
    std::unique_ptr<SState> _state;
    bool _headless;
    bool _vsync = false;
};

} // namespace Platform
