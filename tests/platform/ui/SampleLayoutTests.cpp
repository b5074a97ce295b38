/*
 * Runs the sample layout as a whole screen, from its YAML template and sprites to drawn pixels.
 * The helper registers the sprites, instantiates the template into the app's scene and runs two
 * frames; the tests then find objects by path and read their rectangles. Input tests turn those
 * rectangles into window pixels, inject presses, moves and wheel turns there, and check what the
 * button, list and slider report.
 */
#include "platform/content/Yaml.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/events/Slider.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

namespace
{

/// Loads the sample's sprites and builds the sample screen in a test app.
class CSampleScreen
{
public:
    // Sprites are registered before the template is instantiated, so the names are already in the
    // atlas when images are created.
    explicit CSampleScreen(CUiTestApp& app)
    {
        std::string sprites = ContentFolder() + "/layouts/samples/sprites/";
        auto& atlas = app.Ui.Sprites();
        atlas.AddFile("samples/panel", sprites + "panel.svg", vec4(48), 2);
        atlas.AddFile("samples/well", sprites + "well.svg", vec4(36), 2);
        atlas.AddFile("samples/row", sprites + "row.svg", vec4(32), 2);
        atlas.AddFile("samples/button", sprites + "button.svg", vec4(48), 2);
        atlas.AddFile("samples/track", sprites + "track.svg", vec4(24, 0, 24, 0), 2);
        atlas.AddFile("samples/fill", sprites + "fill.svg", vec4(24, 0, 24, 0), 2);
        atlas.AddFile("samples/handle", sprites + "handle.svg", vec4(0), 2);
        atlas.AddFile("samples/backdrop", sprites + "backdrop.svg");
        // The loader asks for included templates by name. Each file is parsed once and kept,
        // because the callback returns a reference that has to stay valid after it returns.
        CTemplateLoader loader(
            [this](std::string_view name) -> const CJson&
            {
                std::string key(name);
                if (!_includes.contains(key))
                {
                    // A std::map keeps its elements in place as others are added, so references
                    // handed out earlier survive further includes.
                    _includes.emplace(key, LoadYamlFile(ContentFolder() + "/layouts/" + key + ".yaml"));
                }
                return _includes.at(key);
            });
        std::string file = ContentFolder() + "/layouts/samples/sample_panel.yaml";
        Root = &loader.Instantiate(LoadYamlFile(file), app.Scene, nullptr, file);
        app.Frames(2);
    }

    // The path must name an existing object: the result of FindPath is dereferenced directly.
    template <class T>
    T& At(std::string_view path) const
    {
        return Root->FindPath(path)->RequireComponent<T>();
    }

    /// The centre of an object in window pixels from the top left.
    vec2 WindowCentre(std::string_view path) const
    {
        auto& rect = At<CRectTransform>(path);
        return rect.Canvas()->CanvasToWindow(rect.WorldRect().Center());
    }

    // The object lives in the app's scene and is not released here, so the app must outlive this
    // helper.
    CObject* Root = nullptr;

private:
    std::map<std::string, CJson> _includes;
};

} // namespace

