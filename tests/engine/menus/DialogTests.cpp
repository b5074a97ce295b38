/*
 * Drives a sample dialog through Set, which takes one data object for the content and one for the
 * buttons. The factories choose a block for each by the data's class, make it under the matching
 * holder and reuse it on later calls. A click on a closing button puts a close request on the bus,
 * which the fixture writes down, and the button's action runs after the dialog has closed. As the
 * dialog has no animation, a whole close and reopen fits in one call and no test here advances
 * frames.
 */
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/dialogs/DialogPlainTextContent.h"
#include "engine/menus/dialogs/DialogSingleButtonLayout.h"
#include "engine/menus/dialogs/DialogTwoButtonLayout.h"
#include "engine/menus/dialogs/DialogYesNoButtonLayout.h"
#include "engine/menus/samples/SampleDialogMenu.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// A second kind of content, to show that each data class gets its own block.
class CNoteData final : public IDialogContentData
{
public:
    explicit CNoteData(bool closable) : Closable(closable) {}
    bool Closable;
};

class CNoteContent final : public CDialogContentBase
{
public:
    // The factory matches data to a block by this type, so it must name the same class that Set
    // converts to.
    const std::type_info& GetDataType() const override { return typeid(CNoteData); }
    void Set(const IDialogContentData& data) override
    {
        // The conversion comes first: data of another class throws std::invalid_argument here,
        // before the flag changes or the base class sees the data.
        _closable = DialogDataAs<CNoteData>(data, *this).Closable;
        CDialogContentBase::Set(data);
    }
    // The dialog passes this answer on, and the manager's escape then obeys it.
    bool CanBeClosedByEscape() const override { return _closable; }

private:
    // Holds until the first Set replaces it with the data's own flag.
    bool _closable = true;
};
REGISTER_COMPONENT(CNoteContent);

/// Content data that no template shows.
class CUnknownData final : public IDialogContentData
{
};

// Builds one entry for a layout's "children:" list, hence the two leading spaces. Each button is
// 300 wide, so a pair at x -160 and 160 stands 320 apart and leaves a gap of 20. The swapper lists
// its sprites as red, green, blue, and the Label child carries the text that tests read back.
std::string ButtonYaml(const std::string& name, int x)
{
    return "  - name: " + name + "\n    components:\n      - {type: CRectTransform, fields: {anchoredPosition: [" + std::to_string(x) +
           ", 0], sizeDelta: [300, 140]}}\n      - {type: CUiImage}\n      - {type: CUiComponentImage}\n      - {type: CUiButton}\n"
           "      - {type: CUiButtonSpriteSwapper, fields: {sprites: [{default: red}, {default: green}, {default: blue}]}}\n"
           "    children:\n      - {name: Label, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n";
}

