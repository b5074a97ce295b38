/*
 * Checks a scrollbar tied to a scrolling list, and the track arithmetic beneath it. The fixture
 * builds both from inline YAML whose references link the list to its content and bar, and the bar
 * to its handle. Changes are followed both ways: scrolling the list moves the handle, and dragging
 * the handle or pressing the track scrolls the list. A frame is run after each change before the
 * other side is read.
 */
#include "platform/ui/events/Scrollbar.h"

#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/events/TrackControl.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace UiTests
{

namespace
{

/// A list four times as tall as its view, with a bar along its right edge, on a 540x960 window (half scale).
class UiScrollbar : public testing::Test
{
protected:
    // References in the YAML are a path below the root, then # and a component type. Clamped
    // movement and no inertia make the list stop where it is put, so positions can be compared
    // without waiting for it to settle.
    UiScrollbar()
    {
        CTemplateLoader loader;
        Root = &loader.Instantiate(ParseYaml(R"(
name: Screen
components:
  - type: CRectTransform
  - type: CCanvas
  - type: CCanvasScaler
children:
  - name: List
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 400], sizeDelta: [400, 400]}
      - type: CUiImage
      - type: CUiMask
      - type: CScrollRect
        fields: {content: "List/Content#CRectTransform", vertical: true, movementType: Clamped, inertia: false,
                 verticalScrollbar: "Bar#CScrollbar"}
    children:
      - name: Content
        components:
          - type: CRectTransform
            fields: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 1600]}
  - name: Bar
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [520, 400], sizeDelta: [40, 400]}
      - type: CUiImage
      - type: CScrollbar
        fields: {handleRect: "Bar/Handle#CRectTransform", direction: BottomToTop, transition: None}
    children:
      - name: Handle
        components:
          - type: CRectTransform
            fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - type: CUiImage
)",
                                             "scrollbar.yaml"),
                                   App.Scene, nullptr);
        // Lets the layout and the link between list and bar settle before a test reads them.
        App.Frames(2);
    }

    CScrollRect& List() const { return Root->FindPath("List")->RequireComponent<CScrollRect>(); }
    CScrollbar& Bar() const { return Root->FindPath("Bar")->RequireComponent<CScrollbar>(); }
    CRectTransform& Handle() const { return Root->FindPath("Bar/Handle")->RequireComponent<CRectTransform>(); }
    // The fraction runs from the rectangle's lower-left corner, so (0.5, 0) is the middle of the
    // bottom edge. The result is in window pixels, where y grows downwards.
    vec2 WindowPoint(const std::string& path, vec2 fraction) const
    {
        auto& rect = Root->FindPath(path)->RequireComponent<CRectTransform>();
        const SRect world = rect.WorldRect();
        return rect.Canvas()->CanvasToWindow(world.Min + world.Size * fraction);
    }

    // Declared before Root because the object tree lives in this app's scene.
    CUiTestApp App;
    CObject* Root = nullptr;
};

// The size is view over content, 400 / 1600 = 0.25, and the handle starts at value x (1 - size).
// At value 1 it spans 0.75 to 1; at 0.5 it starts at 0.5 x 0.75 = 0.375.
TEST_F(UiScrollbar, TheHandleShowsTheShareInViewAndFollowsTheContent)
{
    // A quarter of the content in view, at its top.
    EXPECT_NEAR(Bar().Size(), 0.25f, 1e-3f);
    EXPECT_NEAR(Bar().Value(), 1, 1e-3f);
    EXPECT_NEAR(Handle().AnchorMin().y, 0.75f, 1e-3f);
    EXPECT_NEAR(Handle().AnchorMax().y, 1, 1e-3f);

    List().SetVerticalNormalizedPosition(0.5f);
    App.Frames(1);
    EXPECT_NEAR(Bar().Value(), 0.5f, 1e-3f);
    EXPECT_NEAR(Handle().AnchorMin().y, 0.375f, 1e-3f);
}

