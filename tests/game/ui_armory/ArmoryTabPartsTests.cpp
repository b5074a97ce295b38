/*
 * Runs the weapon curtain, the download panel and the viewer image against a bare scene, with no
 * game around them. Each test builds its objects from inline YAML, calls Inject and then
 * Initialize, and from then on drives the component through signals on the shared bus or direct
 * calls. Time moves only when a test steps the frame loop. What the components send back is
 * gathered in two lists on the fixture, so a test can check both the state on screen and the
 * signals sent.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "engine/bundles/BundleLoadResult.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/ui/armory/ArmoryDownloadView.h"
#include "game/ui/armory/ArmorySceneRendererImage.h"
#include "game/ui/armory/ArmoryWeaponSwitcher.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <vector>

namespace ArmoryTabPartsTests
{

using namespace Platform;
using namespace Morvik;
using ServerData::EWeaponId;

// CFrameSteps is handed Loop before Loop is constructed, as bases come before members, so its
// constructor may only keep the reference.
class CArmoryTabPartsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CArmoryTabPartsTest() : CFrameSteps(Loop)
    {
        // The recorders append in arrival order, so comparing a whole list also proves that
        // nothing extra was sent.
        Bus.Subscribe<CArmoryLoadWeaponSignal>([this](const CArmoryLoadWeaponSignal& signal) { Loads.push_back(signal.WeaponId); });
        Bus.Subscribe<CArmorySceneRendererSizeChangedSignal>([this](const auto& signal) { Sizes.push_back(signal.PixelSize); });
    }
    CObject& Build(const std::string& yaml) { return CTemplateLoader().Instantiate(ParseYaml(yaml, "tab.yaml"), Scene); }
    // The curtain path ".#CUiImage" points at the image on the same object. The fade lasts 0.25 s,
    // and the waits in the tests are chosen around that number.
    CArmoryWeaponSwitcher& Switcher()
    {
        CObject& object = Build(R"(
name: Viewer
components:
  - {type: CRectTransform}
  - {type: CUiImage, fields: {color: "#141A22"}}
  - {type: CArmoryWeaponSwitcher, fields: {fadeDuration: 0.25, curtain: ".#CUiImage"}}
)");
        auto& switcher = object.RequireComponent<CArmoryWeaponSwitcher>();
        switcher.Inject(Cts, Bus);
        switcher.Initialize();
        return switcher;
    }

    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    // Declaration order matters here: Loop takes Scheduler and Scenes, and Runner takes Loop, so
    // each must follow what it refers to.
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Hud");
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    std::vector<EWeaponId> Loads;
    std::vector<std::pair<int, int>> Sizes;
};

TEST_F(CArmoryTabPartsTest, TheCurtainClosesAsksForTheWeaponAndOpensWhenItIsThere)
{
    auto& switcher = Switcher();
    EXPECT_FLOAT_EQ(switcher.CurtainAlpha(), 0);
    Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::AWM, 2));
    // 0.15 s is short of the 0.25 s fade, so the curtain is part closed and the load is not yet
    // asked for. The second step makes 0.3 s, past the end.
    Seconds(0.15f);
    EXPECT_GT(switcher.CurtainAlpha(), 0);
    EXPECT_TRUE(Loads.empty());
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(switcher.CurtainAlpha(), 1);
    EXPECT_EQ(Loads, std::vector<EWeaponId>{EWeaponId::AWM});
    // The signal names no weapon; it opens the curtain, which is clear again after 0.3 s.
    Bus.Send(CArmoryWeaponLoadedSignal());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(switcher.CurtainAlpha(), 0);
}

TEST_F(CArmoryTabPartsTest, ANewerChoiceWhileTheCurtainClosesIsTheOnlyOneLoaded)
{
    auto& switcher = Switcher();
    Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::AWM, 2));
    Seconds(0.1f);
    Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::Kar98, 1));
    EXPECT_FLOAT_EQ(switcher.CurtainAlpha(), 0); // made transparent at once, then closes again
    // 0.4 s covers a whole new fade. Loads holds Kar98 alone, so the first fade was dropped before
    // it could ask for the AWM.
    Seconds(0.4f);
    EXPECT_EQ(Loads, std::vector<EWeaponId>{EWeaponId::Kar98});
}

TEST_F(CArmoryTabPartsTest, AnOlderWeaponArrivingWhileTheCurtainClosesDoesNotDropTheNewChoice)
{
    auto& switcher = Switcher();
    Bus.Send(CArmoryWeaponSelectedSignal(EWeaponId::AWM, 2));
    Seconds(0.1f);
    // The model of an earlier choice stands now.
    Bus.Send(CArmoryWeaponLoadedSignal());
    // Fading in means the curtain is closing. Were the fade dropped here, the AWM would never be
    // asked for and Loads would stay empty.
    EXPECT_TRUE(switcher.IsFadingIn());
    Seconds(0.3f);
    EXPECT_EQ(Loads, std::vector<EWeaponId>{EWeaponId::AWM});
    EXPECT_FLOAT_EQ(switcher.CurtainAlpha(), 1);
}

TEST_F(CArmoryTabPartsTest, TheDownloadViewShowsOnlyWhatMustStillBeFetched)
{
    // Sizes are given in units of which 1024 make a megabyte: 512 gives 0.5, and 12544 / 1024 =
    // 12.25 shows as 12.3. Whole values lose their decimal, as "0" and "2" below.
    EXPECT_EQ(CArmoryDownloadView::ProgressText(512.0f / 12544.0f, 12544), "0.5/12.3MB");
    EXPECT_EQ(CArmoryDownloadView::ProgressText(0, 2048), "0/2MB");

    CObject& object = Build(R"(
name: Download
children:
  - name: Text
    components: [{type: CUiText}, {type: CUiComponentText}]
  - name: Bar
    children:
      - name: Fill
        components: [{type: CRectTransform}, {type: CUiImage}]
    components:
      - {type: CRectTransform}
      - {type: CProgressBar, fields: {progressBar: "Bar/Fill#CRectTransform"}}
components:
  - {type: CArmoryDownloadView, fields: {downloadText: "Text#CUiComponentText", downloadProgress: "Bar#CProgressBar"}}
)");
    // The text wrapper is constructed by hand before the view is initialised, as nothing else in
    // this test does it.
    object.FindChild("Text")->RequireComponent<OrvaneEngine::CUiComponentText>().Construct();
    auto& view = object.RequireComponent<CArmoryDownloadView>();
    view.Inject(Bus);
    view.Initialize();
    // Initialize itself hides the panel, so it stays out of sight until a download is announced.
    EXPECT_FALSE(object.ActiveSelf());
    Bus.Send(CArmoryShowDownloadSignal(std::make_shared<OrvaneEngine::CBundleLoadResult>()));
    EXPECT_FALSE(object.ActiveSelf()); // nothing to fetch
    auto bundle = std::make_shared<OrvaneEngine::CLoadingBundle>(100002, 2048);
    auto request =
        std::make_shared<OrvaneEngine::CBundleLoadResult>(OrvaneEngine::CLoadingBundles({bundle}), OrvaneEngine::CLoadingBundles());
    Bus.Send(CArmoryShowDownloadSignal(request));
    EXPECT_TRUE(object.ActiveSelf());
    // The test and the request share this bundle, so progress set after the signal still reaches
    // the view. Half of 2048 is 1024, shown as 1 of 2 MB once the frames below have run.
    bundle->SetProgress(0.5f);
    Seconds(0.05f);
    EXPECT_EQ(object.FindChild("Text")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "1/2MB");
    Bus.Send(CArmoryHideDownloadSignal());
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(CArmoryTabPartsTest, TheViewersImageReportsItsPixelSizeButNeverACollapsedOne)
{
    // Both anchors sit at the centre, so sizeDelta is the whole size of the image and not an
    // offset from its parent.
    CObject& canvas = Build(R"(
name: Canvas
components: [{type: CCanvas}]
children:
  - name: Image
    components:
      - {type: CRectTransform, fields: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [300, 200]}}
      - {type: CUiImage}
      - {type: CArmorySceneRendererImage}
)");
    auto& image = canvas.FindChild("Image")->RequireComponent<CArmorySceneRendererImage>();
    image.Inject(Bus);
    image.Initialize();
    // Initialize already reports the first size.
    ASSERT_EQ(Sizes.size(), 1u);
    EXPECT_GT(Sizes[0].first, 0);
    auto& rect = canvas.FindChild("Image")->RequireComponent<CRectTransform>();
    // One side at zero is enough to hold the report back, even with the width still at 300.
    rect.SetSizeDelta({300, 0});
    image.OnRectChanged();
    EXPECT_EQ(Sizes.size(), 1u);
    rect.SetSizeDelta({600, 200});
    image.OnRectChanged();
    ASSERT_EQ(Sizes.size(), 2u);
    // The test compares a ratio, 600 / 300 = 2, so it holds whatever scale the canvas applies.
    EXPECT_EQ(Sizes[1].first, 2 * Sizes[0].first);
    EXPECT_FALSE(image.ShowsTexture());
}

} // namespace ArmoryTabPartsTests
