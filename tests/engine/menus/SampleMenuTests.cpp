/*
 * Runs the sample menu and dialog through a whole application in an offscreen window, driving them
 * with fed taps and back presses and reading back component states and drawn pixels. The fixture
 * registers sprites and layouts, loads the sample scene and wires the back key; each test then
 * opens a menu and steps frames until its animation should be over. Input takes effect on the next
 * step, which is why the tap and back helpers each advance one frame. The frame counts are tied to
 * the length of the authored animations, so longer animations need larger counts.
 */
#include "engine/menus/samples/SampleMenu.h"

#include "platform/animation/Animation.h"
#include "platform/app/Application.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/events/Scrollbar.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/dialogs/DialogPlainTextContent.h"
#include "engine/menus/dialogs/DialogYesNoButtonLayout.h"
#include "engine/menus/dialogs/HyperlinkHandler.h"
#include "engine/menus/samples/SampleDialogMenu.h"
#include "engine/menus/underlays/MenuUnderlay.h"
#include "engine/translation/Translation.h"
#include "engine/widgets/UiButton.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Shots.h"
#include "support/Touches.h"
#include "MenuTestSupport.h"

#include <cstdio>
#include <filesystem>

namespace MenuTests
{

namespace
{

/// The sample screen in an offscreen window, with the game's texts and the kit's sprites, its menus served from
/// their layouts, and the back key wired as the game wires it: refused while the locks block it.
class CSampleMenuTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The step function is handed over before App is constructed, which works because it runs only
    // when frames are stepped later.
    CSampleMenuTest() : CFrameSteps([this](float seconds) { App.Step(seconds); }), World(App.Loop(), App.Scenes(), true)
    {
        auto& atlas = App.Ui().Sprites();
        // Sprites and menu layouts are registered ahead of the scene, which refers to them when it
        // is loaded.
        for (const char* sprite : {"panel", "button_amber", "button_red", "button_blue"})
        {
            atlas.AddFile(std::string("ui/") + sprite, ContentFolder() + "/ui/" + sprite + ".svg", vec4(32));
        }
        atlas.AddFile("samples/backdrop", ContentFolder() + "/layouts/samples/sprites/backdrop.svg");
        for (const char* layout :
             {"samples/sample_menu", "samples/sample_dialog", "samples/sample_dialog_text", "samples/sample_dialog_yes_no"})
        {
            World.AddLayout(layout);
        }
        Scene = &World.LoadSceneLayout("Sample", "samples/sample_screen");
        App.Input().Back.Connect(World.Find<CEventSystem>(*Scene),
                                 [this]
                                 {
                                     if (!Events().IsBackButtonBlocked())
                                     {
                                         Manager().TryEscapeCurrentMenu();
                                     }
                                 });
        // Lets the freshly loaded scene run before a test measures positions or draws it.
        Frames(2);
    }
    // Checked in the destructor's body, while World still exists; an error logged later, as the
    // members are torn down, is not covered.
    ~CSampleMenuTest() override { EXPECT_EQ(World.Errors.Lines(), std::vector<std::string>{}); }

    CMenuManager& Manager() { return World.Find<CMenuManager>(*Scene); }
    CEventSystem& Events() { return World.Find<CEventSystem>(*Scene); }
    // The sample menu has id 100 in the scene and the dialog has 101.
    CSampleMenu& Menu() { return Manager().GetMenu<CSampleMenu>(100); }
    CObject& Continue() { return *Menu().Object().FindPath("Content/Card/Continue"); }

    /// The middle of an object in window pixels from the top left, where the driver would tap it.
    static vec2 WindowCentre(CObject& object) { return TestSupport::WindowCentre(object); }
    void Tap(vec2 at)
    {
        TestSupport::FeedTap(App.Input(), at);
        Frames(1);
    }
    std::string Shot(const std::string& name) { return TestSupport::SaveShot(App.Renderer(), name); }
    // A key without a text throws here, so a missing translation cannot pass as an empty string.
    static std::string Text(const char* key) { return CTranslation::Instance()->GetText(key).value(); }
    void Back()
    {
        App.Input().Feed({SWindowEvent::EKind::Back});
        Frames(1);
    }
    /// A pixel of the drawn frame, 0 to 1.
    vec4 Pixel(const CImage& shot, int x, int y) { return vec4(shot.At(x, y)) / 255.0f; }

    // App has to stay declared above World: World is built from App's loop and scenes, and members
    // are destroyed in reverse order, so World goes first.
    CApplication App{TestSupport::HeadlessWindow()};
    CMenuWorld World;
    CScene* Scene = nullptr;
};

} // namespace