TEST_F(UiScrollbar, DraggingTheHandleOrPressingTheTrackScrollsTheContent)
{
    // The handle keeps its place under the finger: a drag of half the track's free travel scrolls half the list.
    const vec2 grab = WindowPoint("Bar/Handle", {0.5f, 0.5f});
    // The bottom has the larger window y, so it comes first to give a positive length. The track
    // is 400 units or 200 pixels long, and the handle takes a quarter of it, which leaves 150
    // pixels of travel.
    const float travel = (WindowPoint("Bar", {0.5f, 0}).y - WindowPoint("Bar", {0.5f, 1}).y) * 0.75f;
    App.Press(grab.x, grab.y);
    // Dragging down by 75 pixels in two moves takes the value from 1 to 0.5.
    App.Move(grab.x, grab.y + travel / 4);
    App.Move(grab.x, grab.y + travel / 2);
    App.Release(grab.x, grab.y + travel / 2);
    App.Frames(1);
    EXPECT_NEAR(Bar().Value(), 0.5f, 0.02f);
    EXPECT_NEAR(List().NormalizedPosition().y, 0.5f, 0.02f);

    // A press low on the track brings the handle there: the bottom of the list.
    const vec2 low = WindowPoint("Bar", {0.5f, 0.02f});
    // Half the handle is 0.125 of the track, so one centred at 0.02 would stick out below. The
    // value has to stop at 0 instead.
    App.Tap(low.x, low.y);
    App.Frames(1);
    EXPECT_NEAR(Bar().Value(), 0, 1e-3f);
    EXPECT_NEAR(List().NormalizedPosition().y, 0, 1e-3f);
}

// One point, 0.2 across and 0.25 up the bar, is measured in all four directions. Opposite
// directions must add up to 1, as 0.2 and 0.8 do.
TEST_F(UiScrollbar, EachDirectionMeasuresTheTrackFromItsOwnStart)
{
    auto& track = Root->FindPath("Bar")->RequireComponent<CRectTransform>();
    const SRect rect = track.WorldRect();
    // TrackFraction is given a point in screen coordinates, not in the window pixels used for
    // injected input.
    const vec2 point = track.Canvas()->CanvasToScreen(rect.Min + rect.Size * vec2(0.2f, 0.25f));
    const std::pair<ETrackDirection, float> cases[] = {{ETrackDirection::LeftToRight, 0.2f},
                                                       {ETrackDirection::RightToLeft, 0.8f},
                                                       {ETrackDirection::BottomToTop, 0.25f},
                                                       {ETrackDirection::TopToBottom, 0.75f}};
    for (const auto& [direction, expected] : cases)
    {
        auto fraction = TrackFraction(track, point, direction);
        // An empty result ends the test here, before it is dereferenced below.
        ASSERT_TRUE(fraction) << EnumName(direction);
        EXPECT_NEAR(*fraction, expected, 1e-3f) << EnumName(direction);
    }
    // A track with no length along its axis gives no place at all.
    track.SetSizeDelta(vec2(40, 0));
    // Only the axis being measured matters: with no height the vertical direction has no answer,
    // while the width of 40 still gives one.
    EXPECT_FALSE(TrackFraction(track, point, ETrackDirection::BottomToTop));
    EXPECT_TRUE(TrackFraction(track, point, ETrackDirection::LeftToRight));
}

// Five steps allow 0, 0.25, 0.5, 0.75 and 1, and a value goes to the nearest. The loaded 0.3 is
// 1.2 quarters and becomes 0.25; 0.4 is 1.6 quarters and becomes 0.5. Values outside 0 to 1 are
// held at the ends.
TEST(UiScrollbarValues, ValuesStayWithinTheRangeAndOnTheirSteps)
{
    CUiTestApp app;
    CTemplateLoader loader;
    CObject& root = loader.Instantiate(ParseYaml(R"(
name: Bar
components:
  - type: CRectTransform
  - type: CScrollbar
    fields: {numberOfSteps: 5, value: 0.3}
)",
                                                 "bar.yaml"),
                                       app.Scene, nullptr);
    auto& bar = root.RequireComponent<CScrollbar>();
    std::vector<float> told;
    // Connected after loading, so rounding the initial value is not among the recorded changes.
    bar.ValueChanged.Connect(bar, [&](float value) { told.push_back(value); });
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    const std::pair<float, float> cases[] = {{0.4f, 0.5f}, {2, 1}, {-1, 0}, {0.1f, 0}};
    for (const auto& [set, expected] : cases)
    {
        bar.SetValue(set);
        EXPECT_FLOAT_EQ(bar.Value(), expected) << set;
    }
    // The last one changed nothing, so nothing was told.
    EXPECT_EQ(told, (std::vector<float>{0.5f, 1, 0}));
    bar.SetValueWithoutNotify(0.75f);
    // The silent setter must leave the list at three entries.
    EXPECT_EQ(told.size(), 3u);
}

} // namespace

} // namespace UiTests
