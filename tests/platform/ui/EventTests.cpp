/*
 * Drives the UI event system with made-up taps, slides, keys and typed text, then checks who
 * receives what and in which order. Each test builds its own bench, lays boxes out on one or two
 * canvases and runs a frame before the first input. Recorders on the boxes append to one log per
 * test, so the log's order is the order of delivery across objects, not just within one. Buttons,
 * text fields and raycast filters are checked through their state, signals and hit lists instead.
 */
#include "platform/content/Yaml.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/TextField.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace UiTests;

namespace EventTests
{

/// Writes down every pointer event it gets, as "Name:event".
class CRecorder final : public CComponent,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler
{
public:
    // Has to be set before the first event arrives, since Write uses it unchecked; Record does
    // that as it adds the component.
    std::vector<std::string>* Log = nullptr;
    bool Draggable = true;

    void OnPointerEnter(SPointerEventData&) override { Write("enter"); }
    void OnPointerExit(SPointerEventData&) override { Write("exit"); }
    void OnPointerDown(SPointerEventData&) override { Write("down"); }
    void OnPointerUp(SPointerEventData&) override { Write("up"); }
    void OnPointerClick(SPointerEventData&) override { Write("click"); }
    void OnBeginDrag(SPointerEventData&) override { Write("begin"); }
    void OnDrag(SPointerEventData&) override { Write("drag"); }
    void OnEndDrag(SPointerEventData&) override { Write("end"); }

private:
    // A press on an object named "A" adds "A:down". The name is read at each event, so tests need
    // distinct object names to tell receivers apart.
    void Write(const std::string& event) { Log->push_back(Object().Name() + ":" + event); }
};

/// Throws from its press handler, as a faulty game handler might.
class CThrowingHandler final : public CComponent, public IPointerDownHandler
{
public:
    // The exception leaves in the middle of delivering a press, which lets a test check that the
    // remaining handlers and the later release still get through.
    void OnPointerDown(SPointerEventData&) override { throw std::runtime_error("handler fault"); }
};

} // namespace EventTests

using namespace EventTests;

namespace
{

// Returns the image rather than the object, so that a test can read its tint; callers that need
// the object go through Object().
CUiImage& Box(CUiBench& bench, CObject& parent, const std::string& name, vec2 min, vec2 size)
{
    return bench.MakeBox(parent, name, min, size).AddComponent<CUiImage>();
}

// The recorder keeps the address of the log, so the log must live for as long as events can reach
// the object. Passing the same log for several objects is what interleaves their events.
CRecorder& Record(CObject& object, std::vector<std::string>& log)
{
    auto& recorder = object.AddComponent<CRecorder>();
    recorder.Log = &log;
    return recorder;
}

} // namespace

// Compares the whole log in the first two parts, so an extra, missing or reordered event fails as
// well.
TEST(UiEvents, ClicksNeedPressAndReleaseOnTheSameHandlerAndDragsPassTheThreshold)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    std::vector<std::string> log;
    CObject& a = Box(bench, canvas, "A", {0, 0}, {200, 200}).Object();
    CObject& b = Box(bench, canvas, "B", {300, 0}, {200, 200}).Object();
    Record(a, log);
    Record(b, log);
    bench.Frame();
    bench.Tap({100, 100});
    // The release comes before the click, and the exit comes last because the touch is over and no
    // longer hovers anything.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    // Press on A, slide to B: A gets its release but no click; B is entered on the way.
    log.clear();
    bench.Press({100, 100});
    // The 300 units of travel start a drag, which stays with A, where the press began, while
    // hovering passes to B.
    bench.Move({400, 100});
    bench.Release({400, 100});
    // A still receives the drag, the release and the end of the drag although the pointer is over
    // B. B sees only the enter and the exit, and nobody gets a click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:begin", "A:drag", "A:up", "A:end", "B:exit"}));
    // Movement within the drag threshold is still a click.
    log.clear();
    bench.Ui.Events().SetPixelDragThreshold(10);
    bench.Press({100, 100});
    // Five units of travel stay under the threshold of ten, and the release point is still inside
    // A, so the press counts as a click and no drag begins.
    bench.Move({105, 100});
    bench.Release({105, 100});
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:begin"), 0);
}