/// A dialog (7) without animation, and factories with a plain text, a note and three button layouts. Every close
/// request on the bus is written down, and closes the dialog.
class CDialogTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        // The menu finds its panel and holders by child name, so those names must match the
        // children listed below and the ones passed to Holder.
        World.AddTemplate("menus/dialog", R"(
name: Dialog
components:
  - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
  - {type: CCanvas}
  - {type: CGraphicRaycaster}
  - {type: CCanvasGroup}
  - {type: CCanvasMenuActivator}
  - {type: CSampleDialogMenu, fields: {id: 7, menuName: Dialog, panel: "Panel#CRectTransform", contentHolder: Content, buttonsHolder: Buttons}}
children:
  - {name: Panel, components: [{type: CRectTransform, fields: {sizeDelta: [100, 100]}}]}
  - {name: Content, components: [{type: CRectTransform, fields: {sizeDelta: [0, 0]}}]}
  - {name: Buttons, components: [{type: CRectTransform, fields: {sizeDelta: [0, 0]}}]}
)");
        // The position (0, 40) and size 800 by 500 are what the panel is later expected to take
        // over. The template is inactive, so a copy shows only once it is switched on.
        World.AddTemplate("dialogs/text", R"(
name: Text
active: false
components:
  - {type: CRectTransform, fields: {anchoredPosition: [0, 40], sizeDelta: [800, 500]}}
  - {type: CDialogPlainTextContent, fields: {header: "Header#CUiComponentText", textContent: "Body#CUiComponentText"}}
children:
  - {name: Header, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}
  - {name: Body, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}
)");
        World.AddTemplate(
            "dialogs/note",
            "name: Note\nactive: false\ncomponents: [{type: CRectTransform, fields: {sizeDelta: [400, 300]}}, {type: CNoteContent}]\n");
        // The single layout names its button, label and swapper as fields; the path "OK/Label"
        // reaches the button's child.
        World.AddTemplate(
            "dialogs/one",
            "name: One\nactive: false\ncomponents:\n  - {type: CRectTransform}\n"
            "  - {type: CDialogSingleButtonLayout, fields: {button: \"OK#CUiButton\", buttonText: \"OK/Label#CUiComponentText\","
            " buttonSpriteSwapper: \"OK#CUiButtonSpriteSwapper\"}}\nchildren:\n" +
                ButtonYaml("OK", 0));
        // Just the two buttons are named as fields here, yet the tests also expect each one's
        // label and colour to follow the data.
        World.AddTemplate("dialogs/two",
                          "name: Two\nactive: false\ncomponents:\n  - {type: CRectTransform}\n"
                          "  - {type: CDialogTwoButtonLayout, fields: {leftButton: \"Left#CUiButton\", rightButton: \"Right#CUiButton\"}}\n"
                          "children:\n" +
                              ButtonYaml("Left", -160) + ButtonYaml("Right", 160));
        World.AddTemplate("dialogs/yesno",
                          "name: YesNo\nactive: false\ncomponents:\n  - {type: CRectTransform}\n"
                          "  - {type: CDialogYesNoButtonLayout, fields: {yesButton: \"Yes#CUiButton\", noButton: \"No#CUiButton\"}}\n"
                          "children:\n" +
                              ButtonYaml("Yes", -160) + ButtonYaml("No", 160));
        // Indented as an entry of the scene's object list. No template here serves CUnknownData,
        // which is what the missing-template test relies on.
        std::string factories = R"(  - name: Dialogs
    components:
      - {type: CDialogContentFactory, fields: {templates: [{assetPath: dialogs/text}, {assetPath: dialogs/note}]}}
      - {type: CDialogButtonsFactory, fields: {templates: [{assetPath: dialogs/one}, {assetPath: dialogs/two}, {assetPath: dialogs/yesno}]}}
)";
        LoadMenuScene("[{id: 7, bundleLink: {assetPath: menus/dialog}}]", factories);
        World.Bus->Subscribe<CSignalCloseDialog>([this](const CSignalCloseDialog&) { World.Journal.Write("close requested"); });
    }

    CSampleDialogMenu& Dialog() { return Manager().GetMenu<CSampleDialogMenu>(7); }
    // The result is dereferenced unchecked, so the name must be Panel, Content or Buttons.
    CObject& Holder(const char* name) { return *Dialog().Object().FindChild(name); }
    // The sprite's name stands for the button's colour in the checks.
    static std::string SpriteOf(CObject& button) { return button.RequireComponent<CUiImage>().Sprite()->Name(); }

    /// The buttons' colours, by sprite name.
    Platform::CUiSystem Ui;
    // One block of 4 by 4 pixels at 4 bytes each, 64 bytes, shared by the three sprites; they
    // differ by name alone.
    std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(4 * 4 * 4, 255);
    // Members are initialised in the order they are declared, so this must stay below Ui and
    // Pixels, which it reads. All of them exist before SetUp adds the templates that mention red,
    // green and blue.
    std::shared_ptr<const Platform::CSprite> Sprites[3] = {Ui.Sprites().Add("red", 4, 4, Pixels), Ui.Sprites().Add("green", 4, 4, Pixels),
                                                           Ui.Sprites().Add("blue", 4, 4, Pixels)};
    // Lists a holder's children in the order they were made. With activeOnly false it includes
    // blocks that were made earlier and are now hidden, which shows whether a second copy was
    // created.
    std::vector<std::string> Names(const char* holder, bool activeOnly)
    {
        std::vector<std::string> names;
        for (auto* child : Holder(holder).Children())
        {
            if (!activeOnly || child->ActiveSelf())
            {
                names.push_back(child->Name());
            }
        }
        return names;
    }
    // Calls the button's handler directly, without going through raycasts or the event system. The
    // layout must have been made by an earlier Set, since the lookups are not checked for null.
    void Click(const char* layout, const char* button)
    {
        SPointerEventData data;
        Holder("Buttons").FindChild(layout)->FindChild(button)->RequireComponent<CUiButton>().OnPointerClick(data);
    }
    // The body is derived from the header: "First" gives "Body of First".
    static std::shared_ptr<CDialogPlainTextContentData> Text(const std::string& header, bool closable = true)
    {
        return std::make_shared<CDialogPlainTextContentData>(header, "Body of " + header, closable);
    }
};

} // namespace

