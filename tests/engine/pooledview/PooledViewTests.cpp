/*
 * Drives a pooled list built from YAML and checks which views are created, reused, recycled or
 * moved as it scrolls and as its data changes. Probe views and parts write each call to a shared
 * journal, so the tests can compare the exact order of calls. Most tests go through Start, then
 * call UpdateView directly or through ScrollTo, without running frames. The last test leaves the
 * updates to the scroll view and the frame loop instead.
 */
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "engine/pooledview/PooledViewUpdater.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/TestUiPool.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "PooledViewFixture.h"

namespace PooledViewTests
{

// The YAML below names the probes by type, so they have to be registered before a list is built.
REGISTER_COMPONENT(CProbeView);
REGISTER_COMPONENT(CProbePart);

namespace
{

/// A 100 x 250 viewport over a column of 100-unit rows from its top edge: rows 0 to 2 overlap it.
std::string ListYaml(const std::string& visibility = "CPooledViewVisibilityChecker", const std::string& extraRoot = "",
                     const std::string& contentParts = "CPooledViewItemProvider")
{
    // The arguments are pasted into the text as they are: extraRoot has to be whole component
    // lines, indented by two spaces and ending in a line break, or the YAML no longer parses as
    // meant. Content starts with no height and hangs from the top edge, so its height comes from
    // the size setter. Template is inactive and sits beside Content, so it is not itself a row.
    return "name: List\n"
           "components:\n"
           "  - {type: CRectTransform, fields: {sizeDelta: [100, 250]}}\n"
           "  - {type: CPooledViewUpdater}\n"
           "  - {type: " +
           visibility + "}\n" + extraRoot +
           "children:\n"
           "  - name: Content\n"
           "    components:\n"
           "      - {type: CRectTransform, fields: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0]}}\n"
           "      - {type: CVerticalPooledViewPositionProvider, fields: {cellSize: [100, 100], padding: {top: 0, bottom: 0}}}\n"
           "      - {type: CPooledViewContentSizeSetter}\n"
           "      - {type: " +
           contentParts +
           ", fields: {template: Template}}\n"
           "  - name: Template\n"
           "    active: false\n"
           "    components:\n"
           "      - {type: CRectTransform, fields: {sizeDelta: [100, 100]}}\n"
           "      - {type: CProbeView}\n"
           "    children:\n"
           "      - {name: Label, components: [{type: CProbePart}]}\n";
}

} // namespace

class CPooledListTest : public CPooledViewTest
{
protected:
    CObject& List() { return *_list; }
    CPooledViewUpdater& Updater() { return _list->RequireComponent<CPooledViewUpdater>(); }
    CPooledViewItemProvider& Items() { return _list->FindChild("Content")->RequireComponent<CPooledViewItemProvider>(); }
    CRectTransform& Content() { return _list->FindChild("Content")->RequireComponent<CRectTransform>(); }
    // Data is set before Init hands it to the updater, and the journal is cleared last, so a test
    // sees only what its own updates cause. No view exists yet when this returns.
    void Start(int count, const std::string& yaml = ListYaml())
    {
        _list = &Build(yaml);
        Data.SetData(Numbered(count));
        Updater().Init(&Data);
        Lines.clear();
    }
    // A positive y moves the content up and brings later rows into view: at 100 the 250-high
    // viewport covers 100 to 350, which is rows 1 to 3. The update runs at once, with no frame
    // needed.
    void ScrollTo(float y)
    {
        Content().SetAnchoredPosition(vec2(0, y));
        Updater().UpdateView();
    }
    // Gives -1 for an entry that has no view; a probe that was never used holds -1 as well.
    int NumberAt(int index)
    {
        auto* view = Items().ItemAtIndex(index);
        return view ? dynamic_cast<CProbeView&>(*view->Object).Number : -1;
    }