// Back has sort order 0 and Front 5, and their boxes cover the same area, so only the order of the
// canvases decides which hit comes first.
TEST(UiEvents, CanvasGroupsMasksAndSortOrderDecideWhatIsHit)
{
    CUiBench bench;
    CObject& back = bench.MakeCanvas("Back", 0);
    CObject& front = bench.MakeCanvas("Front", 5);
    std::vector<std::string> log;
    Record(Box(bench, back, "Below", {0, 0}, {400, 400}).Object(), log);
    CObject& overlay = Box(bench, front, "Overlay", {0, 0}, {400, 400}).Object();
    Record(overlay, log);
    bench.Frame();
    auto hits = bench.Ui.Events().RaycastAll({50, 50});
    // Asserted rather than expected, because the next line indexes the list and an empty one would
    // be read out of bounds.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object->Name(), "Overlay");
    // A group that does not block lets touches through to what lies beneath.
    overlay.AddComponent<CCanvasGroup>().SetBlocksRaycasts(false);
    bench.Tap({50, 50});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Below:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Overlay:click"), 0);
    // A mask clips hits as it clips drawing, and masks inside masks clip to what they share.
    CObject& window = Box(bench, front, "Window", {500, 0}, {100, 100}).Object();
    // The window spans x 500 to 600. The inner mask starts 50 further in and spans 550 to 650, so
    // the two share only 550 to 600.
    window.AddComponent<CUiMask>();
    CObject& inner = bench.MakeBox(window, "Inner", {50, 0}, {100, 100});
    inner.AddComponent<CUiMask>();
    inner.AddComponent<CUiImage>();
    // Starts at x 500 and runs to 800, wider than both masks, so that clipping alone limits where
    // it can be hit.
    Box(bench, inner, "Content", {-50, 0}, {300, 100});
    bench.Frame();
    // 570 lies in the shared strip, so the content is hit. 520 is inside the window but left of
    // the inner mask, which leaves the window itself. 620 is inside the inner mask and the content
    // but past the window's edge, so nothing is hit.
    EXPECT_EQ(bench.Ui.Events().RaycastAll({570, 50}).front().Object->Name(), "Content");
    EXPECT_EQ(bench.Ui.Events().RaycastAll({520, 50}).front().Object->Name(), "Window");
    EXPECT_TRUE(bench.Ui.Events().RaycastAll({620, 50}).empty());
}

TEST(UiEvents, FiltersDropHitsBeforeDeliveryUntilTheirOwnerEnds)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    std::vector<std::string> log;
    CObject& panel = Box(bench, canvas, "Panel", {0, 0}, {400, 400}).Object();
    CObject& allowed = Box(bench, panel, "Allowed", {0, 0}, {100, 100}).Object();
    // Added after the panel on the same canvas, so it lies on top of Allowed and takes the tap
    // unless a filter drops it.
    CObject& blocked = Box(bench, canvas, "Blocked", {0, 0}, {100, 100}).Object();
    Record(allowed, log);
    Record(blocked, log);
    bench.Frame();
    // Carries no data: the filter is tied to its lifetime, so destroying it is what removes the
    // filter.
    struct SLock : CLifetimeOwner
    {
    };
    // Held by pointer so that the test can end the lock midway while the bench lives on.
    auto lock = std::make_unique<SLock>();
    // Only objects at or below the panel stay touchable, as an input lock keeps them.
    bench.Ui.Events().AddRaycastFilter(*lock, [&](const SUiRaycastHit& hit)
                                       { return hit.Object.Get() == &panel || hit.Object->IsChildOf(panel); });
    bench.Tap({50, 50});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Allowed:click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Blocked:click"), 0);
    // Shows that Blocked was on top all along and that it was the filter, not the layout, that let
    // Allowed take the tap.
    EXPECT_EQ(bench.Ui.Events().RaycastUnfiltered({50, 50}).front().Object.Get(), &blocked);
    lock.reset();
    log.clear();
    bench.Tap({50, 50});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Blocked:click"), 1);
}