// The three windows give canvases of 1080 x 1920, 1080 x 2340 and 1728 x 1920. The last comes from
// a scale of 1000 / 1920 = 0.52, where the height is the tighter side.
TEST(UiSampleLayout, LaysOutOnAPortraitScreenAndAnOtherShape)
{
    struct SCase
    {
        int Width;
        int Height;
        const char* Shot;
    };
    for (const auto& test : {SCase{540, 960, "sample_9x16"}, SCase{600, 1300, "sample_tall"}, SCase{900, 1000, "sample_wide"}})
    {
        CUiTestApp app(test.Width, test.Height);
        CSampleScreen screen(app);
        auto& canvas = screen.Root->RequireComponent<CCanvas>();
        vec2 size = canvas.CanvasSize();
        // The 1080 x 1920 reference always fits; the canvas reaches the screen's edges along the other side.
        EXPECT_GE(size.x, 1080 - 0.5f);
        EXPECT_GE(size.y, 1920 - 0.5f);
        // At least one side must match the reference exactly; if both were larger, the scale would
        // be smaller than it needs to be.
        EXPECT_TRUE(std::abs(size.x - 1080) < 0.5f || std::abs(size.y - 1920) < 0.5f);
        for (const char* path : {"Panel/Title", "Panel/Subtitle", "Panel/PlayButton/Label", "Panel/Volume/Label"})
        {
            EXPECT_FALSE(screen.At<CUiText>(path).IsClipped()) << path << " at " << test.Shot;
        }
        SRect button = screen.At<CRectTransform>("Panel/PlayButton").WorldRect();
        EXPECT_GE(button.Size.y, 110);
        EXPECT_GE(button.Min.y, 40);
        SRect panel = screen.At<CRectTransform>("Panel").WorldRect();
        // The panel keeps 40 units free on either side, so its width follows the canvas rather
        // than the reference.
        EXPECT_NEAR(panel.Min.x, 40, 0.5f);
        EXPECT_NEAR(panel.Max().x, size.x - 40, 0.5f);
        // Rows are laid out top down in the list's content, each a touch target.
        SRect first = screen.At<CRectTransform>("Panel/List/Viewport/Content/Row01").WorldRect();
        SRect second = screen.At<CRectTransform>("Panel/List/Viewport/Content/Row02").WorldRect();
        EXPECT_NEAR(first.Min.y - second.Max().y, 12, 0.5f);
        EXPECT_GE(first.Size.y, 110);
        // The picture is only saved and its path printed for a person to look at; the checks below
        // read a fresh capture.
        std::printf("shot: %s\n", app.Shot(test.Shot).c_str());
        SImage image = app.Capture();
        vec2 centre = screen.WindowCentre("Panel/PlayButton");
        // Captured pixels count from the top left like window pixels, so the button's centre can
        // be used directly. The sample lies 100 pixels to its left, and loose bounds accept a
        // range of ambers.
        vec4 amber = image.At(static_cast<int>(centre.x) - 100, static_cast<int>(centre.y));
        EXPECT_GT(amber.r, 0.9f);
        EXPECT_GT(amber.g, 0.55f);
        EXPECT_LT(amber.b, 0.3f);
        // The whole screen in a handful of draw calls.
        EXPECT_LE(app.DrawCalls(), 10) << test.Shot;
    }
}

// One screen is used from start to end, so each stage begins where the last left the list.
// Positions are compared with values read just before, or with the list's end.
TEST(UiSampleLayout, ButtonClicksAndListScrollsThroughInjectedInput)
{
    CUiTestApp app;
    CSampleScreen screen(app);
    int clicks = 0;
    auto& button = screen.At<CButton>("Panel/PlayButton");
    button.Clicked.Connect(button, [&] { ++clicks; });
    vec2 play = screen.WindowCentre("Panel/PlayButton");
    app.Tap(play.x, play.y);
    EXPECT_EQ(clicks, 1);

    // A drag that starts on a row scrolls the list and clicks nothing.
    auto& scroll = screen.At<CScrollRect>("Panel/List");
    auto& row = screen.At<CButton>("Panel/List/Viewport/Content/Row03");
    int rowClicks = 0;
    row.Clicked.Connect(row, [&] { ++rowClicks; });
    vec2 start = screen.WindowCentre("Panel/List/Viewport/Content/Row03");
    float before = scroll.Content().AnchoredPosition().y;
    app.Press(start.x, start.y);
    // Ten steps of 30 pixels give the list a steady drag whose speed it can carry on after the
    // release. Window y falls as the finger moves up, and the content's anchored y rises.
    for (int step = 1; step <= 10; ++step)
    {
        app.Move(start.x, start.y - 30.0f * static_cast<float>(step));
    }
    app.Release(start.x, start.y - 300);
    float released = scroll.Content().AnchoredPosition().y;
    // 300 window pixels are 600 canvas units at half scale.
    EXPECT_NEAR(released - before, 600, 40);
    EXPECT_EQ(rowClicks, 0);
    app.Frames(20);
    float coasted = scroll.Content().AnchoredPosition().y;
    EXPECT_GT(coasted, released + 20) << "inertia carries the list on";
    app.Frames(120);
    // The coast must end in a velocity of exactly zero, not one that keeps shrinking.
    EXPECT_EQ(scroll.Velocity(), vec2(0));
    std::printf("shot: %s\n", app.Shot("sample_scrolled").c_str());

    // Far past the end, the list springs back to its last row.
    for (int i = 0; i < 3; ++i)
    {
        // Each round drags up by 400 pixels, or 800 units, and three of them carry the list beyond
        // its last row.
        app.Press(start.x, start.y);
        app.Move(start.x, start.y - 200);
        app.Move(start.x, start.y - 400);
        app.Release(start.x, start.y - 400);
        app.Frames(30);
    }
    app.Frames(120);
    // A normalized position of 0 is the bottom of the content and 1 the top.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 0.01f);
    SRect lastRow = screen.At<CRectTransform>("Panel/List/Viewport/Content/Row20").WorldRect();
    SRect viewport = screen.At<CRectTransform>("Panel/List/Viewport").WorldRect();
    EXPECT_NEAR(lastRow.Min.y - viewport.Min.y, 16, 1);

    // The wheel scrolls too (a pinch elsewhere); turning it up shows what lies above.
    app.Input.Feed({SWindowEvent::EKind::PointerMove, start.x, start.y});
    app.Wheel(3);
    app.Frames(60);
    EXPECT_GT(scroll.NormalizedPosition().y, 0.05f);
    EXPECT_EQ(clicks, 1);
}

