/*
 * Drives the UI in tests two ways. One steps a whole application on a headless window and can read
 * its picture back; the other wires scheduler, input, UI and scene together by hand, with no
 * application around them. In both, pointer calls become window events fed to the input system.
 * The application handles them in the frame stepped right after, while the bench processes them at
 * once and advances only when its frame is called.
 */
#include "UiTestSupport.h"

#include "platform/render/resources/Image.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/events/UiEventSystem.h"
#include "support/ContentFolder.h"
#include "support/HeadlessWindow.h"
#include "support/Shots.h"

#include <filesystem>
#include <stdexcept>

using namespace Platform;

namespace UiTests
{

vec4 SImage::At(int x, int y) const
{
    // Four bytes per pixel, rows packed without gaps: in a picture 540 wide, (2, 1) starts at byte
    // (540 + 2) * 4 = 2168. The caller keeps x and y inside the picture.
    std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return vec4(Pixels[index], Pixels[index + 1], Pixels[index + 2], Pixels[index + 3]) / 255.0f;
}

using TestSupport::ContentFolder;

// The references bind into App, so App has to stay declared before them.
CUiTestApp::CUiTestApp(int width, int height)
    : App(TestSupport::HeadlessWindow(width, height)), Input(App.Input()), Ui(App.Ui()), Scene(App.Scenes().Create("UiTest"))
{
    App.Scenes().MarkLoaded(Scene);
    App.Scenes().SetActiveScene(Scene);
    // No test reads the picture of a frame it steps: Capture and Shot draw a frame of their own first. So the frames
    // run every step of their drawing but the rasterising.
    App.Renderer().SetRasterising(false);
}

CUiTestApp::~CUiTestApp()
{
    App.Scenes().Unload(Scene);
}

void CUiTestApp::Frames(int count)
{
    for (int i = 0; i < count; ++i)
    {
        App.Step(1.0f / 60.0f);
    }
}

SImage CUiTestApp::Capture()
{
    Frames(1);
    App.Renderer().DrawFrame();
    CImage screen = App.Renderer().ReadScreen();
    SImage image;
    image.Width = screen.Width();
    image.Height = screen.Height();
    auto bytes = CTexture::AsBytes(screen);
    image.Pixels.assign(bytes.begin(), bytes.end());
    return image;
}

std::string CUiTestApp::Shot(const std::string& name)
{
    Frames(1);
    App.Renderer().DrawFrame();
    std::string path = TestSupport::ShotFile(name).string();
    App.Renderer().SaveScreenshot(path);
    return path;
}

void CUiTestApp::Press(float x, float y)
{
    Input.Feed({SWindowEvent::EKind::PointerDown, x, y});
    Frames(1);
}

void CUiTestApp::Move(float x, float y)
{
    Input.Feed({SWindowEvent::EKind::PointerMove, x, y});
    Frames(1);
}

void CUiTestApp::Release(float x, float y)
{
    Input.Feed({SWindowEvent::EKind::PointerUp, x, y});
    Frames(1);
}

// Both events are fed before a single frame, whereas Press followed by Release spends two.
void CUiTestApp::Tap(float x, float y)
{
    Input.Feed({SWindowEvent::EKind::PointerDown, x, y});
    Input.Feed({SWindowEvent::EKind::PointerUp, x, y});
    Frames(1);
}

void CUiTestApp::Wheel(float notches)
{
    SWindowEvent event{SWindowEvent::EKind::Wheel};
    event.Wheel = notches;
    Input.Feed(event);
    Frames(1);
}

CUiBench::CUiBench(vec2 screen)
{
    Ui.Events().Listen(Input);
    Ui.SetScreen(screen);
    Input.SetScreenSize(screen);
}

CObject& CUiBench::MakeCanvas(const std::string& name, int sortOrder)
{
    CObject& root = Scene.CreateObject(name);
    CRectTransform::Of(root);
    root.AddComponent<CCanvas>().SetSortOrder(sortOrder);
    root.AddComponent<CCanvasScaler>();
    // Sized here already, so boxes and text can be laid out and measured before any frame runs.
    root.GetComponent<CCanvas>()->UpdateFromScreen();
    return root;
}

CObject& CUiBench::MakeBox(CObject& parent, const std::string& name, vec2 min, vec2 size)
{
    CObject& box = parent.CreateChild(name);
    auto& rect = CRectTransform::Of(box);
    // With anchors and pivot at zero, the size delta is the full size and the position the
    // lower-left corner: min (10, 20) with size (100, 50) reaches (110, 70).
    rect.SetAnchors(vec2(0), vec2(0));
    rect.SetPivot(vec2(0));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(min);
    return box;
}

void CUiBench::Frame()
{
    Scheduler.BeginFrame(1.0f / 60.0f);
    Input.Process();
    Scene.RunStarts();
    Scene.RunUpdates();
    Scheduler.RunPhase(EWaitPhase::Update);
    Scene.RunLateUpdates();
    // Canvases come after every update phase, so they see what scripts changed in this frame.
    Ui.UpdateCanvases();
    Scheduler.RunPhase(EWaitPhase::EndOfFrame);
    Scene.FlushDestroyed();
}

void CUiBench::Feed(SWindowEvent::EKind kind, vec2 screen)
{
    // The window's pixels count from the top.
    Input.Feed({kind, screen.x, Input.ScreenSize().y - screen.y});
    Input.Process();
}

void CUiBench::Press(vec2 screen)
{
    Feed(SWindowEvent::EKind::PointerDown, screen);
}

void CUiBench::Move(vec2 screen)
{
    Feed(SWindowEvent::EKind::PointerMove, screen);
}

void CUiBench::Release(vec2 screen)
{
    Feed(SWindowEvent::EKind::PointerUp, screen);
}

void CUiBench::Tap(vec2 screen)
{
    Press(screen);
    Release(screen);
}

} // namespace UiTests
