#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/ui/tutorial/UiTutorialHand.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <filesystem>
#include <memory>

namespace TutorialHandTests
{

using namespace GameUiTests;

namespace
{

/// The tutorials' pointers over an empty screen, with a button to point at.
class CTutorialHandTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/tutorial/sprites"), "tutorial/");
        LoadScene("[]", R"(
  - name: Screen
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - name: Button
        components: [{type: CRectTransform, fields: {sizeDelta: [200, 100]}}]
      - include: tutorial/tutorial_pointers
)");
    }

    CUiTutorialHand& Hand() const { return Find<CUiTutorialHand>(); }
    void ShowWithDelay(float seconds)
    {
        auto& button = Scene->Find("Root/Screen/Button")->RequireComponent<CRectTransform>();
        Player.Bus.Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(button)).SetDelayInSecsBeforeShow(seconds));
    }
};

} // namespace

TEST_F(CTutorialHandTest, ADelayedShowHoldsTouchesBackUntilTheHandShowsAndLetsGoQuietlyWhenTheSceneGoesFirst)
{
    auto& events = Find<OrvaneEngine::CEventSystem>();
    ShowWithDelay(0.5f);
    EXPECT_TRUE(events.IsBackButtonBlocked());
    Seconds(1);
    EXPECT_TRUE(Hand().IsShown());
    EXPECT_FALSE(events.IsInputLocked());

    // A hide during the delay lets go at once.
    ShowWithDelay(0.5f);
    Player.Bus.Send(CHideTutorialHandSignal{});
    Frame();
    EXPECT_FALSE(events.IsInputLocked());

    // The event system goes before the hand, mid-delay, as a scene's teardown may take them.
    ShowWithDelay(0.5f);
    ASSERT_TRUE(events.IsInputLocked());
    events.Object().Destroy();
    Hand().Object().Destroy();
    Frame();
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

} // namespace TutorialHandTests
