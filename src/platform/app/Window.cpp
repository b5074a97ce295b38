/*
 * Wraps one SDL window and its OpenGL ES context, and turns SDL's event queue into the engine's
 * own window events. The constructor either leaves both usable or undoes what it set up and throws
 * CDisplayError with a message. After that, PumpEvents drains the queue, converting mouse points
 * to drawable pixels, and raises Events synchronously for each event it keeps; Present swaps the
 * buffers. Headless mode takes the same path on SDL's offscreen driver, without portrait fitting,
 * vsync or cursor locking.
 */
#include "platform/app/Window.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace Platform
{

// Defined here so that the header needs no SDL types; the handles start null and are filled in by
// the constructor.
struct CWindow::SState
{
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
};

namespace
{

/// The largest 9:16 size that fits the usable desktop.
void FitPortrait(int& width, int& height)
{
    SDL_Rect usable{};
    // If the query fails, the caller's width and height stay as they were. The height takes nine
    // tenths of the usable area: 1920x1080 gives 972, and a width of 546 after integer division.
    // On a 500 wide desktop 546 does not fit, so the width leads instead: 450, then a height of
    // 800.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    {
        height = usable.h * 9 / 10;
        width = height * 9 / 16;
        if (width > usable.w)
        {
            width = usable.w * 9 / 10;
            height = width * 16 / 9;
        }
    }
}

// Keys outside this list map to None, which makes PumpEvents drop the key press.
EWindowKey EditingKey(SDL_Keycode key)
{
    switch (key)
    {
    case SDLK_BACKSPACE:
        return EWindowKey::Backspace;
    case SDLK_DELETE:
        return EWindowKey::Delete;
    case SDLK_LEFT:
        return EWindowKey::Left;
    case SDLK_RIGHT:
        return EWindowKey::Right;
    case SDLK_HOME:
        return EWindowKey::Home;
    case SDLK_END:
        return EWindowKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EWindowKey::Return;
    default:
        return EWindowKey::None;
    }
}

} // namespace

CWindow::CWindow(const SWindowSettings& settings) : _state(std::make_unique<SState>()), _headless(settings.Headless)
{
    // The driver has to be chosen before SDL_Init, which reads the variable; the last argument
    // replaces a value already set.
    if (_headless)
    {
        // A real GLES context with no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw CDisplayError(std::string("No usable display: ") + SDL_GetError());
    }
    if (const std::string driver = SDL_GetCurrentVideoDriver(); !_headless && (driver == "offscreen" || driver == "dummy"))
    {
        // With no display to reach, the video layer falls back to drawing nowhere; a game that plays unseen
        // would look to the player as if it never started.
        SDL_Quit();
        throw CDisplayError("No usable display: set DISPLAY or WAYLAND_DISPLAY to a running desktop session");
    }
    // These attributes shape the context only if they are set before the window and context are
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    int width = settings.Width;
    int height = settings.Height;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!_headless)
    {
        FitPortrait(width, height);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    _state->Window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_state->Window)
    {
        // The message is copied before the cleanup calls, which may change or clear SDL's error.
        // Cleanup is by hand because a constructor that throws never runs the destructor.
        std::string error = SDL_GetError();
        SDL_Quit();
        throw CDisplayError("Cannot open a window: " + error);
    }
    _state->Context = SDL_GL_CreateContext(_state->Window);
    if (!_state->Context)
    {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_state->Window);
        SDL_Quit();
        throw CDisplayError("No OpenGL ES 3.0 support: " + error);
    }
    // Some displays refuse to wait for the screen; the frame loop then keeps its own pace.
    _vsync = settings.VSync && !_headless && SDL_GL_SetSwapInterval(1) == 0;
    // Reached when vsync was not asked for, when headless, or when the display refused it;
    // interval 0 then makes a swap return without waiting for the screen.
    if (!_vsync)
    {
        SDL_GL_SetSwapInterval(0);
    }
    // Typed text flows only while a text field is being edited.
    SDL_StopTextInput();
    LogInfo("window {}x{} ({})", PixelWidth(), PixelHeight(), _headless ? "offscreen" : "on screen");
}

CWindow::~CWindow()
{
    // The lifetime ends while the window and context still exist. Then the context goes before its
    // window, and SDL itself last.
    Lifetime().End();
    if (_state->Context)
    {
        SDL_GL_DeleteContext(_state->Context);
    }
    if (_state->Window)
    {
        SDL_DestroyWindow(_state->Window);
    }
    SDL_Quit();
}