    CPooledViewDataProvider Data;

private:
    CObject* _list = nullptr;
};

TEST_F(CPooledListTest, OnlyRowsInTheViewportGetViewsWhichAreReusedLastInFirstOutAsTheListScrolls)
{
    Start(10);
    Updater().UpdateView();
    // Each new copy initialises its parts once, then the view gets its entry before its parts hear
    // of the use.
    EXPECT_EQ(Lines, (std::vector<std::string>{"part init", "use 0", "part use", "part init", "use 1", "part use", "part init", "use 2",
                                               "part use"}));
    EXPECT_EQ(Items().UsedItems().Size(), 3u);
    EXPECT_EQ(NumberAt(2), 2);
    EXPECT_EQ(Items().ItemAtIndex(3), nullptr);
    // Ten rows of 100, whether they have views or not.
    EXPECT_FLOAT_EQ(Content().Size().y, 1000);
    // Views stand at their rows' pivots, under the content.
    auto* second = dynamic_cast<CProbeView*>(Items().ItemAtIndex(1)->Object);
    EXPECT_EQ(second->Object().Parent(), &Content().Object());
    // Row 1's centre lies 100 + 50 below the content's top edge, where the content has its pivot.
    EXPECT_EQ(second->Object().Transform().LocalPosition(), vec3(0, -150, 0));

    // Up by one row: row 0's bottom edge now touches the viewport's top, which is not an overlap.
    Lines.clear();
    ScrollTo(100);
    // Recycling comes before use within one update, so row 3 takes the view row 0 has just left,
    // and no "part init" appears. On the way out the parts are told before the view, the reverse
    // of a use.
    EXPECT_EQ(Lines, (std::vector<std::string>{"part recycle", "recycle 0", "use 3", "part use"}));
    EXPECT_EQ(NumberAt(3), 3);
    EXPECT_EQ(Items().ObjectWithData(Data.GetData()[0]), nullptr);
    EXPECT_EQ(Items().FirstItemWhere<CProbeView>([](CProbeView& view) { return view.Number > 1; })->Number, 2);

    // Nothing moved: nothing is told anything.
    Lines.clear();
    Updater().UpdateView();
    EXPECT_TRUE(Lines.empty());
}

TEST_F(CPooledListTest, ARowThatComesBackDuringItsRecycleGetsItsViewBackAndALateCompletionFails)
{
    // Animate is static and so shared by all probes; the base fixture sets it back to false for
    // each test. While it is set, a recycle stays unfinished until its kept completion is called.
    CProbeView::Animate = true;
    Start(10);
    Updater().UpdateView();
    ScrollTo(100);
    // This is row 1's view, which stays in the viewport at both scroll positions, so its number
    // must not change.
    auto* recycling = &dynamic_cast<CProbeView&>(*Items().ItemAtIndex(1)->Object);
    ASSERT_TRUE(Items().RecyclingCount() == 1);
    // Row 3 could not take row 0's view, which is still leaving.
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "part init"), 4);

    Lines.clear();
    ScrollTo(0);
    // Row 0's view is taken back with a cancel and no new "use", as it still shows its entry. Row
    // 3 then starts to leave.
    EXPECT_EQ(Lines, (std::vector<std::string>{"cancel 0", "part recycle", "recycle 3"}));
    EXPECT_EQ(NumberAt(0), 0);
    EXPECT_EQ(NumberAt(1), recycling->Number);

    auto* zero = dynamic_cast<CProbeView*>(Items().ItemAtIndex(0)->Object);
    // The completion kept from the cancelled recycle is stale. It has to throw, because honouring
    // it would free a view that row 0 is using.
    EXPECT_THROW(zero->Pending(), std::logic_error);

    // Row 3's view is still leaving; forcing it frees it for the next row that needs one.
    Lines.clear();
    Updater().ForceInstantRecycle();
    EXPECT_EQ(Lines, (std::vector<std::string>{"force 3"}));
    EXPECT_EQ(Items().FreeCount(), 1u);
    // Row 3 needs a view again and takes the one just forced free, so nothing is created.
    ScrollTo(100);
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "part init"), 0);
}