TEST_F(CDialogTest, ShowsTheBlocksThatTheDataPicksAndMakesEachKindOnce)
{
    // Both actions are empty; a click must still close the dialog.
    auto yesNo = std::make_shared<CDialogYesNoButtonLayoutData>(nullptr, nullptr);
    Dialog().Set(Text("First"), yesNo);
    EXPECT_EQ(Dialog().State(), EMenuState::Opened);
    // This reference is read again after the dialog has closed and reopened, which works because
    // the text block is reused and not rebuilt.
    auto& header = Holder("Content").FindChild("Text")->FindChild("Header")->RequireComponent<CUiText>();
    EXPECT_EQ(header.Text(), "First");
    // The panel takes the content's size and the place its template was drawn at; the content sits at the origin.
    auto& panel = Holder("Panel").RequireComponent<CRectTransform>();
    EXPECT_EQ(panel.Rect().Size, vec2(800, 500));
    EXPECT_EQ(panel.AnchoredPosition(), vec2(0, 40));
    EXPECT_EQ(Holder("Content").FindChild("Text")->RequireComponent<CRectTransform>().AnchoredPosition(), vec2(0));
    // Kept to compare addresses after the second Set: the same object must come back, not merely
    // one with the same name.
    CObject* madeText = Holder("Content").FindChild("Text");

    Click("YesNo", "Yes");
    EXPECT_EQ(Dialog().State(), EMenuState::Closed);
    EXPECT_TRUE(Names("Content", true).empty());

    Dialog().Set(Text("Second"), yesNo);
    EXPECT_EQ(Holder("Content").FindChild("Text"), madeText);
    EXPECT_EQ(header.Text(), "Second");
    Click("YesNo", "No");

    Dialog().Set(std::make_shared<CNoteData>(false), yesNo);
    // The text block stays under the holder, hidden, next to the new note; the active-only list
    // then shows the note alone.
    EXPECT_EQ(Names("Content", false), (std::vector<std::string>{"Text", "Note"}));
    EXPECT_EQ(Names("Content", true), std::vector<std::string>{"Note"});
    // Three calls to Set with the same kind of buttons have made a single layout.
    EXPECT_EQ(Names("Buttons", false), std::vector<std::string>{"YesNo"});
    // The note was built with false, so the dialog refuses escape and the manager reports that
    // nothing was escaped.
    EXPECT_FALSE(Dialog().CanBeClosedByEscape());
    EXPECT_FALSE(Manager().TryEscapeCurrentMenu());
    EXPECT_EQ(Holder("Panel").RequireComponent<CRectTransform>().Rect().Size, vec2(400, 300));
}

TEST_F(CDialogTest, SettingAnOpenDialogClosesItAndReopensItWithTheNewData)
{
    auto yesNo = std::make_shared<CDialogYesNoButtonLayoutData>(nullptr, nullptr);
    Dialog().Set(Text("First"), yesNo);
    // Drops the first opening's signals, so the list below holds just what the second Set causes.
    World.Signals.clear();
    Dialog().Set(Text("Second"), std::make_shared<CDialogYesNoButtonLayoutData>(nullptr, nullptr));
    // The old showing is closed in full before the new one opens, all within the one call.
    EXPECT_EQ(World.Signals, (std::vector<std::string>{"CloseStart 7", "CloseEnd 7", "OpenStart 7", "OpenEnd 7"}));
    EXPECT_EQ(Holder("Content").FindChild("Text")->FindChild("Header")->RequireComponent<CUiText>().Text(), "Second");
}

