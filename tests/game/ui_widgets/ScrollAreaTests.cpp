/*
 * Checks when a scroll area counts an element as seen, first through the pure rectangle test and
 * then through a live scroll view. The first test feeds hand-made rectangles straight to
 * MeetsThreshold. The fixture builds a view with four elements, collects the viewer's seen and
 * hidden events as strings in one shared list, and moves the content by hand. Its test is one long
 * sequence: each step starts from the scroll position and the seen set the step before left, and
 * empties the list, so steps cannot be reordered or dropped singly.
 */
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"
#include "game/ui/widgets/scroll/ScrollAreaViewer.h"
#include "WidgetsTestSupport.h"

#include <string>
#include <vector>

namespace WidgetsTests
{
namespace
{

using EAxis = CScrollAreaViewer::AxisMode;
using EMethod = EContentVisibleMethodType;

TEST(CScrollAreaThresholdTest, EachThresholdCountsTheElementSeenFromItsOwnShareOfTheViewport)
{
    // Rectangles are position then size, with y growing upwards. An element at y -50 and 50 high
    // ends exactly at the view's bottom edge, 0, and Start accepts the bare touch; at -51 it ends
    // at -1 and fails. At y -40 and 100 high, 60 units lie inside, enough for Half.
    const SRect view{{0, 0}, {100, 200}};
    struct SCase
    {
        const char* Name;
        SRect Element;
        EMethod Method;
        EAxis Axis;
        bool Seen;
    };
    const std::vector<SCase> cases = {
        {"touching the bottom edge", {{0, -50}, {100, 50}}, EMethod::Start, EAxis::Vertical, true},
        {"just below the view", {{0, -51}, {100, 50}}, EMethod::Start, EAxis::Vertical, false},
        {"60 % inside", {{0, -40}, {100, 100}}, EMethod::Half, EAxis::Vertical, true},
        {"40 % inside", {{0, -60}, {100, 100}}, EMethod::Half, EAxis::Vertical, false},
        // 60 % inside vertically but 40 % across: both ways, the smaller share decides.
        {"both axes, the smaller share", {{60, -40}, {100, 100}}, EMethod::Half, EAxis::Both, false},
        {"one axis ignores the other", {{60, -40}, {100, 100}}, EMethod::Half, EAxis::Vertical, true},
        {"wholly inside, edges shared", {{0, 0}, {100, 200}}, EMethod::Full, EAxis::Vertical, true},
        {"one unit out", {{0, -1}, {100, 100}}, EMethod::Full, EAxis::Vertical, false},
    };
    for (const auto& c : cases)
    {
        // The case name is streamed out on failure, since the loop would otherwise not tell which
        // row broke.
        EXPECT_EQ(CScrollAreaViewer::MeetsThreshold(view, c.Element, c.Method, c.Axis), c.Seen) << c.Name;
    }
}

/// A 100 x 250 scroll view over a column whose elements stand 100 apart: A at the top, then B, C (half a threshold)
/// and D far below.
class CScrollAreaViewerTest : public CWidgetTest
{
protected:
    CScrollAreaViewerTest()
    {
        auto element = [](const char* name, int y, const char* id, const char* method)
        {
            return std::string("      - name: ") + name +
                   "\n        components:\n"
                   "          - {type: CRectTransform, fields: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: "
                   "[0, " +
                   std::to_string(y) +
                   "], sizeDelta: [100, 100]}}\n"
                   "          - {type: CScrollAreaRectElement, fields: {id: " +
                   id + ", visibleMethodType: " + method + "}}\n";
        };
        // Anchors and pivots sit at the top left, so an element's negative y is its distance below
        // the content's top. The pointer only observes the object that Make returns.
        Root =
            &Make("name: View\n"
                  "components:\n"
                  "  - {type: CRectTransform, fields: {sizeDelta: [100, 250]}}\n"
                  "  - {type: CScrollRect, fields: {content: \"Content#CRectTransform\", vertical: true, horizontal: false, "
                  "movementType: Unrestricted, inertia: false}}\n"
                  "  - {type: CScrollAreaViewer, fields: {scrollRect: \".#CScrollRect\"}}\n"
                  "children:\n"
                  "  - name: Content\n"
                  "    components:\n"
                  "      - {type: CRectTransform, fields: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [100, 1000]}}\n"
                  "    children:\n" +
                  element("A", 0, "GoldStoreOffer", "Start") + element("B", -100, "CashStoreOffer", "Start") +
                  element("C", -200, "ShopPerksStoreContent", "Half") + element("D", -600, "NoAdsStoreOffer", "Start"));
        // Both events feed one list, so the order between exits and entries can be checked too.
        // Subscribing before the first frame means nothing reported in that frame is lost.
        Viewer().OnSeen.Subscribe([this](const EScrollRectElementId& id) { Reports.push_back("seen " + std::string(EnumName(id))); });
        Viewer().OnHidden.Subscribe([this](const EScrollRectElementId& id) { Reports.push_back("hidden " + std::string(EnumName(id))); });
        Frame();
    }

    CScrollAreaViewer& Viewer() const { return Root->RequireComponent<CScrollAreaViewer>(); }
    CObject& Element(const char* name) const { return *Root->FindPath(std::string("Content/") + name); }
    // Positive y lifts the content, so the 250 high view then shows y to y + 250 of the column: at
    // 120 that is 120 to 370, past A's end at 100 but still over B and C.
    void ScrollTo(float y)
    {
        auto& content = Root->FindChild("Content")->RequireComponent<CRectTransform>();
        content.SetAnchoredPosition({0, y});
        Frames(2);
    }
    // Hands over the reports and leaves the list empty, so each check covers only what came since
    // the last one.
    std::vector<std::string> TakeReports() { return std::exchange(Reports, {}); }

    CObject* Root = nullptr;
    std::vector<std::string> Reports;
};

TEST_F(CScrollAreaViewerTest, ARefreshReportsEveryElementAfreshThenOnlyEntriesAndExitsAreReported)
{
    int seenCallbacks = 0;
    Element("B").RequireComponent<CScrollAreaRectElement>().SetSeenAction([&] { ++seenCallbacks; });
    Viewer().Refresh();
    // C is half inside (its top 50 of 100 units), which its threshold counts as seen.
    EXPECT_EQ(TakeReports(),
              (std::vector<std::string>{"hidden GoldStoreOffer", "seen GoldStoreOffer", "hidden CashStoreOffer", "seen CashStoreOffer",
                                        "hidden ShopPerksStoreContent", "seen ShopPerksStoreContent", "hidden NoAdsStoreOffer"}));
    EXPECT_EQ(seenCallbacks, 1);

    // Nothing moved in or out: a small scroll reports nothing.
    ScrollTo(10);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{});

    // A leaves the top; D is still far below.
    ScrollTo(120);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"hidden GoldStoreOffer"});

    // An element switched off while in view is hidden at the next pass.
    Element("B").SetActive(false);
    // One more unit changes no element's visibility by itself; it only moves the content, so the
    // single report must come from B being switched off.
    ScrollTo(121);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"hidden CashStoreOffer"});

    // The view now spans 500 to 750: C ended at 300 and D fills 600 to 700, so one leaves and one
    // enters.
    ScrollTo(500);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"hidden ShopPerksStoreContent", "seen NoAdsStoreOffer"}));
    EXPECT_EQ(Viewer().SeenElements().size(), 1u);
    // B was seen once, at the refresh; scrolling while it stayed in view never ran its action
    // again.
    EXPECT_EQ(seenCallbacks, 1);
}

} // namespace
} // namespace WidgetsTests