TEST_F(CSampleMenuTest, OpensOverAPausedGameDimmedAndLockedWhileItAnimatesAndTheBackKeyClosesIt)
{
    // Drawn before the menu opens, to have the undimmed colour of one backdrop pixel for the
    // comparison further down.
    App.Renderer().DrawFrame();
    vec4 before = Pixel(App.Renderer().ReadScreen(), 270, 300);
    // With game time stopped, the menu can reach Opened only if its animation does not follow the
    // scaled time.
    App.Scheduler().SetTimeScale(0);
    int clicks = 0;
    // The callback receives the menu as part of opening it, so the click counter is attached
    // before any tap is fed.
    Manager().OpenMenu<CSampleMenu>(
        100, [&](CSampleMenu& menu)
        { menu.Object().FindPath("Content/Card/Continue")->RequireComponent<CUiButton>().OnClick().Subscribe([&] { ++clicks; }); });
    ASSERT_EQ(Menu().State(), EMenuState::Opening);
    Frames(3);
    // While it animates nothing takes touches and the back key is refused.
    Tap(WindowCentre(Continue()));
    Back();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Events().IsInputLocked());
    // Together with the three frames above and one each for the tap and the back press, the
    // opening gets 30 frames. Reaching Opened also shows that the early back press was dropped and
    // not kept for later.
    Frames(25);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_FALSE(Events().IsInputLocked());

    Shot("sample_menu");
    CImage shot = App.Renderer().ReadScreen();
    // The layer dims the artwork above the card; the amber action is bright and the title is readable.
    auto* layer = Menu().Object().Parent()->Child(Menu().Object().SiblingIndex() - 1).GetComponent<CMenuUnderlay>();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->Alpha(), 0.7f);
    vec2 button = WindowCentre(Continue());
    // Channels run from 0 to 1, so the limits below ask for strong red (0.85 is about 217 of 255),
    // at least medium green and little blue.
    vec4 amber = Pixel(shot, static_cast<int>(button.x) - 100, static_cast<int>(button.y));
    EXPECT_GT(amber.r, 0.85f);
    EXPECT_GT(amber.g, 0.5f);
    EXPECT_LT(amber.b, 0.3f);
    // A layer of #05080C at 0.7 lets 0.3 of the artwork through.
    vec4 dimmed = Pixel(shot, 270, 300);
    float layerColour = (5.0f + 8.0f + 12.0f) / 255.0f;
    // Guards the next check, which proves little on a dark pixel. A sum of 0.2 should become 0.2 *
    // 0.3 + 0.098 * 0.7 = 0.129, well outside the tolerance of 0.02, whereas a sum near 0.098
    // would look the same dimmed or not.
    EXPECT_GT(before.r + before.g + before.b, 0.2f);
    EXPECT_NEAR(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) * 0.3f + layerColour * 0.7f, 0.02f);
    auto& title = Menu().Object().FindPath("Content/Card/Title")->RequireComponent<CUiText>();
    EXPECT_EQ(title.Text(), "MISSION BRIEFING");
    EXPECT_FALSE(title.IsClipped());

    // The same key that was refused during the opening is accepted now that the locks are
    // released.
    Back();
    EXPECT_EQ(Menu().State(), EMenuState::Closing);
    Frames(20);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
    EXPECT_FALSE(Manager().IsActive());
    // The underlay is still there after the close, merely inactive, so the pointer taken earlier
    // can be used here.
    EXPECT_FALSE(layer->Object().ActiveInHierarchy());
    // Still zero after the close, so the tap made during the opening was not delivered late.
    EXPECT_EQ(clicks, 0);
}

TEST_F(CSampleMenuTest, ItsMainActionClosesItAndItsSecondAnimationSlidesItUp)
{
    // The second argument selects the animation by index, counted from zero. After 4 frames the
    // content is still more than 200 units below its place; after 29 it must rest at exactly 0.
    Manager().OpenMenu(100, 1);
    Frames(4);
    auto& content = Menu().Object().FindPath("Content")->RequireComponent<CRectTransform>();
    EXPECT_LT(content.AnchoredPosition().y, -200);
    Frames(25);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0);
    Shot("sample_menu_slid");
    // The same tap that did nothing during the opening in the previous test closes the menu here,
    // because the animation is over.
    Tap(WindowCentre(Continue()));
    EXPECT_EQ(Menu().State(), EMenuState::Closing);
    Frames(20);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

