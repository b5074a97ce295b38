#include "platform/scene/Object.h"
#include "engine/input/EventSystem.h"
#include "game/ui/missionresult/multiplier/MissionResultRewardMultiplier.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <filesystem>

namespace MultiplierSpinTests
{

using namespace GameUiTests;

namespace
{

/// The multiplier block alone, its test spin wired to its watch-ad button as a tuning build wires it.
class CMultiplierSpinTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/missionresult/sprites"), "missionresult/");
        LoadScene("[]", R"(
  - name: Screen
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}]
    children:
      - include: missionresult/multiplier_block
        set:
          ".#CMissionResultRewardMultiplier": {testSpin: "WatchAd#CUiButton", testSpinText: "WatchAd/Label#CUiComponentText"}
)");
    }

    CMissionResultRewardMultiplier& Multiplier() const { return Find<CMissionResultRewardMultiplier>(); }
};

} // namespace

TEST_F(CMultiplierSpinTest, ATestSpinHoldsTouchesBackWhileItsButtonTurnsAndLetsGoQuietlyWhenTheSceneGoesFirst)
{
    auto& events = Find<OrvaneEngine::CEventSystem>();
    Multiplier().OnTestSpinButtonClicked().Forget();
    EXPECT_TRUE(events.IsBackButtonBlocked());
    Seconds(1);
    EXPECT_FALSE(events.IsInputLocked());

    // The event system goes before the multiplier, mid-turn, as a scene's teardown may take them.
    Multiplier().OnTestSpinButtonClicked().OwnedBy(Multiplier()).Forget();
    ASSERT_TRUE(events.IsInputLocked());
    events.Object().Destroy();
    Multiplier().Object().Destroy();
    Frame();
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

} // namespace MultiplierSpinTests