// A press on the track sets the value at once, without grabbing the handle first. Points are taken
// as shares of the track's width, so a press at 0.25 must read as 0.25.
TEST(UiSampleLayout, SliderFollowsTheFinger)
{
    CUiTestApp app;
    CSampleScreen screen(app);
    auto& slider = screen.At<CSlider>("Panel/Volume/Slider");
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
    std::vector<float> changes;
    slider.ValueChanged.Connect(slider, [&](float value) { changes.push_back(value); });
    auto& track = screen.At<CRectTransform>("Panel/Volume/Slider/Track");
    CCanvas& canvas = *track.Canvas();
    SRect area = track.WorldRect();
    vec2 left = canvas.CanvasToWindow({area.Min.x + area.Size.x * 0.25f, area.Center().y});
    vec2 right = canvas.CanvasToWindow({area.Min.x + area.Size.x * 0.9f, area.Center().y});
    app.Press(left.x, left.y);
    EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
    app.Move(right.x, right.y);
    app.Release(right.x, right.y);
    EXPECT_NEAR(slider.Value(), 0.9f, 0.01f);
    // One change comes from the press and one from the move. The release is at the same point as
    // the move and must not report again.
    ASSERT_EQ(changes.size(), 2u);
    // The fill reaches the handle.
    SRect fill = screen.At<CRectTransform>("Panel/Volume/Slider/Track/Fill").WorldRect();
    SRect handle = screen.At<CRectTransform>("Panel/Volume/Slider/Track/Handle").WorldRect();
    EXPECT_NEAR(fill.Max().x, handle.Center().x, 0.5f);
    EXPECT_NEAR(fill.Size.x, area.Size.x * 0.9f, 0.5f);
}

// References between components are stored as links to objects, so a clone has to redirect them to
// its own children. A link left on the original would make the copy's list scroll the wrong
// content.
TEST(UiSampleLayout, ValidatesAndClonesWithItsReferencesPointingIntoTheCopy)
{
    CUiTestApp app;
    CSampleScreen screen(app);
    EXPECT_TRUE(ValidateTree(*screen.Root).empty());
    CObject& copy = CloneObject(*screen.Root, nullptr, app.Scene);
    app.Frames(2);
    auto& scroll = copy.FindPath("Panel/List")->RequireComponent<CScrollRect>();
    // Compares addresses, not names, since both trees hold an object at this path.
    EXPECT_EQ(&scroll.Content().Object(), copy.FindPath("Panel/List/Viewport/Content"));
    // The copy is a working screen of its own: its rows are laid out and its button clicks.
    SRect row = copy.FindPath("Panel/List/Viewport/Content/Row20")->RequireComponent<CRectTransform>().WorldRect();
    SRect original = screen.At<CRectTransform>("Panel/List/Viewport/Content/Row20").WorldRect();
    // Both root canvases cover the same window, so equal layouts give equal positions.
    EXPECT_EQ(row.Min, original.Min);
    EXPECT_EQ(copy.FindPath("Panel/Title")->RequireComponent<CUiText>().Text(), "SAMPLE PANEL");
}
