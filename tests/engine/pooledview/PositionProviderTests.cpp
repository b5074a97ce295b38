/*
 * Checks the arithmetic that the list layouts use to turn an entry's index into corners and a
 * pivot. Each test builds a layout from YAML on a bare rectangle and compares positions with sums
 * written out term by term. Y grows upwards; the "min vertex" is a cell's top left corner and the
 * "max vertex" its bottom right. No views, updater or framework take part, so a failure here
 * points at the layout itself.
 */
#include "platform/ui/RectTransform.h"
#include "engine/pooledview/layouts/GridPooledViewPositionProvider.h"
#include "engine/pooledview/layouts/HorizontalPooledViewPositionProvider.h"
#include "engine/pooledview/layouts/VariableHeightVerticalPooledViewPositionProvider.h"
#include "engine/pooledview/layouts/VariableSpacingVerticalPooledViewPositionProvider.h"
#include "engine/pooledview/layouts/VerticalPooledViewPositionProvider.h"
#include "PooledViewFixture.h"

namespace PooledViewTests
{

/// Layouts on a 400 x 300 content rectangle centred on its pivot: xMin -200, yMin -150, yMax 150.
class CPositionProviderTest : public testing::Test
{
protected:
    // The type is given twice, as the name the loader looks up and as the class fetched
    // afterwards; the two must agree or RequireComponent finds nothing. Each call makes an object
    // of its own, so layouts in one test do not disturb each other.
    template <class T>
    T& Make(const std::string& type, const std::string& fields)
    {
        std::string yaml = "name: Content\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [400, 300]}}\n  - {type: " + type +
                           ", fields: " + fields + "}\n";
        CObject& object = Loader.Instantiate(ParseYaml(yaml, "layout.yaml"), Scene, nullptr);
        return object.RequireComponent<T>();
    }