// A drag that starts on an object without a drag handler goes to a handler above it. Here that is
// the map, which the filter does not allow, so the drag must not reach it.
TEST(UiEvents, AFilteredDragLeavesTheHandlerAboveTheAllowedObjectStill)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    std::vector<std::string> log;
    // A map that scrolls, with one marker on it that only clicks.
    CObject& map = Box(bench, canvas, "Map", {0, 0}, {400, 400}).Object();
    CObject& marker = Box(bench, map, "Marker", {0, 0}, {100, 100}).Object();
    Record(map, log);
    int clicks = 0;
    auto& button = marker.AddComponent<CButton>();
    button.Clicked.Connect(button, [&] { ++clicks; });
    bench.Frame();
    struct SLock : CLifetimeOwner
    {
    };
    auto lock = std::make_unique<SLock>();
    bench.Ui.Events().AddRaycastFilter(*lock, [&](const SUiRaycastHit& hit)
                                       { return hit.Object.Get() == &marker || hit.Object->IsChildOf(marker); });
    // Starts on the marker, which ends at y 100, and finishes at y 250, where only the map lies.
    // The release is therefore off the marker and does not count as a click.
    const auto slide = [&]
    {
        bench.Press({50, 50});
        bench.Move({50, 250});
        bench.Release({50, 250});
    };
    slide();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Map:drag"), 0) << "the map moved under the lock";
    bench.Tap({50, 50});
    // Exactly one: the slide before it added none, and the tap added this one.
    EXPECT_EQ(clicks, 1) << "the marker still takes its press";
    lock.reset();
    slide();
    // The log is not cleared in between, so the single drag comes from this second slide, made
    // with the same movement as the first.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Map:drag"), 1);
}

// The click count stays at 1 from the first release to the end, so every later tap checks that a
// disabled button ignores it.
TEST(UiEvents, ButtonsClickOnlyWhileInteractableAndShowTheirState)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    auto& image = Box(bench, canvas, "Button", {0, 0}, {300, 120});
    auto& button = image.Object().AddComponent<CButton>();
    int clicks = 0;
    button.Clicked.Connect(button, [&] { ++clicks; });
    bench.Frame();
    bench.Press({100, 60});
    EXPECT_EQ(button.CurrentState(), ESelectionState::Pressed);
    bench.Frame();
    bench.Frame();
    bench.Release({100, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentState(), ESelectionState::Normal);
    // A group above that forbids interaction disables it: no clicks, the disabled tint.
    auto& group = canvas.AddComponent<CCanvasGroup>();
    group.SetInteractable(false);
    bench.Frame();
    EXPECT_EQ(button.CurrentState(), ESelectionState::Disabled);
    bench.Tap({100, 60});
    EXPECT_EQ(clicks, 1);
    // The tint fades towards the disabled colour over several frames, so the test lets it settle
    // before comparing.
    for (int i = 0; i < 20; ++i)
    {
        bench.Frame();
    }
    EXPECT_NEAR(image.Tint().a, button.Colors()._disabled.a, 1e-3f);
    // Switched off, the group forbids nothing; switched on again, it does.
    group.SetEnabled(false);
    bench.Frame();
    EXPECT_EQ(button.CurrentState(), ESelectionState::Normal);
    group.SetEnabled(true);
    bench.Frame();
    EXPECT_EQ(button.CurrentState(), ESelectionState::Disabled);
    // Moved under a group that forbids touches, the button takes none; moved back, it does again.
    group.SetInteractable(true);
    CObject& locked = canvas.CreateChild("Locked");
    locked.AddComponent<CCanvasGroup>().SetInteractable(false);
    image.Object().SetParent(&locked, true);
    bench.Frame();
    EXPECT_EQ(button.CurrentState(), ESelectionState::Disabled);
    image.Object().SetParent(&canvas, true);
    bench.Frame();
    EXPECT_EQ(button.CurrentState(), ESelectionState::Normal);
    // This is the button's own switch, with no group involved, and it stops the very next tap
    // without a frame in between.
    button.SetInteractable(false);
    bench.Tap({100, 60});
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, ATextFieldTakesTypedTextWhileEditing)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CTemplateLoader loader;
    // Authored as a layout would author it.
    CObject& authored = loader.Instantiate(ParseYaml(R"(
name: Editor
components:
  - type: CRectTransform
    fields: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 300], sizeDelta: [600, 120]}
  - type: CUiImage
  - type: CTextField
    fields: {textComponent: "Text#CUiText", placeholder: "Hint#CUiText", characterLimit: 8}
