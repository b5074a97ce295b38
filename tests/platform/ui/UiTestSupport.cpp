#include "UiTestSupport.h"

#include "platform/scene/Scene.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <filesystem>
#include <stdexcept>

using namespace Platform;

namespace UiTests
{

namespace
{

SApplicationSettings Headless(int width, int height)
{
    SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.Width = width;
    settings.Window.Height = height;
    return settings;
}

/// Registers the clear before the UI draws: it must come first in the draw phase.
struct SClearFirst
{
    SClearFirst(CFrameLoop& loop, const CLifetimeOwner& owner)
    {
        loop.AddPhaseWork(EFramePhase::Draw, owner,
                          []
                          {
                              glClearColor(0.05f, 0.07f, 0.09f, 1);
                              glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                          });
    }
};

} // namespace

vec4 SImage::At(int x, int y) const
{
    std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return vec4(Pixels[index], Pixels[index + 1], Pixels[index + 2], Pixels[index + 3]) / 255.0f;
}

std::string ShotFolder()
{
    const char* folder = std::getenv("MORVIK_SHOTS");
    std::string path = folder ? folder : (std::filesystem::temp_directory_path() / "morvik-ui-shots").string();
    std::filesystem::create_directories(path);
    return path;
}

std::string ContentFolder()
{
    // Tests run from the build's bin folder or from the repository; look upwards for content/.
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path())
    {
        if (std::filesystem::exists(folder / "content" / "layouts"))
        {
            return (folder / "content").string();
        }
        if (folder == folder.parent_path())
        {
            break;
        }
    }
    throw std::runtime_error("no content folder above " + std::filesystem::current_path().string());
}

CUiTestApp::CUiTestApp(int width, int height)
    : App(Headless(width, height)),
      Input(App.Loop(), &App.Window()),
      Ui((SClearFirst(App.Loop(), _clearOwner), App.Loop()), Input, &App.Window()),
      Scene(App.Scenes().Create("UiTest"))
{
    App.Scenes().MarkLoaded(Scene);
    App.Scenes().SetActiveScene(Scene);
    App.Loop().AddPhaseWork(EFramePhase::Draw, _owner,
                            [this]
                            {
                                if (!_capture)
                                {
                                    return;
                                }
                                _capture = false;
                                int width = App.Window().PixelWidth();
                                int height = App.Window().PixelHeight();
                                std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
                                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                                glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
                                _captured.Width = width;
                                _captured.Height = height;
                                _captured.Pixels.resize(flipped.size());
                                std::size_t row = static_cast<std::size_t>(width) * 4;
                                for (int y = 0; y < height; ++y)
                                {
                                    std::copy_n(flipped.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                                                _captured.Pixels.data() + static_cast<std::size_t>(y) * row);
                                }
                            });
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
    _capture = true;
    Frames(1);
    return _captured;
}

std::string CUiTestApp::Shot(const std::string& name)
{
    SImage image = Capture();
    std::string path = ShotFolder() + "/" + name + ".png";
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.Pixels.data(), image.Width, image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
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

void CUiTestApp::AddSprite(const std::string& name, const std::string& path, vec4 border, float pixelsPerUnit)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
    {
        throw std::runtime_error("cannot load " + path + ": " + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
    {
        std::copy_n(static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                    pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4);
    }
    Ui.Sprites().Add(name, rgba->w, rgba->h, pixels, border, pixelsPerUnit);
    SDL_FreeSurface(rgba);
}

} // namespace UiTests
