#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/ui/tutorial/TutorialViewTypes.h"
#include "game/ui/tutorial/UiTutorialArrow.h"
#include "game/ui/tutorial/UiTutorialHand.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <filesystem>
#include <memory>
#include <string>

namespace TutorialHighlightTests
{

using namespace GameUiTests;

namespace
{

/// The tutorials' pointers over a screen with a control in its middle, one near each side and one as close to the
/// bottom as the tab bar's buttons.
class CTutorialHighlightTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(ContentPath("layouts/tutorial/sprites")))
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), "tutorial/" + entry.path().stem().string(), entry.path().string());
        }
        LoadScene("[]", R"(
  - name: Screen
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - name: Middle
        components: [{type: CRectTransform, fields: {sizeDelta: [200, 100]}}]
      - name: Left
        components: [{type: CRectTransform, fields: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5], anchoredPosition: [12, 0], sizeDelta: [200, 100]}}]
      - name: Right
        components: [{type: CRectTransform, fields: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], pivot: [1, 0.5], anchoredPosition: [-12, 0], sizeDelta: [200, 100]}}]
      - name: Bottom
        components: [{type: CRectTransform, fields: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 4], sizeDelta: [200, 100]}}]
      - include: tutorial/tutorial_pointers
)");
    }

    SRect RectOf(const std::string& path) const
    {
        return Scene->Find("Root/Screen/" + path)->RequireComponent<CRectTransform>().WorldRect();
    }
    void Highlight(const std::string& control, vec2 sizeOffset)
    {
        auto& rect = Scene->Find("Root/Screen/" + control)->RequireComponent<CRectTransform>();
        Player.Bus.Send(
            CShowTutorialHighlightSignal(rect, ETutorialHighlightRectType::Rectangle).SetSizeOffset(sizeOffset.x, sizeOffset.y));
        Seconds(1);
    }
};

bool Encloses(const SRect& outer, const SRect& inner)
{
    constexpr float slack = 0.01f;
    return outer.Min.x <= inner.Min.x + slack && outer.Min.y <= inner.Min.y + slack && outer.Max().x + slack >= inner.Max().x &&
           outer.Max().y + slack >= inner.Max().y;
}

} // namespace

TEST_F(CTutorialHighlightTest, TheFrameGoesRoundItsControlAndGivesUpOnlyWhatWouldLeaveTheScreen)
{
    const SRect screen = RectOf("");
    Highlight("Middle", {120, 40});
    const SRect middle = RectOf("Middle");
    const SRect frame = RectOf("TutorialPointers/Highlight/Frame");
    EXPECT_NEAR(frame.Width(), middle.Width() + 120, 0.01f);
    EXPECT_NEAR(frame.Height(), middle.Height() + 40, 0.01f);
    EXPECT_NEAR(frame.Center().x, middle.Center().x, 0.01f);

    struct SCase
    {
        const char* Control;
        bool Enclosed;
    };
    // Closer to the edge than the line stands out, the frame cannot take the whole control in and stay on the screen.
    for (const SCase& each : {SCase{"Left", true}, SCase{"Right", true}, SCase{"Bottom", false}})
    {
        SCOPED_TRACE(each.Control);
        Highlight(each.Control, {120, 40});
        const SRect target = RectOf(each.Control);
        const SRect edged = RectOf("TutorialPointers/Highlight/Frame");
        // All of the drawn line shows, and the sides away from the edge keep their margins.
        EXPECT_TRUE(Encloses(screen, RectOf("TutorialPointers/Highlight/Frame/Rectangle")));
        EXPECT_EQ(Encloses(edged, target), each.Enclosed);
        EXPECT_NEAR(edged.Max().y, target.Max().y + 20, 0.01f);
    }
    // The left control's frame keeps its whole margin on the right.
    Highlight("Left", {120, 40});
    EXPECT_NEAR(RectOf("TutorialPointers/Highlight/Frame").Max().x, RectOf("Left").Max().x + 60, 0.01f);
}

// The pointers stand above every screen, the loading curtain too: the frame round the map's play button went on
// fading over the curtain that the press brought up.
TEST_F(CTutorialHighlightTest, APointerGoesAtOnceWhenALoadStarts)
{
    auto& middle = Scene->Find("Root/Screen/Middle")->RequireComponent<CRectTransform>();
    Player.Bus.Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(middle)));
    Player.Bus.Send(CShowTutorialArrowSignal(std::make_shared<CTutorialRectTarget>(middle), ETutorialArrowDirection::PointDown));
    Highlight("Middle", {120, 40});
    auto& highlight = *Scene->Find("Root/Screen/TutorialPointers/Highlight");
    ASSERT_GT(highlight.RequireComponent<CCanvasGroup>().Alpha(), 0.8f);
    ASSERT_TRUE(Find<CUiTutorialHand>().IsShown());
    ASSERT_TRUE(Find<CUiTutorialArrow>().IsShown());

    Player.Bus.Send(CGameModeLoadStartedSignal{});
    EXPECT_EQ(highlight.RequireComponent<CCanvasGroup>().Alpha(), 0.0f);
    EXPECT_FALSE(highlight.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_FALSE(Find<CUiTutorialHand>().IsShown());
    EXPECT_FALSE(Find<CUiTutorialArrow>().IsShown());

    // The next screen's tutorial points again as before.
    Highlight("Left", {120, 40});
    EXPECT_GT(highlight.RequireComponent<CCanvasGroup>().Alpha(), 0.8f);
}

} // namespace TutorialHighlightTests
