/*
 * Checks where layout groups, fitters and the rebuilder put their children, by exact positions
 * worked out from padding, spacing and sizes. Each test builds a small tree on a canvas, lets one
 * frame pass so that the marked layouts run, and then reads the resulting rectangles. A change to
 * a child, a text or a size marks a layout, and the next frame or an immediate rebuild carries it
 * out; before that the old rectangles still stand. Positions grow upwards from the canvas's
 * lower-left corner, so the first child of a column has the highest y.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/UiText.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

namespace
{

// Makes a child whose sizes come from a layout element alone, without text or image to add wishes
// of their own. A -1 leaves that axis unset, so the group falls back on its other rules there.
CObject& Item(CObject& parent, const std::string& name, vec2 min, vec2 preferred, vec2 flexible)
{
    CObject& item = parent.CreateChild(name);
    // Called for its effect: the child needs a rectangle before a group can place it.
    CRectTransform::Of(item);
    auto& element = item.AddComponent<CLayoutElement>();
    element.SetMinSize(min);
    element.SetPreferredSize(preferred);
    element.SetFlexibleSize(flexible);
    return item;
}

// World rectangles make parents and children comparable whatever their anchors and pivots are.
SRect RectOf(CObject& object)
{
    return CRectTransform::Of(object).WorldRect();
}

} // namespace

TEST(UiLayout, VerticalGroupGivesSpareRoomToFlexibleChildrenAndShrinksTowardsMinimums)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& column = bench.MakeBox(canvas, "Column", {0, 0}, {500, 1000});
    auto& group = column.AddComponent<CVerticalLayoutGroup>();
    // The width loses 10 + 10 and the height 20 + 20, which leaves 480 for each child's width.
    group.SetPadding({10, 10, 20, 20});
    group.SetSpacing(10);
    // Children are stretched across the width but not along the height, so that spare height goes
    // to the body alone, the one child with a flexible share.
    group.SetChildForceExpand(true, false);
    CObject& header = Item(column, "Header", {-1, 100}, {-1, 100}, {-1, -1});
    CObject& body = Item(column, "Body", {-1, 200}, {-1, 300}, {-1, 1});
    CObject& footer = Item(column, "Footer", {-1, 50}, {-1, 150}, {-1, -1});
    bench.Frame();
    // 1000 - 40 padding - 20 spacing = 940: 100 and 150 as preferred, the rest to the flexible body.
    EXPECT_EQ(RectOf(header).Size, vec2(480, 100));
    // The column's top at 1000 less 20 of padding.
    EXPECT_EQ(RectOf(header).Max().y, 980);
    // 940 - 100 - 150 = 690, well above the body's preferred 300.
    EXPECT_EQ(RectOf(body).Size.y, 690);
    EXPECT_EQ(RectOf(footer).Min.y, 20);
    EXPECT_EQ(RectOf(footer).Min.x, 10);
    // Shorter than the preferred total: every child shrinks towards its minimum by the same fraction.
    CRectTransform::Of(column).SetSizeDelta({500, 490});
    bench.Frame();
    // Minimums 350, preferred 550, room 430: 40% of the way.
    EXPECT_NEAR(RectOf(header).Size.y, 100, 1e-3f);
    // 490 - 40 - 20 leaves 430, and (430 - 350) / (550 - 350) = 0.4. The body gets 200 + 0.4 * 100
    // = 240, the footer 50 + 0.4 * 100 = 90, and the header has nothing to give because its
    // minimum equals its preferred height.
    EXPECT_NEAR(RectOf(body).Size.y, 240, 1e-3f);
    EXPECT_NEAR(RectOf(footer).Size.y, 90, 1e-3f);
    // A child that leaves the layout gives its room back.
    body.SetActive(false);
    bench.Frame();
    // The inactive body takes one spacing with it as well, so the footer follows directly: top
    // edge 490 - 20 = 470, less the header's 100 and a single gap of 10.
    EXPECT_NEAR(RectOf(footer).Max().y, 470 - 100 - 10, 1e-3f);
}

TEST(UiLayout, HorizontalGroupAlignsAndForceExpands)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& row = bench.MakeBox(canvas, "Row", {0, 0}, {600, 100});
    auto& group = row.AddComponent<CHorizontalLayoutGroup>();
    group.SetSpacing(20);
    group.SetChildAlignment(EAlignment::Right);
    CObject& a = Item(row, "A", {-1, -1}, {100, 40}, {-1, -1});
    CObject& b = Item(row, "B", {-1, -1}, {150, 60}, {-1, -1});
    bench.Frame();
    // Packed to the right, each vertically centred at its preferred height.
    EXPECT_EQ(RectOf(b).Max().x, 600);
    // The children and the gap need 270 of the 600 units, so the spare 330 lies to the left of the
    // first child.
    EXPECT_EQ(RectOf(a).Min.x, 600 - 150 - 20 - 100);
    EXPECT_EQ(RectOf(a).Size.y, 40);
    // (100 - 40) / 2 = 30 below a child 40 high in a row of 100.
    EXPECT_EQ(RectOf(a).Min.y, 30);
}

TEST(UiLayout, GridFillsRowsFromTheTopLeftWithAFixedColumnCount)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& grid = bench.MakeBox(canvas, "Grid", {0, 0}, {400, 400});
    auto& layout = grid.AddComponent<CGridLayoutGroup>();
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 5});
    layout.SetConstraint(EGridConstraint::FixedColumnCount, 3);
    std::vector<CObject*> cells;
    for (int i = 0; i < 5; ++i)
    {
        CObject& cell = grid.CreateChild("Cell" + std::to_string(i));
        CRectTransform::Of(cell);
        cells.push_back(&cell);
    }
    bench.Frame();
    // The first row hangs from the top: 400 - 50 = 350. A column step is 100 + 10 and a row step
    // 50 + 5, so the third cell starts at 220 and the fourth wraps to 350 - 55 = 295.
    EXPECT_EQ(RectOf(*cells[0]).Min, vec2(0, 350));
    EXPECT_EQ(RectOf(*cells[2]).Min, vec2(220, 350));
    EXPECT_EQ(RectOf(*cells[3]).Min, vec2(0, 295));
    EXPECT_EQ(RectOf(*cells[4]).Size, vec2(100, 50));
    // Five cells in three columns make two rows, 2 * 50 + 5 = 105; the half-empty row counts in
    // full.
    EXPECT_NEAR(layout.PreferredHeight(), 105, 1e-3f);
}

TEST(UiLayout, ContentSizeFitterSizesAListToItsRowsAndAWrappedTextToItsLines)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& content = canvas.CreateChild("Content");
    auto& contentRect = CRectTransform::Of(content);
    // Stretched along the canvas's top edge with the pivot on that edge, so the list grows
    // downwards and its top stays at 1920 whatever its height.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& group = content.AddComponent<CVerticalLayoutGroup>();
    group.SetSpacing(10);
    // Only the height is fitted; the width belongs to the anchors.
    content.AddComponent<CContentSizeFitter>().SetFit(EFitMode::Unconstrained, EFitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
    {
        Item(content, "Row" + std::to_string(i), {-1, 110}, {-1, 110}, {-1, -1});
    }
    bench.Frame();
    EXPECT_NEAR(contentRect.Size().y, 4 * 110 + 3 * 10, 1e-3f);
    EXPECT_NEAR(contentRect.WorldRect().Max().y, 1920, 1e-3f);
    // Adding a row grows it on the next frame; nothing else needs to ask.
    Item(content, "Row4", {-1, 110}, {-1, 110}, {-1, -1});
    bench.Frame();
    EXPECT_NEAR(contentRect.Size().y, 5 * 110 + 4 * 10, 1e-3f);

    CObject& label = bench.MakeBox(canvas, "Label", {0, 0}, {300, 10});
    auto& text = label.AddComponent<CUiText>();
    text.SetFontSize(40);
    text.SetText("one two three four five six seven eight");
    label.AddComponent<CContentSizeFitter>().SetFit(EFitMode::Unconstrained, EFitMode::PreferredSize);
    bench.Frame();
    float height = CRectTransform::Of(label).Size().y;
    // The box began 10 high, less than one line of size 40, so a height above 80 can only come
    // from the wrapped text.
    EXPECT_GT(height, 2 * 40);
    EXPECT_FALSE(text.IsClipped());
    ASSERT_EQ(text.Layout().Lines.size(), 2u);
    // "one two three four " is 4 + 4 + 6 + 5 = 19 characters, so the second line starts with the
    // "f" of "five".
    EXPECT_EQ(text.Layout().Lines[1].FirstCharacter, 19) << "breaks after \"four \"";
    EXPECT_NEAR(height, text.Layout().Extent.y, 0.5f);
}

TEST(UiLayout, AGroupThatLeavesAChildItsOwnSizePlacesTheSiblingsByWhatTheChildsFitterMadeOfIt)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto makeText = [](CObject& parent, const std::string& name, const std::string& shown, EFitMode width, EFitMode height)
    {
        CObject& object = parent.CreateChild(name);
        // A starting width of 10 fits no text here, so a fitter that did not run would show at
        // once.
        CRectTransform::Of(object).SetSizeDelta({10, 80});
        auto& text = object.AddComponent<CUiText>();
        text.SetFontSize(60);
        text.SetText(shown);
        object.AddComponent<CContentSizeFitter>().SetFit(width, height);
        return &text;
    };

    // A row: the name sizes itself to its text, the number follows it.
    CObject& row = bench.MakeBox(canvas, "Row", {0, 1000}, {1000, 80});
    auto& group = row.AddComponent<CHorizontalLayoutGroup>();
    group.SetSpacing(16);
    group.SetChildAlignment(EAlignment::Left);
    // The group sets neither width nor height, so it must read each child's size after that
    // child's fitter has run; otherwise the number would be placed by the old width.
    group.SetChildControlSize(false, false);
    CUiText* name = makeText(row, "Name", "MISSION", EFitMode::PreferredSize, EFitMode::Unconstrained);
    CObject& number = bench.MakeBox(row, "Number", {0, 0}, {60, 80});
    // A column: a wrapped text sizes its height to its lines, the box below follows it.
    CObject& column = bench.MakeBox(canvas, "Column", {0, 0}, {300, 900});
    auto& columnGroup = column.AddComponent<CVerticalLayoutGroup>();
    columnGroup.SetSpacing(10);
    columnGroup.SetChildControlSize(true, false);
    CUiText* note = makeText(column, "Note", "one", EFitMode::Unconstrained, EFitMode::PreferredSize);
    note->SetWrap(true);
    CRectTransform::Of(note->Object()).SetSizeDelta({300, 10});
    CObject& below = bench.MakeBox(column, "Below", {0, 0}, {300, 50});

    // Compares with what the texts ask for at the moment of the call, not with fixed numbers, so
    // the same checks serve before and after the texts change.
    auto expectFollowing = [&]
    {
        EXPECT_NEAR(RectOf(name->Object()).Size.x, name->PreferredWidth(), 0.5f);
        EXPECT_NEAR(RectOf(number).Min.x, RectOf(name->Object()).Max().x + 16, 1e-3f);
        EXPECT_NEAR(RectOf(note->Object()).Size.y, note->PreferredHeight(), 0.5f);
        EXPECT_NEAR(RectOf(below).Max().y, RectOf(note->Object()).Min.y - 10, 1e-3f);
    };
    bench.Frame();
    expectFollowing();
    float mission = RectOf(name->Object()).Size.x;
    float oneLine = RectOf(note->Object()).Size.y;

    name->SetText("DEFEND");
    note->SetText("one two three four five six seven eight nine ten");
    // One frame has to be enough for both the fitters and the siblings behind them.
    bench.Frame();
    // The strict comparisons prove that the new texts really changed the sizes, so the checks that
    // follow are not met by the old places.
    EXPECT_LT(RectOf(name->Object()).Size.x, mission);
    EXPECT_GT(RectOf(note->Object()).Size.y, oneLine);
    expectFollowing();
}

TEST(UiLayout, OnlyMarkedLayoutsRunAndAnImmediateRebuildNeedsNoFrame)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& column = bench.MakeBox(canvas, "Column", {0, 0}, {200, 400});
    column.AddComponent<CVerticalLayoutGroup>();
    CObject& item = Item(column, "Item", {-1, 50}, {-1, 50}, {-1, -1});
    bench.Frame();
    EXPECT_EQ(CLayoutRebuilder::PendingCount(), 0u);
    // Moving a laid-out child by hand is undone only when its layout is marked again.
    CRectTransform::Of(item).SetAnchoredPosition({0, -300});
    EXPECT_EQ(CLayoutRebuilder::PendingCount(), 0u);
    bench.Frame();
    // The group left the item anchored to the column's top with a centred pivot, so its centre
    // moves to 400 - 300 = 100 and its top edge to 125. The frame did not put it back, as nothing
    // had marked the layout.
    EXPECT_NEAR(RectOf(item).Max().y, 400 - 300 + 25, 1e-3f);
    // Changing a wish of the layout element is what marks the column, once.
    item.RequireComponent<CLayoutElement>().SetPreferredSize({-1, 80});
    EXPECT_EQ(CLayoutRebuilder::PendingCount(), 1u);
    CLayoutRebuilder::ForceRebuildImmediate(CRectTransform::Of(column));
    // No frame has passed since the change; the rebuild alone applies the new height and also
    // takes back the move made by hand.
    EXPECT_NEAR(RectOf(item).Max().y, 400, 1e-3f);
    EXPECT_NEAR(RectOf(item).Size.y, 80, 1e-3f);
}