void CWindow::PumpEvents()
{
    // The mouse reports window points; on a high-density display the drawable has more pixels than that.
    struct
    {
        float x = 1;
        float y = 1;
    } pixelsPerPoint;
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(_state->Window, &pointsWide, &pointsHigh);
    // A window 540 points wide with 1080 drawable pixels gives a scale of 2, so a click at x 100
    // is reported at 200. A zero size keeps the scale at 1 and avoids dividing by zero.
    if (pointsWide > 0 && pointsHigh > 0)
    {
        pixelsPerPoint.x = static_cast<float>(PixelWidth()) / static_cast<float>(pointsWide);
        pixelsPerPoint.y = static_cast<float>(PixelHeight()) / static_cast<float>(pointsHigh);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        // The initial kind is only a placeholder: each case that breaks out of the switch sets its
        // own. A case that uses continue goes to the next SDL event and raises nothing.
        SWindowEvent out{SWindowEvent::EKind::Quit};
        switch (event.type)
        {
        case SDL_QUIT:
            out.Kind = SWindowEvent::EKind::Quit;
            break;
        case SDL_APP_LOWMEMORY:
            // A phone's warning; the engine's cleanup decides what goes.
            CDevice::NotifyLowMemory();
            continue;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The right button reports only down and up; X and Y stay 0 for it. Buttons other than
            // left and right are dropped.
            if (event.button.button == SDL_BUTTON_RIGHT)
            {
                out.Kind = event.type == SDL_MOUSEBUTTONDOWN ? SWindowEvent::EKind::SecondaryDown : SWindowEvent::EKind::SecondaryUp;
                break;
            }
            if (event.button.button != SDL_BUTTON_LEFT)
            {
                continue;
            }
            out.Kind = event.type == SDL_MOUSEBUTTONDOWN ? SWindowEvent::EKind::PointerDown : SWindowEvent::EKind::PointerUp;
            out.X = static_cast<float>(event.button.x) * pixelsPerPoint.x;
            out.Y = static_cast<float>(event.button.y) * pixelsPerPoint.y;
            break;
        case SDL_MOUSEMOTION:
            out.Kind = SWindowEvent::EKind::PointerMove;
            out.X = static_cast<float>(event.motion.x) * pixelsPerPoint.x;
            out.Y = static_cast<float>(event.motion.y) * pixelsPerPoint.y;
            // Relative motion is scaled like the position, so deltas and coordinates share one
            // unit.
            out.DeltaX = static_cast<float>(event.motion.xrel) * pixelsPerPoint.x;
            out.DeltaY = static_cast<float>(event.motion.yrel) * pixelsPerPoint.y;
            break;
        case SDL_MOUSEWHEEL:
            out.Kind = SWindowEvent::EKind::Wheel;
            out.Wheel = event.wheel.preciseY;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE)
            {
                // Holding Escape gives a single Back. The editing keys below let repeats through,
                // so a held Backspace keeps sending Key events.
                if (event.key.repeat)
                {
                    continue;
                }
                out.Kind = SWindowEvent::EKind::Back;
                break;
            }
            out.Key = EditingKey(event.key.keysym.sym);
            if (out.Key == EWindowKey::None)
            {
                continue;
            }
            out.Kind = SWindowEvent::EKind::Key;
            break;
        case SDL_TEXTINPUT:
            out.Kind = SWindowEvent::EKind::TextInput;
            out.Text = event.text.text;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                out.Kind = SWindowEvent::EKind::FocusLost;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                out.Kind = SWindowEvent::EKind::FocusGained;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                out.Kind = SWindowEvent::EKind::Resized;
                break;
            // This continue also applies to the polling loop, so other window changes raise
            // nothing.
            default:
                continue;
            }
            break;
        default:
            continue;
        }
        Events(out);
    }
}

void CWindow::Present()
{
    SDL_GL_SwapWindow(_state->Window);
}

int CWindow::PixelWidth() const
{
    int width = 0;
    int height = 0;
    // Asked of SDL on each call, so the size is current after a resize or a move to a display of
    // another density.
    SDL_GL_GetDrawableSize(_state->Window, &width, &height);
    return width;
}

int CWindow::PixelHeight() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_state->Window, &width, &height);
    return height;
}

void CWindow::CapturePointer(bool captured)
{
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void CWindow::SetCursorLocked(bool locked)
{
    if (!_headless)
    {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    }
}

void CWindow::SetTextInput(bool enabled)
{
    if (enabled)
    {
        SDL_StartTextInput();
    }
    else
    {
        SDL_StopTextInput();
    }
}

} // namespace Platform
