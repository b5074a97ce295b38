/*
 * Checks how the permanent bonus tab slides in and out, shows and hides at once, and reacts when
 * one slide interrupts another or its token is cancelled. The fixture builds the tab from YAML,
 * and each test shows it at once before starting a slide. Positions and alpha are read from the
 * scene's own components, so the tests see what was really applied.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "game/ui/armory/parts/PermanentBonusInfoTab.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

namespace BonusInfoTabTests
{

using namespace Platform;
using namespace Morvik;

class CBonusInfoTabTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The layout puts the tab at x = -20 and the off-screen place at 440, so a tab under way
    // stands between those two numbers.
    CBonusInfoTabTest() : CFrameSteps(Loop)
    {
        CObject& object = CTemplateLoader().Instantiate(ParseYaml(R"(
name: BonusTab
components:
  - {type: CRectTransform, fields: {anchoredPosition: [-20, -40], sizeDelta: [420, 150]}}
  - {type: CCanvasGroup}
  - {type: CUiComponentCanvasGroup}
  - type: CPermanentBonusInfoTab
    fields: {canvasGroup: ".#CUiComponentCanvasGroup", target: ".#CRectTransform", offscreenX: 440}
)",
                                                                  "bonus.yaml"),
                                                        Scene);
        // The framework constructs the wrapper in the game; here the test does.
        object.RequireComponent<OrvaneEngine::CUiComponentCanvasGroup>().Construct();
        // The scene owns the object; Tab only points into it.
        Tab = &object.RequireComponent<CPermanentBonusInfoTab>();
    }
    float X() const { return Tab->Object().RequireComponent<CRectTransform>().AnchoredPosition().x; }
    float Alpha() const { return Tab->Object().RequireComponent<CCanvasGroup>().Alpha(); }

    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Armory");
    CCancellationSource Source;
    CPermanentBonusInfoTab* Tab = nullptr;
};

TEST_F(CBonusInfoTabTest, ASlideInTakesOverFromASlideOutAndAHideAtOnceKeepsThePlace)
{
    // This is read before any move, so the value can only come from the layout.
    EXPECT_EQ(Tab->OnscreenX(), -20.0f) << "where the scene lays it out is where it stands in view";
    Tab->SetVisibleImmediate(true);
    EXPECT_EQ(X(), -20.0f);
    EXPECT_EQ(Alpha(), 1.0f);

    auto out = Tab->SlideOutAsync(0.4f, EEase::InSine, EEase::InOutSine, Source.Token());
    // Half of the 0.4 s slide, so the tab is on its way and not yet off screen.
    Seconds(0.2f);
    EXPECT_GT(X(), -20.0f);
    // The slide-in does not go on from where the slide-out stood: it jumps to 440 and alpha 0
    // first.
    auto in = Tab->SlideInAsync(0.4f, EEase::OutSine, EEase::InOutSine, Source.Token());
    EXPECT_TRUE(out.IsDone()) << "the slide-out is killed at once";
    EXPECT_EQ(X(), 440.0f) << "and the slide-in starts off screen";
    EXPECT_EQ(Alpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_TRUE(in.IsDone());
    EXPECT_EQ(X(), -20.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Tab->IsVisible());

    // Hiding at once clears the alpha and switches the object off but leaves x at -20.
    Tab->SetVisibleImmediate(false);
    EXPECT_EQ(X(), -20.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Tab->Object().ActiveSelf());
}

TEST_F(CBonusInfoTabTest, ACancelledSlideOutLeavesTheTabActiveWhereItStood)
{
    Tab->SetVisibleImmediate(true);
    auto out = Tab->SlideOutAsync(0.4f, EEase::InSine, EEase::InOutSine, Source.Token());
    Seconds(0.2f);
    Source.Cancel();
    // 0.2 + 0.3 s is more than the whole slide, so a position still short of 440 proves that the
    // cancel stopped it.
    Seconds(0.3f);
    EXPECT_TRUE(out.IsCancelled());
    EXPECT_TRUE(Tab->Object().ActiveSelf());
    EXPECT_GT(X(), -20.0f);
    EXPECT_LT(X(), 440.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // A tab caught half way counts as not visible, although its object is active and partly
    // opaque.
    EXPECT_FALSE(Tab->IsVisible());
}

} // namespace BonusInfoTabTests