TEST_F(CDialogTest, YesAndNoAskToCloseBeforeTheyActAndTheActionRunsThoughTheDialogClosedAtOnce)
{
    std::vector<std::string> order;
    // The action writes the state it finds when it runs. "yes:Closed" therefore proves that the
    // close request was sent and carried out before the action.
    auto answers = std::make_shared<CDialogYesNoButtonLayoutData>([&] { order.push_back("yes:" + EnumName(Dialog().State())); }, nullptr);
    Dialog().Set(Text("Leave?"), answers);
    Click("YesNo", "Yes");
    EXPECT_EQ(World.Journal.Starting("close"), std::vector<std::string>{"close requested"});
    EXPECT_EQ(order, std::vector<std::string>{"yes:Closed"});

    // Cleared so that the one request expected next can come only from the second click.
    World.Journal.Lines.clear();
    Dialog().Set(Text("Leave?"), answers);
    Click("YesNo", "No");
    EXPECT_EQ(World.Journal.Starting("close"), std::vector<std::string>{"close requested"});
    EXPECT_EQ(Dialog().State(), EMenuState::Closed);
    // No has an empty action, so the list still holds the single entry from Yes.
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(CDialogTest, ButtonsAskToCloseBeforeTheyActAndTheActionRunsThoughTheDialogClosedAtOnce)
{
    std::vector<std::string> order;
    // The arguments run left then right, each as action, label and colour. Blue picks the third
    // sprite in the swapper's list and red the first.
    auto two = std::make_shared<CDialogTwoButtonLayoutData>([&] { order.push_back("left:" + EnumName(Dialog().State())); }, "Stay",
                                                            CDialogTwoButtonLayoutData::EButtonColor::Blue, nullptr, "Leave",
                                                            CDialogTwoButtonLayoutData::EButtonColor::Red);
    Dialog().Set(Text("Leave?"), two);
    auto& left = *Holder("Buttons").FindChild("Two")->FindChild("Left");
    EXPECT_EQ(left.FindChild("Label")->RequireComponent<CUiText>().Text(), "Stay");
    EXPECT_EQ(SpriteOf(left), "blue");
    EXPECT_EQ(SpriteOf(*Holder("Buttons").FindChild("Two")->FindChild("Right")), "red");
    Click("Two", "Left");
    EXPECT_EQ(World.Journal.Starting("close"), std::vector<std::string>{"close requested"});
    EXPECT_EQ(order, std::vector<std::string>{"left:Closed"});

    World.Journal.Lines.clear();
    Dialog().Set(Text("Leave?"), two);
    Click("Two", "Right");
    EXPECT_EQ(World.Journal.Starting("close"), std::vector<std::string>{"close requested"});
    EXPECT_EQ(Dialog().State(), EMenuState::Closed);
}

TEST_F(CDialogTest, ASingleButtonThatDoesNotCloseOnlyActsAndAnInactiveOneDoesNothing)
{
    int clicks = 0;
    // The final false makes the button act without asking to close, so the dialog is still open
    // after the click.
    auto one = std::make_shared<CDialogSingleButtonLayoutData>([&] { ++clicks; }, "Retry", EButtonColor::Green, false);
    Dialog().Set(Text("Offline"), one);
    auto& layout = Holder("Buttons").FindChild("One")->RequireComponent<CDialogSingleButtonLayout>();
    EXPECT_EQ(SpriteOf(*Holder("Buttons").FindChild("One")->FindChild("OK")), "green");
    Click("One", "OK");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(World.Journal.Starting("close").empty());
    EXPECT_EQ(Dialog().State(), EMenuState::Opened);
    // A click that reaches the handler of a button that is not interactable must be ignored, so
    // the count stays at 1.
    layout.SetButtonInteractable(false);
    Click("One", "OK");
    EXPECT_EQ(clicks, 1);
}

TEST_F(CDialogTest, DataWithoutATemplateOrOfTheWrongClassIsLoggedAndTheDialogStillOpens)
{
    Dialog().Set(std::make_shared<CUnknownData>(), std::make_shared<CDialogYesNoButtonLayoutData>(nullptr, nullptr));
    EXPECT_EQ(Dialog().State(), EMenuState::Opened);
    ASSERT_EQ(World.Errors.Lines().size(), 1u);
    // The message is checked in two pieces, which leaves out whatever is written before the class
    // name.
    EXPECT_NE(World.Errors.Lines()[0].find("No content fot data type "), std::string::npos) << World.Errors.Lines()[0];
    EXPECT_NE(World.Errors.Lines()[0].find("CUnknownData found"), std::string::npos) << World.Errors.Lines()[0];
    World.Errors.Clear();

    // Making a block through the factory and calling its Set directly lets the exception reach the
    // test, where the dialog would have logged it.
    auto& factory = World.Find<CDialogContentFactory>(*Scene);
    CDialogContentBase& made = factory.Create(typeid(CNoteData), *Scene->Roots().back());
    EXPECT_THROW(
        {
            try
            {
                made.Set(*Text("wrong"));
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_NE(std::string(error.what()).find("Incorrect data type OrvaneEngine::CDialogPlainTextContentData for "),
                          std::string::npos)
                    << error.what();
                // Thrown on after its text is checked, so that the outer check still sees the
                // exception and its type.
                throw;
            }
        },
        std::invalid_argument);
}

} // namespace MenuTests
