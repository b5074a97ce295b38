/*
 * Checks the weapon discount panel and the animator of the stat description, built from YAML in a
 * bare scene with a stepped frame loop. The discount tests call Setup with prices and a discount,
 * then read the texts and the ribbon's scale. The animator test plays the description open and
 * closed and measures how far it has come. As in the armory tab tests, Inject comes before
 * Initialize, and tweens move only while a test steps time.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/weapons/WeaponsModifierPriceManager.h"
#include "game/ui/armory/widgets/ArmoryHudStatDescriptionTabAnimator.h"
#include "game/ui/armory/widgets/WeaponDiscountPanel.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

namespace ArmoryWidgetsTests
{

using namespace Platform;
using namespace Morvik;

// The members follow the order in which they depend on each other: the loop needs the scheduler
// and the scenes, the runner needs the loop, and the scene comes from Scenes.
class CArmoryWidgetsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CArmoryWidgetsTest() : CFrameSteps(Loop) {}
    CObject& Build(const std::string& yaml) { return CTemplateLoader().Instantiate(ParseYaml(yaml, "widget.yaml"), Scene); }
    // Builds a panel ready for Setup. The wrappers are constructed first, the resizer after the
    // text beside it, and only then is the panel injected and initialised.
    CWeaponDiscountPanel& DiscountPanel()
    {
        CObject& panel = Build(R"(
name: Discount
components:
  - {type: CRectTransform}
  - {type: CCanvasGroup}
  - {type: CHorizontalLayoutGroup}
  - type: CWeaponDiscountPanel
    fields: {layoutGroup: ".#CHorizontalLayoutGroup", fullPriceText: "Full#CUiComponentText", discountPriceText: "Price#CUiComponentText",
             saleTitleText: "Ribbon/Title#CUiComponentText", saleTitleBgResizer: "Ribbon/Title#CUiTextBgResizer", ribbonTransform: "Ribbon#CRectTransform"}
children:
  - name: Full
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]
  - name: Price
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]
  - name: Ribbon
    components:
      - {type: CRectTransform}
      - {type: CUiImage}
    children:
      - name: Title
        components:
          - {type: CRectTransform}
          - {type: CUiText}
          - {type: CUiComponentText}
          - {type: CUiTextBgResizer, fields: {targetTransform: "Ribbon#CRectTransform"}}
)");
        for (const char* path : {"Full", "Price", "Ribbon/Title"})
        {
            panel.FindPath(path)->RequireComponent<OrvaneEngine::CUiComponentText>().Construct();
        }
        panel.FindPath("Ribbon/Title")->RequireComponent<OrvaneEngine::CUiTextBgResizer>().Construct();
        auto& discount = panel.RequireComponent<CWeaponDiscountPanel>();
        discount.Inject(Resources, Translation);
        discount.Initialize();
        return discount;
    }
    // The path must lead to an object with a text wrapper, as the result of FindPath is
    // dereferenced unchecked.
    std::string TextOf(CObject& root, const std::string& path) const
    {
        return root.FindPath(path)->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    }

    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Hud");
    CResourceConfigs Resources;
    MorvikTest::CFakeTranslation Translation;
    TestSupport::CFakeCts Cts;
};

TEST_F(CArmoryWidgetsTest, TheSaleTitleNamesTheBiggestSaleAtHalfPriceAndCutsThePercentDown)
{
    auto& panel = DiscountPanel();
    // The prices stay at 200 and 100 while the discount varies, which shows that the title follows
    // the discount field and not the prices: 0.499 gives 49% although the price is halved.
    const auto info = [](float discount)
    {
        return SModifiedWeaponPriceInfo{ServerData::CConsumableValueEntity::HardCurrency(200),
                                        ServerData::CConsumableValueEntity::HardCurrency(100), discount};
    };
    // 0.5 is the first value tested that counts as the biggest sale. The title carries the
    // translation key itself, followed by the percentage.
    panel.Setup(info(0.5f));
    EXPECT_EQ(panel.SaleTitle(), "Generic.MaxSale -50%");
    // 49.9 is cut to 49. Rounding would show 50% under the title of the smaller sale.
    panel.Setup(info(0.499f));
    EXPECT_EQ(panel.SaleTitle(), "Generic.Sale -49%");
    EXPECT_EQ(TextOf(panel.Object(), "Full"), " 200");
    EXPECT_EQ(TextOf(panel.Object(), "Price"), " 100");
}

TEST_F(CArmoryWidgetsTest, ASecondSetupRestartsTheRibbonsPulseFromRest)
{
    auto& panel = DiscountPanel();
    const SModifiedWeaponPriceInfo info{ServerData::CConsumableValueEntity::SoftCurrency(900),
                                        ServerData::CConsumableValueEntity::SoftCurrency(600), 0.3f};
    CTransform& ribbon = panel.Object().FindChild("Ribbon")->Transform();
    panel.Setup(info);
    // After half a second the pulse is past its delay and the ribbon is larger than at rest, so
    // the reset below has something to undo.
    Seconds(0.5f);
    EXPECT_GT(ribbon.LocalScale().x, 1.0f);
    // The scale is back at 1 before any frame runs, so Setup itself resets it and does not leave
    // that to the new tween. Otherwise a pulse could start from a swollen ribbon.
    panel.Setup(info);
    EXPECT_FLOAT_EQ(ribbon.LocalScale().x, 1.0f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(ribbon.LocalScale().x, 1.0f); // the new pulse waits out its delay
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(ribbon.LocalScale().x, 1.0f); // and rests at full size when done
}

TEST_F(CArmoryWidgetsTest, APriceThatIsNotACountedCurrencyIsRefused)
{
    auto& panel = DiscountPanel();
    // A valid Setup comes first, so that there are texts for the refused one to leave alone.
    panel.Setup({ServerData::CConsumableValueEntity::SoftCurrency(900), ServerData::CConsumableValueEntity::SoftCurrency(600), 0.3f});
    Seconds(0.1f);
    // Only the full price is of the wrong kind. The discount price is the same in both calls, so
    // the full price is the text that can tell them apart.
    panel.Setup({ServerData::CFreeValueEntity::CreateNew(), ServerData::CConsumableValueEntity::SoftCurrency(600), 0.3f});
    Seconds(0.1f);
    EXPECT_EQ(TextOf(panel.Object(), "Full"), " 900"); // the old texts stay
}

TEST_F(CArmoryWidgetsTest, ADescriptionClosedHalfWayThroughItsOpeningTakesHalfTheTimeBack)
{
    // Opening runs from scale 0.5 and alpha 0.2 over one second. endScale is left at zero on
    // purpose, to reach the fallback checked further down.
    CObject& tab = Build(R"(
name: Description
components:
  - {type: CRectTransform}
  - {type: CCanvasGroup}
  - type: CArmoryHudStatDescriptionTabAnimator
    fields: {tableContent: {canvasGroup: ".#CCanvasGroup", rectTransform: ".#CRectTransform"}, startScale: [0.5, 0.5], endScale: [0, 0],
             startAlpha: 0.2, scaleDuration: 1}
)");
    auto& animator = tab.RequireComponent<CArmoryHudStatDescriptionTabAnimator>();
    animator.Inject(Cts);
    animator.Initialize();
    auto& group = tab.RequireComponent<CCanvasGroup>();
    // Initialize puts the tab in its closed pose before anything is played.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
    EXPECT_FLOAT_EQ(tab.Transform().LocalScale().x, 0.5f);
    // The task is dropped, but the animation goes on with the frame loop; 2 s is well past its 1 s
    // length.
    animator.PlayOpen().Forget();
    Seconds(2);
    // An end scale left at zero opens to full size.
    EXPECT_FLOAT_EQ(tab.Transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    animator.PlayClose().Forget();
    Seconds(0.5f);
    // The progress is read and not taken to be 0.5, so the wait worked out from it below holds
    // wherever the close stands.
    const float halfWay = animator.CurrentProgress();
    EXPECT_GT(halfWay, 0.0f);
    EXPECT_LT(halfWay, 1.0f);
    // Opening again takes over the running close from where it is.
    auto open = animator.PlayOpen();
    // The rest of the way takes its share of the 1 s duration: from 0.5 the wait is 0.5 + 0.05 =
    // 0.55 s. An opening that began from zero would not be done by then.
    Seconds((1 - halfWay) * 1.0f + 0.05f);
    EXPECT_TRUE(open.IsDone());
    EXPECT_FLOAT_EQ(animator.CurrentProgress(), 1.0f);
    EXPECT_TRUE(animator.IsVisible());
}

} // namespace ArmoryWidgetsTests