TEST_F(CPooledListTest, NewDataRecyclesTheViewsOfEntriesThatLeftItAndEmptyDataKeepsTheContentSize)
{
    Start(10);
    Updater().UpdateView();
    TPooledViewItems without = Data.GetData();
    // Entry 1 leaves, so entry 2 moves up to index 1 and entry 3 to index 2, inside the viewport.
    without.erase(without.begin() + 1);
    Data.SetData(without);
    without.clear(); // the provider keeps its own copy
    Lines.clear();
    Updater().UpdateView();
    // Views follow their entries, not their indices: entry 2's view moves up without a new "use",
    // and only entry 1's view is recycled, then given to entry 3.
    EXPECT_EQ(Lines, (std::vector<std::string>{"part recycle", "recycle 1", "use 3", "part use"}));
    EXPECT_EQ(NumberAt(1), 2);
    EXPECT_FLOAT_EQ(Content().Size().y, 900);

    Data.SetData(TPooledViewItems{});
    Lines.clear();
    Updater().UpdateView();
    // Three views leave, each with one line from its part and one from itself.
    EXPECT_EQ(Lines.size(), 6u);
    EXPECT_EQ(Items().UsedItems().Size(), 0u);
    EXPECT_EQ(Items().FreeCount(), 3u);
    EXPECT_FLOAT_EQ(Content().Size().y, 900);
}

TEST_F(CPooledListTest, ThePlaceholderGivesEveryEntryAView)
{
    Start(6, ListYaml("CPooledViewVisibilityCheckerPlaceholder"));
    Updater().UpdateView();
    // Only rows 0 to 2 overlap the viewport, so the other three views come from the placeholder,
    // which does not look at it.
    EXPECT_EQ(Items().UsedItems().Size(), 6u);
    EXPECT_EQ(NumberAt(5), 5);
    EXPECT_TRUE(Errors.Lines().empty());
}

TEST_F(CPooledListTest, MissingPartsAreLoggedAtSetUpAndATemplateWithoutAViewFailsItsConstruction)
{
    CObject& bare = Build("name: Bare\ncomponents:\n  - {type: CRectTransform}\n  - {type: CPooledViewUpdater}\n");
    // Missing pieces and a null provider are logged instead of thrown, so a single call reports
    // all five, and in this order.
    bare.RequireComponent<CPooledViewUpdater>().Init(nullptr);
    EXPECT_EQ(Errors.Lines(), (std::vector<std::string>{"dataProvider is null (Bare)",
                                                        "Missing IPooledViewPositionProvider in CPooledViewItemProvider hierararchy (Bare)",
                                                        "Missing IPooledViewItemProvider in CPooledViewUpdater hierararchy (Bare)",
                                                        "Missing IPooledViewVisibilityChecker in CPooledViewUpdater hierararchy (Bare)",
                                                        "Missing IPooledViewContentSizeSetter in CPooledViewUpdater hierararchy (Bare)"}));

    std::string noView = ListYaml();
    // 18 is the length of the text being replaced. If ListYaml stopped containing it, find would
    // give npos and replace would throw.
    noView.replace(noView.find("{type: CProbeView}"), 18, "{type: CProbePart}");
    Errors.Clear();
    Build(noView); // the framework logs what a construction throws and goes on
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("The pooled view template Template has no IPooledViewObject"), std::string::npos);
}

TEST_F(CPooledListTest, TheScrollViewDrivesTheSampleListOfFiftyEntries)
{
    // The extra lines continue the root's component list. CTestUiPool brings its own entries, so
    // this test uses neither Start nor Data.
    std::string yaml = ListYaml("CPooledViewVisibilityChecker", "  - {type: CScrollRect, fields: {content: \"Content#CRectTransform\"}}\n"
                                                                "  - {type: CScrollRectPooledView}\n  - {type: CTestUiPool}\n");
    yaml.replace(yaml.find("{type: CProbeView}"), 18, "{type: CTestUiPooledItem}");
    CObject& list = Build(yaml);
    Frame();
    auto& items = list.FindChild("Content")->RequireComponent<CPooledViewItemProvider>();
    EXPECT_EQ(list.RequireComponent<CTestUiPool>().Data().GetData().size(), 50u);
    EXPECT_EQ(items.UsedItems().Size(), 3u);
    ASSERT_NE(items.ItemAtIndex(0), nullptr);
    // Used views are shown, though their template is not.
    EXPECT_TRUE(dynamic_cast<CComponent*>(items.ItemAtIndex(0)->Object)->Object().ActiveSelf());

    // The content is 5000 high, so the bottom end shows 4750 to 5000: rows 47 to 49, three views
    // again.
    list.RequireComponent<CScrollRect>().SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_EQ(items.ItemAtIndex(0), nullptr);
    EXPECT_NE(items.ItemAtIndex(49), nullptr);
    EXPECT_EQ(items.UsedItems().Size(), 3u);
}

} // namespace PooledViewTests
