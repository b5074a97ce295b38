/*
 * Checks the geometry of canvases and rectangle transforms without sending any input. The tests
 * build small object trees on a bench, change anchors, sizes, parents or rotation, and compare the
 * resulting rectangles with numbers worked out by hand. Many reads come straight after a change,
 * with no frame between, so they check that a rectangle is computed on demand. Picture meshes are
 * compared only after a frame has run.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/graphics/UiImage.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Platform;
using namespace UiTests;

// In each axis the size is the anchors' share of the parent plus the size delta, and the pivot
// sits at the anchor point plus the anchored position. Fifth case in x: both anchors at 1 give 100
// + 400 = 500, the position moves the pivot to 495, and a pivot of 1 with width 0 + 80 puts the
// left edge at 415. In y the anchors span the parent, so the height is 200 + 0.
TEST(UiRectTransform, AnchorsPivotAndSizeGiveTheRectangle)
{
    struct SCase
    {
        vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        vec2 ExpectedMin, ExpectedSize;
    };
    // A 400 x 200 parent with its lower-left corner at (100, 50) of the canvas.
    for (const auto& test : std::vector<SCase>{
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60}, {250, 120}, {100, 60}},
             {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {400, 200}},
             {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 60}, {360, 180}},
             {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {110, 210}, {50, 30}},
             {{1, 0}, {1, 1}, {1, 0.5f}, {-5, 0}, {80, 0}, {415, 50}, {80, 200}},
             {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 20}, {-100, 40}, {150, 170}, {300, 40}},
         })
    {
        // Each case gets its own bench, so no canvas or box from an earlier row can affect the
        // next.
        CUiBench bench;
        CObject& canvas = bench.MakeCanvas();
        CObject& parent = bench.MakeBox(canvas, "Parent", {100, 50}, {400, 200});
        CObject& child = parent.CreateChild("Child");
        auto& rect = CRectTransform::Of(child);
        rect.SetAnchors(test.AnchorMin, test.AnchorMax);
        rect.SetPivot(test.Pivot);
        rect.SetAnchoredPosition(test.Position);
        rect.SetSizeDelta(test.SizeDelta);
        SRect world = rect.WorldRect();
        EXPECT_NEAR(world.Min.x, test.ExpectedMin.x, 1e-3f);
        EXPECT_NEAR(world.Min.y, test.ExpectedMin.y, 1e-3f);
        EXPECT_NEAR(world.Size.x, test.ExpectedSize.x, 1e-3f);
        EXPECT_NEAR(world.Size.y, test.ExpectedSize.y, 1e-3f);
        // The transform stands at the pivot, so the local rectangle is pivot-relative.
        EXPECT_NEAR(rect.Rect().Min.x, -test.Pivot.x * test.ExpectedSize.x, 1e-3f);
    }
}

// The parent's lower-left corner stays at (0, 0) when it grows to 600 x 300, so a stretched child
// with a size delta of -20 becomes 580 x 280, with 10 left free on each side.
TEST(UiRectTransform, ChildrenFollowWhenTheParentResizesAndRotatedCornersTurn)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& parent = bench.MakeBox(canvas, "Parent", {0, 0}, {400, 200});
    CObject& child = parent.CreateChild("Child");
    auto& childRect = CRectTransform::Of(child);
    childRect.Stretch();
    childRect.SetSizeDelta({-20, -20});
    CRectTransform::Of(parent).SetSizeDelta({600, 300});
    EXPECT_EQ(childRect.WorldRect().Size, vec2(580, 280));
    EXPECT_EQ(childRect.WorldRect().Min, vec2(10, 10));
    // Placed from the top edge, as layout groups place children.
    childRect.SetInsetAndSizeFromParentEdge(ERectEdge::Top, 30, 50);
    // An inset of 30 from a top edge at 300 puts the child's top at 270, whatever its anchors were
    // before.
    EXPECT_NEAR(childRect.WorldRect().Max().y, 270, 1e-3f);
    EXPECT_NEAR(childRect.WorldRect().Size.y, 50, 1e-3f);
    // A quarter turn anticlockwise about the lower-left corner takes the lower-right corner, index
    // 3, from (600, 0) to (0, 600). The box then covers x from -300 to 0 and y from 0 to 600, so
    // (-100, 300) is inside and (100, 100), which was inside before the turn, is not.
    parent.Transform().SetLocalEulerAngles({0, 0, 90});
    auto corners = CRectTransform::Of(parent).WorldCorners();
    EXPECT_NEAR(corners[3].x, 0, 1e-3f);
    EXPECT_NEAR(corners[3].y, 600, 1e-3f);
    EXPECT_TRUE(CRectTransform::Of(parent).ContainsCanvasPoint({-100, 300}));
    EXPECT_FALSE(CRectTransform::Of(parent).ContainsCanvasPoint({100, 100}));
}

// The scale is the smaller of width / 1080 and height / 1920, so the whole reference fits, and the
// canvas size is the screen divided by that scale. For 1920 x 1080 the ratios are 1.78 and 0.5625;
// the smaller one wins and the width becomes 1920 / 0.5625 = 3413.33 units.
TEST(UiCanvas, TheScalerFitsTheReferenceAndTheCanvasReachesTheScreenEdges)
{
    struct SCase
    {
        vec2 Screen;
        float Scale;
        vec2 Canvas;
    };
    for (const auto& test : std::vector<SCase>{
             {{540, 960}, 0.5f, {1080, 1920}},
             {{1080, 1920}, 1.0f, {1080, 1920}},
             {{1440, 2560}, 4.0f / 3.0f, {1080, 1920}},
             {{1080, 2340}, 1.0f, {1080, 2340}},
             {{1200, 1920}, 1.0f, {1200, 1920}},
             {{1920, 1080}, 0.5625f, {3413.33f, 1920}},
         })
    {
        CUiBench bench(test.Screen);
        auto& canvas = bench.MakeCanvas().RequireComponent<CCanvas>();
        EXPECT_NEAR(canvas.ScaleFactor(), test.Scale, 1e-4f) << test.Screen.x << "x" << test.Screen.y;
        EXPECT_NEAR(canvas.CanvasSize().x, test.Canvas.x, 0.05f);
        EXPECT_NEAR(canvas.CanvasSize().y, test.Canvas.y, 0.05f);
        // The root's own rectangle must match the canvas size, because children resolve their
        // anchors against it.
        EXPECT_NEAR(CRectTransform::Of(canvas.Object()).Rect().Size.x, test.Canvas.x, 0.05f);
        // Window pixels count from the top left; the canvas from the bottom left.
        vec2 topLeft = canvas.WindowToCanvas({0, 0});
        EXPECT_NEAR(topLeft.y, test.Canvas.y, 0.05f);
        // Going there and back must return the same pixel, which fails if only one direction flips
        // y or applies the scale.
        vec2 back = canvas.CanvasToWindow(canvas.WindowToCanvas({12, 34}));
        EXPECT_NEAR(back.x, 12, 1e-3f);
        EXPECT_NEAR(back.y, 34, 1e-3f);
    }
}

// The screen is as wide as the reference, so the scale is 1 and insets in pixels equal canvas
// units. With 120 off the top and 60 off the bottom, the safe area starts at y = 60 and is 2340 -
// 180 = 2160 high.
TEST(UiCanvas, SafeAreaAndNestedCanvasesFollowTheRoot)
{
    CUiBench bench({1080, 2340});
    bench.Ui.SetSafeAreaInsets({0, 120, 0, 60});
    CObject& root = bench.MakeCanvas("Root", 3);
    auto& canvas = root.RequireComponent<CCanvas>();
    SRect safe = canvas.SafeArea();
    EXPECT_EQ(safe.Min, vec2(0, 60));
    EXPECT_EQ(safe.Size, vec2(1080, 2160));
    CObject& inner = bench.MakeBox(root, "Inner", {0, 0}, {100, 100});
    auto& nested = inner.AddComponent<CCanvas>();
    EXPECT_FALSE(nested.IsRoot());
    EXPECT_EQ(&nested.RootCanvas(), &canvas);
    // A nested canvas adds no scale of its own and, until it overrides sorting, reports its root's
    // order of 3.
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1);
    EXPECT_EQ(nested.EffectiveSortOrder(), 3);
    // Only roots and canvases that override sorting are drawn alone, by order.
    CObject& other = bench.MakeCanvas("Other", -1);
    nested.SetOverrideSorting(true);
    nested.SetSortOrder(10);
    auto sorted = CCanvas::SortedCanvases();
    // Stops the test here on a wrong count, since the lines below index the list. The expected
    // orders are -1, 3 and 10, lowest first.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], other.GetComponent<CCanvas>());
    EXPECT_EQ(sorted[1], &canvas);
    EXPECT_EQ(sorted[2], &nested);
}

// The local position is measured from the parent's pivot, here its lower-left corner, while the
// anchored position is measured from the anchor at the parent's centre. So a local x of -150 in a
// parent 400 wide reads as -150 - 200 = -350, and y as 0 - 100 = -100.
TEST(UiRectTransform, DirectMovesAndNewParentsAreTakenOver)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& parent = bench.MakeBox(canvas, "Parent", {0, 0}, {400, 200});
    CObject& child = parent.CreateChild("Child");
    auto& rect = CRectTransform::Of(child);
    rect.SetSizeDelta({50, 50});
    // A tween moves the transform itself: the anchored position follows, and a resize of the parent keeps the offset.
    child.Transform().SetLocalPosition({-150, 0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), vec2(-350, -100));
    // The anchor moves with the parent's centre from 200 to 300 and the offset of -350 is kept, so
    // the child's centre lands at -50.
    CRectTransform::Of(parent).SetSizeDelta({600, 200});
    EXPECT_NEAR(rect.WorldRect().Center().x, 300 - 350, 1e-3f);
    // Moved to another parent, it keeps its place on the canvas, and stretched anchors follow the new parent.
    CObject& other = bench.MakeBox(canvas, "Other", {500, 500}, {300, 300});
    vec2 before = rect.WorldRect().Center();
    child.SetParent(&other);
    EXPECT_NEAR(rect.WorldRect().Center().x, before.x, 1e-3f);
    // The new anchor is the centre of the other box, 500 + 150 = 650, so a centre kept at -50 now
    // reads as -700.
    EXPECT_NEAR(rect.AnchoredPosition().x, before.x - 500 - 150, 1e-3f);
    CObject& filler = parent.CreateChild("Filler");
    CRectTransform::Of(filler).Stretch();
    auto& image = filler.AddComponent<CUiImage>();
    // Builds the picture at the old parent's 600 x 200 first, so the last check can pass only if
    // the mesh is rebuilt after the move.
    bench.Frame();
    // Passing false keeps the rectangle's own values instead of its place on the canvas, so the
    // stretched filler takes the other box's full area.
    filler.SetParent(&other, false);
    bench.Frame();
    EXPECT_EQ(CRectTransform::Of(filler).WorldRect().Min, vec2(500, 500));
    EXPECT_EQ(image.Mesh().Bounds().Size, vec2(300, 300));
}

// Reading a value can bring the transform up to date early. That must not use up the notice that
// the picture and the children still need, or they would stay as they were for the old parent.
TEST(UiRectTransform, AReadOfTheNewPlaceAfterAMoveStillBringsItsPartsAlong)
{
    // A stretched panel with a badge in its top-right corner moves to a larger parent, keeping its world place, and
    // something reads its anchored position before the canvas's next frame: its picture and the badge must follow.
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& small = bench.MakeBox(canvas, "Small", {0, 0}, {400, 200});
    CObject& large = bench.MakeBox(canvas, "Large", {500, 500}, {300, 300});
    CObject& panel = small.CreateChild("Panel");
    CRectTransform::Of(panel).Stretch();
    auto& image = panel.AddComponent<CUiImage>();
    CObject& badge = panel.CreateChild("Badge");
    auto& badgeRect = CRectTransform::Of(badge);
    badgeRect.SetAnchors({1, 1}, {1, 1});
    badgeRect.SetSizeDelta({20, 20});
    bench.Frame();
    panel.SetParent(&large);
    (void)CRectTransform::Of(panel).AnchoredPosition();
    bench.Frame();
    EXPECT_EQ(image.Mesh().Bounds().Size, vec2(300, 300));
    const SRect panelRect = CRectTransform::Of(panel).WorldRect();
    // The badge is anchored at (1, 1) with no offset, so its centre must sit exactly on the
    // panel's top-right corner.
    EXPECT_EQ(badgeRect.WorldRect().Center(), panelRect.Max());
}

// Each row starts from the same tree, makes one change and reads the inner rectangle at once. The
// size deltas add up down the chain: 400 - 20 - 10 = 370, and under the other box 300 - 20 - 10 =
// 270, or 290 when only the inner box moves there. A centred pivot makes the minimum minus half
// the size, and a pivot of (0, 1) makes it (0, -170).
TEST(UiRectTransform, AKeptRectangleFollowsEveryChangeOfItsValuesItsParentsAndItsPlace)
{
    struct SCase
    {
        // Printed when a row fails, as the two sizes alone would not tell which change was missed.
        const char* Change;
        std::function<void(CObject& outer, CObject& middle, CObject& inner, CObject& other)> Apply;
        vec2 ExpectedMin, ExpectedSize;
    };
    // The inner box is stretched over the middle one, 10 in from each side, and the middle one over the outer one, 20
    // in: 370 x 170 inside a 400 x 200 box. The other box is 300 x 300.
    for (const auto& test :
         std::vector<SCase>{
             {"nothing", [](CObject&, CObject&, CObject&, CObject&) {}, {-185, -85}, {370, 170}},
             {"the outer box resized",
              [](CObject& outer, CObject&, CObject&, CObject&) { CRectTransform::Of(outer).SetSizeDelta({600, 300}); },
              {-285, -135},
              {570, 270}},
             {"the middle box's own margins",
              [](CObject&, CObject& middle, CObject&, CObject&) { CRectTransform::Of(middle).SetSizeDelta({-40, -40}); },
              {-175, -75},
              {350, 150}},
             {"its own pivot",
              [](CObject&, CObject&, CObject& inner, CObject&) { CRectTransform::Of(inner).SetPivot({0, 1}); },
              {0, -170},
              {370, 170}},
             {"the middle box moved under the other box",
              [](CObject&, CObject& middle, CObject&, CObject& other) { middle.SetParent(&other, false); },
              {-135, -135},
              {270, 270}},
             {"it moved under the other box",
              [](CObject&, CObject&, CObject& inner, CObject& other) { inner.SetParent(&other, false); },
              {-145, -145},
              {290, 290}},
             {"the outer box moved and turned",
              [](CObject& outer, CObject&, CObject&, CObject&)
              {
                  // Moving and turning an ancestor leaves the local rectangle as it was, since it
                  // is relative to the box's own pivot and axes.
                  outer.Transform().SetLocalPosition({30, 40, 0});
                  outer.Transform().SetLocalEulerAngles({0, 0, 30});
              },
              {-185, -85},
              {370, 170}},
         })
    {
        CUiBench bench;
        CObject& canvas = bench.MakeCanvas();
        CObject& outer = bench.MakeBox(canvas, "Outer", {0, 0}, {400, 200});
        CObject& other = bench.MakeBox(canvas, "Other", {500, 500}, {300, 300});
        CObject& middle = outer.CreateChild("Middle");
        CRectTransform::Of(middle).Stretch();
        CRectTransform::Of(middle).SetSizeDelta({-20, -20});
        CObject& inner = middle.CreateChild("Inner");
        auto& rect = CRectTransform::Of(inner);
        rect.Stretch();
        rect.SetSizeDelta({-10, -10});
        bench.Frame();
        // Read once, so that what follows is a change to a rectangle already kept.
        EXPECT_EQ(rect.Rect().Size, vec2(370, 170));
        test.Apply(outer, middle, inner, other);
        // Read before any frame: nothing has walked the canvas since the change.
        EXPECT_EQ(rect.Rect().Min, test.ExpectedMin) << test.Change;
        EXPECT_EQ(rect.Rect().Size, test.ExpectedSize) << test.Change;
    }
}