    CSceneManager Scenes;
    // Refers into Scenes, which therefore has to be declared first.
    CScene& Scene = Scenes.Create("Level");
    CTemplateLoader Loader;
    TPooledViewItems Items = Numbered(10);
};

TEST_F(CPositionProviderTest, GridCellsFillRowsOrColumnsFromTheTopLeftCorner)
{
    // With three columns, entry 4 is column 1, row 1. One step is 100 + 10 across and 50 + 5 down,
    // so its corner is at (-90, 95), its centre at (-40, 70) and its far corner at (10, 45).
    auto& columns = Make<CGridPooledViewPositionProvider>(
        "CGridPooledViewPositionProvider", "{cellSize: [100, 50], spacing: [10, 5], constraint: Columns, constraintCount: 3}");
    EXPECT_EQ(columns.GetMinVertexLocalPosition(4, Items), vec3(-200 + 110, 150 - 55, 0));
    EXPECT_EQ(columns.GetLocalPivotPosition(4, Items), vec3(-200 + 160, 150 - 80, 0));
    EXPECT_EQ(columns.GetMaxVertexLocalPosition(4, Items), vec3(-200 + 210, 150 - 105, 0));

    // With three rows, the entries run down a column before starting the next: 4 / 3 gives column
    // 1 and 4 % 3 gives row 1. Left padding moves cells right and top padding moves them down.
    auto& rows = Make<CGridPooledViewPositionProvider>(
        "CGridPooledViewPositionProvider",
        "{cellSize: [100, 50], spacing: [10, 5], constraint: Rows, constraintCount: 3, padding: {left: 7, top: 9}}");
    EXPECT_EQ(rows.GetMinVertexLocalPosition(4, Items), vec3(-200 + 110 + 7, 150 - 55 - 9, 0)); // column 1, row 1
    EXPECT_EQ(rows.GetMinVertexLocalPosition(3, Items), vec3(-200 + 110 + 7, 150 - 9, 0));      // column 1, row 0

    // A count of 0 must not end in a division by zero. Under Rows it leaves a single column: entry
    // 4 is row 4, which is 4 * 50 = 200 below the top.
    auto& line = Make<CGridPooledViewPositionProvider>("CGridPooledViewPositionProvider",
                                                       "{cellSize: [100, 50], constraint: Rows, constraintCount: 0}");
    EXPECT_EQ(line.GetMinVertexLocalPosition(4, Items), vec3(-200, 150 - 200, 0));
}

TEST_F(CPositionProviderTest, RowsAndColumnsCentreOnTheContentsMiddleLine)
{
    // The left padding of 99 must have no effect, as x comes from the middle line alone. Entry 2
    // starts two steps of 110 below the padded top, and its bottom is three cells and two gaps
    // down.
    auto& column = Make<CVerticalPooledViewPositionProvider>("CVerticalPooledViewPositionProvider",
                                                             "{cellSize: [80, 100], spacing: 10, padding: {top: 20, left: 99}}");
    EXPECT_EQ(column.GetLocalPivotPosition(2, Items), vec3(0, 150 - 20 - 50 - 220, 0));
    EXPECT_EQ(column.GetMinVertexLocalPosition(2, Items), vec3(-40, 150 - 20 - 220, 0));
    EXPECT_EQ(column.GetMaxVertexLocalPosition(2, Items), vec3(40, 150 - 20 - 300 - 20, 0));
    // The setters take effect on the next query: entry 1's centre is now 50 + 25 = 75 below the
    // padding.
    column.SetCellSize(vec2(80, 50));
    column.SetSpacing(0);
    EXPECT_EQ(column.GetLocalPivotPosition(1, Items), vec3(0, 150 - 20 - 75, 0));

    // The same rules turned sideways: here the top padding of 99 is the one ignored, and y is half
    // the cell height to either side of 0.
    auto& row = Make<CHorizontalPooledViewPositionProvider>("CHorizontalPooledViewPositionProvider",
                                                            "{cellSize: [100, 60], spacing: 10, padding: {left: 5, top: 99}}");
    EXPECT_EQ(row.GetLocalPivotPosition(1, Items), vec3(-200 + 5 + 110 + 50, 0, 0));
    EXPECT_EQ(row.GetMinVertexLocalPosition(1, Items), vec3(-200 + 5 + 110, 30, 0));
    EXPECT_EQ(row.GetMaxVertexLocalPosition(1, Items), vec3(-200 + 5 + 210, -30, 0));
    // World positions go through the layout's own transform.
    row.Object().Transform().SetLocalPosition(vec3(1000, 500, 0));
    // The local x of -35 becomes 965 once the object has moved by 1000.
    EXPECT_EQ(row.GetWorldPivotPosition(1, Items), vec3(1000 - 200 + 5 + 160, 500, 0));
    EXPECT_EQ(row.GetMaxVertexWorldPosition(1, Items), vec3(1000 - 200 + 5 + 210, 470, 0));
}

TEST_F(CPositionProviderTest, RowsOfDifferentHeightsStackUpwardsAndEveryEntryMustSayItsHeight)
{
    // Entry 0 lies at the bottom edge, and each later one sits on those before it. Entry 1's
    // centre is 30 + 5 + 25 = 60 up, and entry 2's is 30 + 5 + 50 + 5 + 10 = 100 up.
    auto& stack = Make<CVariableHeightVerticalPooledViewPositionProvider>("CVariableHeightVerticalPooledViewPositionProvider",
                                                                          "{cellWidth: 200, spacing: 5}");
    TPooledViewItems tall{std::make_shared<CTall>(30.0f), std::make_shared<CTall>(50.0f), std::make_shared<CTall>(20.0f)};
    EXPECT_EQ(stack.GetLocalPivotPosition(0, tall).y, -150 + 15);
    EXPECT_EQ(stack.GetLocalPivotPosition(1, tall).y, -150 + 60);
    EXPECT_EQ(stack.GetLocalPivotPosition(2, tall).y, -150 + 100);
    // Sums the heights of the entries before this one, 30 + 50, without the spacing.
    EXPECT_EQ(stack.GetHeightSoFar(2, tall), 80);
    EXPECT_EQ(stack.GetMinVertexLocalPosition(1, tall), vec3(-100, -150 + 85, 0));
    EXPECT_EQ(stack.GetMaxVertexLocalPosition(1, tall), vec3(100, -150 + 35, 0));

    // Written out instead of using EXPECT_THROW because the message is checked too. Items holds
    // plain numbered entries, which have no height.
    try
    {
        stack.GetLocalPivotPosition(0, Items);
        ADD_FAILURE() << "an entry without a height was laid out";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Data item must implement IPooledViewVariableHeightDataItem interface");
    }
}

TEST_F(CPositionProviderTest, ExtraGapsFollowTheirEntriesAndAGapAfterEveryEntryPadsTheBottom)
{
    auto& gaps = Make<CVariableSpacingVerticalPooledViewPositionProvider>("CVariableSpacingVerticalPooledViewPositionProvider",
                                                                          "{cellSize: [100, 100], spacing: 10}");
    EXPECT_EQ(gaps.GetCumulativeSpacing(2), 20);
    // A gap after entry 1 counts from entry 2 on: 10 stays 10 for entry 1, while entry 2 gets 20 +
    // 40 = 60.
    gaps.AddExtraSpacingAfterIndex(1, 40);
    EXPECT_EQ(gaps.GetCumulativeSpacing(1), 10);
    EXPECT_EQ(gaps.GetCumulativeSpacing(2), 60);
    EXPECT_EQ(gaps.GetLocalPivotPosition(2, Items), vec3(0, 150 - 50 - 200 - 60, 0));
    // The bottom corner takes in the gap after the entry.
    EXPECT_EQ(gaps.GetMaxVertexLocalPosition(1, Items), vec3(50, 150 - 200 - 60, 0));
    // Halfway between the bottom edge of entry 1, at -60, and the top edge of entry 2, at -110,
    // which makes -85.
    EXPECT_EQ(gaps.GetMiddlePointBetweenItems(1, Items).y, ((150 - 150 - 10 - 50) + (150 - 250 - 60 + 50)) / 2.0f);
    EXPECT_EQ(gaps.Padding()._bottom, 0);

    // Replaces the gap of 40 set above, so entry 2 has 20 + 2 * 12.5 = 45 before it. 12.5 and its
    // half are exact in binary, which lets these checks compare floats with plain equality.
    gaps.AddExtraSpacings({-1, 0}, 12.5f);
    EXPECT_EQ(gaps.GetCumulativeSpacing(0), 12.5f);   // the -1 entry counts before every entry
    EXPECT_EQ(gaps.GetCumulativeSpacing(2), 20 + 25); // and the 0 entry after the first
    EXPECT_EQ(gaps.Padding()._bottom, 12);            // whole units
    EXPECT_EQ(gaps.GetIndexOffset(3), 6.25f);         // half the bottom gap, with a gap after entry 0
    // The first pivot moves down by the gap before entry 0 and by the offset as well: 150 - 50 -
    // 12.5 - 6.25 = 81.25.
    EXPECT_EQ(gaps.GetLocalPivotPosition(0, Items).y, 150 - 50 - 12.5f - 6.25f);
    gaps.AddExtraSpacingAfterIndex(2, 30); // replaces the earlier gaps
    // The new gap comes after entry 2, so it does not count for entry 2 itself; the offset and the
    // bottom padding of the earlier gaps are gone too.
    EXPECT_EQ(gaps.GetCumulativeSpacing(2), 20);
    EXPECT_EQ(gaps.GetIndexOffset(3), 0);
    EXPECT_EQ(gaps.Padding()._bottom, 0);
}

} // namespace PooledViewTests