children:
  - name: Text
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, 0]}
      - type: CUiText
  - name: Hint
    components:
      - type: CRectTransform
        fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, 0]}
      - type: CUiText
        fields: {text: NICKNAME}
)",
                                                     "editor.yaml"),
                                           bench.Scene, &canvas);
    auto& editor = authored.RequireComponent<CTextField>();
    std::vector<std::string> ended;
    editor.EditEnded.Connect(editor, [&](const std::string& value) { ended.push_back(value); });
    bench.Frame();
    EXPECT_TRUE(authored.FindChild("Hint")->ActiveSelf());
    // Feeds the event and processes it at once, so the field's text can be checked without running
    // a frame.
    auto type = [&](const std::string& typed)
    {
        SWindowEvent event{SWindowEvent::EKind::TextInput};
        event.Text = typed;
        bench.Input.Feed(event);
        bench.Input.Process();
    };
    auto key = [&](EWindowKey pressed)
    {
        SWindowEvent event{SWindowEvent::EKind::Key};
        event.Key = pressed;
        bench.Input.Feed(event);
        bench.Input.Process();
    };
    // Typing before the field is tapped goes nowhere.
    type("x");
    EXPECT_EQ(editor.Text(), "");
    // The field covers x 0 to 600 and y 300 to 420, so this is its centre.
    bench.Tap({300, 360});
    EXPECT_TRUE(editor.IsEditing());
    EXPECT_TRUE(bench.Input.IsTextInputActive());
    type("Sniper");
    // "Sniper" and "Wolf" make ten characters; the first two of the second piece fit and the rest
    // are dropped, rather than the whole piece being refused.
    type("Wolf");
    // The limit keeps eight characters.
    EXPECT_EQ(editor.Text(), "SniperWo");
    EXPECT_FALSE(authored.FindChild("Hint")->ActiveSelf());
    // Backspace leaves "SniperW", Home and Right put the caret after the "S", Delete takes the
    // "n", and the typed letter fills the gap.
    key(EWindowKey::Backspace);
    key(EWindowKey::Home);
    key(EWindowKey::Right);
    key(EWindowKey::Delete);
    type("ñ");
    EXPECT_EQ(editor.Text(), "SñiperW");
    // The caret counts characters, not bytes: "ñ" takes two bytes in UTF-8, so a byte offset would
    // be 3 here.
    EXPECT_EQ(editor.CaretIndex(), 2);
    bench.Frame();
    EXPECT_EQ(authored.FindPath("Text")->RequireComponent<CUiText>().Text(), "SñiperW");
    // Tapping elsewhere ends editing.
    bench.Tap({900, 1500});
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_FALSE(bench.Input.IsTextInputActive());
    // One entry with the final text: the signal fires when editing ends, not at each keystroke.
    EXPECT_EQ(ended, std::vector<std::string>{"SñiperW"});
}

TEST(UiEvents, AButtonThatDestroysItsScreenAndAHandlerThatThrowsLeaveTheSystemWorking)
{
    CUiBench bench;
    CObject& menu = bench.MakeCanvas("Menu", 1);
    CObject& below = bench.MakeCanvas("Below", 0);
    std::vector<std::string> log;
    Record(Box(bench, below, "Floor", {0, 0}, {1080, 1920}).Object(), log);
    auto& close = Box(bench, menu, "Close", {0, 0}, {200, 200}).Object().AddComponent<CButton>();
    // Destroys the canvas that holds the button while its own click is still being delivered.
    close.Clicked.Connect(close, [&] { menu.Destroy(); });
    bench.Frame();
    bench.Tap({100, 100});
    bench.Frame();
    EXPECT_EQ(bench.Scene.FindRoot("Menu"), nullptr);
    // The next touch reaches what lay beneath.
    bench.Tap({100, 100});
    // The count covers both taps, so it also shows that the first one, taken by the button, did
    // not fall through to the floor.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Floor:click"), 1);
    // The destroyed button was under the pointer, so no dead reference to it may remain in the
    // hovered list.
    for (const auto& hovered : bench.Ui.Events().Pointer(0)->Hovered)
    {
        EXPECT_TRUE(hovered);
    }
    // A handler that throws is logged; the press still completes into a click.
    CObject& faulty = Box(bench, below, "Faulty", {500, 500}, {200, 200}).Object();
    // Sits on the same object as the recorder and is added before it, so the throw must not keep
    // the click from the component next to it.
    faulty.AddComponent<CThrowingHandler>();
    Record(faulty, log);
    bench.Frame();
    bench.Tap({600, 600});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Faulty:click"), 1);
}
