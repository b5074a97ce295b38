#pragma once

#include "platform/app/Application.h"
#include "platform/content/Template.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "support/ContentFolder.h"

#include <string>
#include <vector>

namespace UiTests
{

/// Pixels read back from the frame: RGBA, top row first.
struct SImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Platform::vec4 At(int x, int y) const;
};

/// An offscreen window with the UI hooked into its frame, a scene to build in, and input by the same path the
/// driver uses.
class CUiTestApp
{
public:
    explicit CUiTestApp(int width = 540, int height = 960);
    ~CUiTestApp();

    Platform::CApplication App;
    Platform::CInputSystem& Input;
    Platform::CUiSystem& Ui;
    Platform::CScene& Scene;

    void Frames(int count = 1);
    /// Draws a frame and reads it back.
    SImage Capture();
    /// Draws a frame and writes it as a PNG under the shots folder; returns the path.
    std::string Shot(const std::string& name);

    /// Input in window pixels from the top left, as the driver sends it.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    void Tap(float x, float y);
    void Wheel(float notches);

    int DrawCalls() const { return Ui.DrawStats().DrawCalls; }
};

/// The UI without a window: a scheduler, input, the UI system and a scene, stepped by hand.
/// The screen is in pixels; by default the reference resolution, so canvas units equal pixels.
class CUiBench
{
public:
    explicit CUiBench(Platform::vec2 screen = {1080, 1920});

    Platform::CScheduler Scheduler;
    Platform::CInputSystem Input;
    Platform::CUiSystem Ui;
    Platform::CScene Scene{"Bench"};

    /// A root canvas with a scaler, its rectangle the whole screen.
    Platform::CObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0);
    /// A child with a rect transform placed by its lower-left corner and size, in its parent's units.
    Platform::CObject& MakeBox(Platform::CObject& parent, const std::string& name, Platform::vec2 min, Platform::vec2 size);
    void Frame();
    /// Input in screen pixels from the bottom left, handed out at once.
    void Press(Platform::vec2 screen);
    void Move(Platform::vec2 screen);
    void Release(Platform::vec2 screen);
    void Tap(Platform::vec2 screen);

private:
    void Feed(Platform::SWindowEvent::EKind kind, Platform::vec2 screen);
};

using TestSupport::ContentFolder;

} // namespace UiTests