TEST_F(CSampleMenuTest, ItsNotesScrollAndItsBadgeBreathesOnlyWhileItShows)
{
    // The menu object exists before its first opening, so its parts can be looked up and checked
    // while it is closed.
    auto& bar = Menu().Object().FindPath("Content/Card/NotesBar")->RequireComponent<CScrollbar>();
    auto& notes = Menu().Object().FindPath("Content/Card/Notes")->RequireComponent<CScrollRect>();
    auto& badge = Menu().Object().FindPath("Content/Card/Badge")->RequireComponent<CAnimation>();
    // Off from the menu's making until it opens.
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_FALSE(notes.IsEnabled());
    EXPECT_FALSE(badge.IsEnabled());

    Manager().OpenMenu(100);
    Frames(30);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_TRUE(bar.IsEnabled());
    EXPECT_TRUE(badge.IsPlaying());
    // Compares two moments 20 frames apart, so the clip's cycle must not be a divisor of that
    // span, or a moving badge would show the same scale.
    const float scale = badge.Object().Transform().LocalScale().x;
    Frames(20);
    EXPECT_NE(badge.Object().Transform().LocalScale().x, scale);
    // The notes are longer than their box: the bar's handle is shorter than its track, and it scrolls them.
    EXPECT_LT(bar.Size(), 1);
    EXPECT_NEAR(bar.Value(), 1, 1e-3f);
    // The bar starts at 1 and its other end is 0. Moving it must carry the notes to normalized
    // position 0, which shows up after a frame.
    bar.SetValue(0);
    Frames(1);
    EXPECT_NEAR(notes.NormalizedPosition().y, 0, 1e-3f);

    // Still on while the menu closes, off once it has.
    Manager().CloseMenu(100);
    // Read in the same frame as the call, so the parts are checked while the close has just begun.
    ASSERT_EQ(Menu().State(), EMenuState::Closing);
    EXPECT_TRUE(bar.IsEnabled());
    Frames(20);
    ASSERT_EQ(Menu().State(), EMenuState::Closed);
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_FALSE(notes.IsEnabled());
    EXPECT_FALSE(badge.IsEnabled());
}

TEST_F(CSampleMenuTest, TheSampleDialogShowsTranslatedTextWithTwoAnswersAndRunsTheChosenOne)
{
    std::vector<std::string> chosen;
    auto& dialog = Manager().GetMenu<CSampleDialogMenu>(101);
    // A title in capitals, as the caller shows it.
    auto text = std::make_shared<CDialogPlainTextContentData>(ToUpper(Text("Sample.Dialog.Title")), Text("Sample.Dialog.Text"), true);
    text->SetTextAlignment(EAlignment::Top);
    // Setting content and buttons also opens the dialog; no OpenMenu call is made. The first
    // callback belongs to the Leave button and the second to the other answer.
    dialog.Set(text, std::make_shared<CDialogYesNoButtonLayoutData>([&] { chosen.push_back("leave"); }, [&] { chosen.push_back("stay"); }));
    Frames(20);
    ASSERT_EQ(dialog.State(), EMenuState::Opened);
    Shot("sample_dialog");
    auto& header = *dialog.ActiveContent()->Object().FindChild("Header")->GetComponent<CUiText>();
    EXPECT_EQ(header.Text(), "LEAVE THE MISSION?");
    EXPECT_FALSE(header.IsClipped());
    CObject& leave = *dialog.ActiveButtons()->Object().FindChild("Leave");
    EXPECT_EQ(leave.FindChild("Label")->RequireComponent<CUiText>().Text(), "LEAVE");
    Tap(WindowCentre(leave));
    // One entry means that the chosen answer ran once and the other not at all.
    EXPECT_EQ(chosen, std::vector<std::string>{"leave"});
    EXPECT_EQ(dialog.State(), EMenuState::Closing);
    Frames(20);
    EXPECT_EQ(dialog.State(), EMenuState::Closed);
}

TEST_F(CSampleMenuTest, ATappedLinkOpensItsWebAddressAndNothingElse)
{
    std::vector<std::string> opened;
    // The opener is shared by the whole process. This one records addresses in place of starting a
    // browser, and reports success for whatever reaches it.
    CDevice::SetUrlOpener(
        [&](std::string_view url)
        {
            opened.emplace_back(url);
            return true;
        });
    // Restores the opener on any way out of the test. It is declared after the list, so the opener
    // that refers to the list is removed before the list is destroyed.
    CScopeGuard restore([] { CDevice::SetUrlOpener(nullptr); });
    // Relies on the sample layout keeping its canvas under the scene's last root.
    CObject& canvas = *Scene->Roots().back()->FindChild("Canvas");
    auto makeLink = [&](const std::string& name, const std::string& url, float y) -> CObject&
    {
        CObject& object = canvas.CreateChild(name);
        auto& rect = CRectTransform::Of(object);
        rect.SetSizeDelta({900, 120});
        rect.SetAnchoredPosition({0, y});
        auto& text = object.AddComponent<CUiText>();
        text.SetRichText(true);
        text.SetFontSize(60);
        text.SetAlignment(EAlignment::Center);
        text.SetText("<link=\"" + url + "\">TERMS OF SERVICE</link>");
        // Added in code, so the handler's construction step is called by hand.
        object.AddComponent<CHyperlinkHandler>().Construct();
        return object;
    };
    CObject& terms = makeLink("Terms", "https://example.org/terms", 300);
    CObject& script = makeLink("Script", "javascript:alert(1)", -300);
    Frames(2);
    Tap(WindowCentre(terms));
    Tap(WindowCentre(script));
    // The third tap lands 80 pixels lower, since window y grows downwards, and must miss the link
    // text. Of the three taps, just the first may reach the opener.
    Tap(WindowCentre(terms) + vec2(0, 80));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
    // The recording opener would have returned true, so the refusal comes from OpenUrl itself,
    // before the opener is asked.
    EXPECT_FALSE(CDevice::OpenUrl("file:///etc/passwd"));
}

} // namespace MenuTests
