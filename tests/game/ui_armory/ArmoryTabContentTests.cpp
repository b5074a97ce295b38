/*
 * Checks the order in which the armory tab switches between its weapons and parts panels, and when
 * its back button appears. The tab is built from an inline template with panels that write to a
 * journal as they are shown or hidden, and the fixture writes the tab's signals to the same
 * journal. One list therefore gives the order of panel calls and signals together. Tests act on
 * the tab, compare the journal, and let a second pass for the animations before reading the
 * settled state.
 */
#include "game/ui/armory/ArmoryTabContent.h"

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/player/User.h"
#include "support/FakeCts.h"
#include "support/FrameSteps.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ArmoryTabContentTests
{

using namespace Platform;
using namespace Morvik;

/// A panel of either kind that writes when it shows and hides.
class CJournalPanel : public CBaseArmoryPanel
{
public:
    // Static because the template loader creates the panels, which leaves no place to hand them a
    // journal. It is used without a null check, so it must be set before a panel is shown or
    // hidden.
    static inline std::vector<std::string>* Journal = nullptr;
    Platform::CTask<> ShowAsync(float delay) override
    {
        // Written before the base class is awaited, so the journal tells when showing began and
        // not when the animation ended.
        Journal->push_back("show " + std::string(EnumName(Type())));
        co_await CBaseArmoryPanel::ShowAsync(delay);
    }
    Platform::CTask<> HideAsync() override
    {
        Journal->push_back("hide " + std::string(EnumName(Type())));
        co_await CBaseArmoryPanel::HideAsync();
    }
};
class CJournalWeaponsPanel final : public CJournalPanel
{
public:
    EArmoryPanelType Type() const override { return EArmoryPanelType::Weapons; }
};
class CJournalPartsPanel final : public CJournalPanel
{
public:
    EArmoryPanelType Type() const override { return EArmoryPanelType::Parts; }
};
// Registration lets the template below name these panels by their class names.
REGISTER_COMPONENT(CJournalWeaponsPanel);
REGISTER_COMPONENT(CJournalPartsPanel);

// Builds a working tab without the game's own screen: a player world, a frame loop and the
// template, wired by hand in the order the tab needs.
class CArmoryTabContentTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CArmoryTabContentTest() : CFrameSteps(Loop)
    {
        CJournalPanel::Journal = &Journal;
        User = &World.Start();
        // A reference gives an object's path from the template's root, then a component after the
        // hash. The root itself is a dot, and nested objects also use the full path, as in
        // Download/Bar/Fill.
        CObject& tab = CTemplateLoader().Instantiate(ParseYaml(R"(
name: ArmoryTab
components:
  - {type: CRectTransform}
  - {type: CCanvas}
  - {type: CGraphicRaycaster}
  - {type: CCanvasGroup}
  - type: CArmoryTabContent
    fields:
      canvas: ".#CCanvas"
      canvasGroup: ".#CCanvasGroup"
      rectTransform: ".#CRectTransform"
      graphicRaycaster: ".#CGraphicRaycaster"
      backButtonContent: {canvasGroup: "Back#CCanvasGroup", rectTransform: "Back#CRectTransform"}
      backButtonHidePosX: -300
      backPartsButton: "Back#CUiButton"
      armoryPanels:
        - {key: Weapons, value: "Weapons#CJournalWeaponsPanel"}
        - {key: Parts, value: "Parts#CJournalPartsPanel"}
      downloadView: "Download#CArmoryDownloadView"
      markerPoint: "MarkerPoint#CRectTransform"
children:
  - name: MarkerPoint
    components: [{type: CRectTransform}]
  - name: Download
    components:
      - {type: CRectTransform}
      - {type: CArmoryDownloadView, fields: {downloadText: "Download/Text#CUiComponentText", downloadProgress: "Download/Bar#CProgressBar"}}
    children:
      - name: Text
        components: [{type: CUiText}, {type: CUiComponentText}]
      - name: Bar
        components: [{type: CRectTransform}, {type: CProgressBar, fields: {progressBar: "Download/Bar/Fill#CRectTransform"}}]
        children:
          - name: Fill
            components: [{type: CRectTransform}]
  - name: Weapons
    components:
      - {type: CRectTransform}
      - {type: CCanvasGroup}
      - {type: CJournalWeaponsPanel, fields: {panelCanvasGroup: "Weapons#CCanvasGroup", panelTransform: "Weapons#CRectTransform"}}
  - name: Parts
    components:
      - {type: CRectTransform}
      - {type: CCanvasGroup}
      - {type: CJournalPartsPanel, fields: {panelCanvasGroup: "Parts#CCanvasGroup", panelTransform: "Parts#CRectTransform"}}
  - name: Back
    components:
      - {type: CRectTransform}
      - {type: CCanvasGroup}
      - {type: CUiImage}
      - {type: CUiButton}
)",
                                                               "tab.yaml"),
                                                     Scene);
        Tab = &tab.RequireComponent<CArmoryTabContent>();
        // Searching by the base type reaches both kinds of panel, which get their dependencies
        // before the tab is initialized.
        for (auto* panel : tab.GetComponentsInChildren<CBaseArmoryPanel>(true))
        {
            panel->Inject(Cts);
        }
        tab.FindChild("Back")->RequireComponent<OrvaneEngine::CUiButton>().Construct();
        Tab->Inject(Cts, World.Bus, nullptr, World.Tables.Weapons, World.Tables.DailyRewards, nullptr, *User);
        // Comes after the panels, the button and the tab have been given what they need.
        Tab->Initialize();
        // Subscribed after the setup, so the journal starts with what a test does.
        World.Bus.Subscribe<CArmoryContentVisibleChangedSignal>([this](const auto& signal)
                                                                { Journal.push_back(signal.IsVisible ? "visible" : "hidden"); });
        World.Bus.Subscribe<CArmoryBackWeaponsPartSignal>([this](const auto&) { Journal.push_back("back"); });
        World.Bus.Subscribe<CArmoryWeaponPanelChangedSignal>([this](const auto&) { Journal.push_back("parts chosen"); });
    }
    // The journal belongs to this fixture and is destroyed before the scene that holds the panels,
    // so the static pointer must not outlive it.
    ~CArmoryTabContentTest() override { CJournalPanel::Journal = nullptr; }
    float BackAlpha() const { return Tab->Object().FindChild("Back")->RequireComponent<CCanvasGroup>().Alpha(); }
    // Calls the button's click handler directly, so neither a pointer position nor a raycast is
    // involved.
    void PressBack() const
    {
        SPointerEventData data;
        Tab->Object().FindChild("Back")->RequireComponent<OrvaneEngine::CUiButton>().OnPointerClick(data);
    }

    // Declaration order matters: the loop takes the scheduler and the scenes, and the runner takes
    // the loop, so each must exist before the next.
    MorvikTest::CPlayerWorld World;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{World.Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Hud");
    TestSupport::CFakeCts Cts;
    CUser* User = nullptr;
    CArmoryTabContent* Tab = nullptr;
    std::vector<std::string> Journal;
};

TEST_F(CArmoryTabContentTest, ShowingTheTabShowsTheWeaponsAndThePartsComeWithTheBackButton)
{
    EXPECT_EQ(Tab->ActivePanelType(), EArmoryPanelType::None);
    Tab->Show();
    EXPECT_EQ(Journal, (std::vector<std::string>{"visible", "show Weapons"}));
    EXPECT_EQ(Tab->ActivePanelType(), EArmoryPanelType::Weapons);
    Seconds(1);
    Journal.clear();
    Tab->ShowWeaponPartsPanel(ServerData::EWeaponId::Kar98, 1);
    // The parts panel's own entry is missing on purpose: it is shown only once the weapons panel
    // has finished hiding, while the signal goes out at once.
    EXPECT_EQ(Journal, (std::vector<std::string>{"hide Weapons", "parts chosen"}));
    Seconds(1);
    EXPECT_EQ(Tab->ActivePanelType(), EArmoryPanelType::Parts);
    EXPECT_FLOAT_EQ(BackAlpha(), 1);
    // Asked again while the parts are up: no switch, but the rest again.
    Journal.clear();
    Tab->ShowWeaponPartsPanel(ServerData::EWeaponId::Kar98, 1);
    // Neither a hide nor a show is written, yet listeners are told again, since the request may be
    // for another weapon.
    EXPECT_EQ(Journal, (std::vector<std::string>{"parts chosen"}));
    Journal.clear();
    PressBack();
    // The signal goes out before the panel starts to hide, so the viewer can turn back to the
    // orbit while the panel leaves.
    EXPECT_EQ(Journal, (std::vector<std::string>{"back", "hide Parts"}));
    Seconds(1);
    EXPECT_EQ(Tab->ActivePanelType(), EArmoryPanelType::Weapons);
    EXPECT_FLOAT_EQ(BackAlpha(), 0);
}

TEST_F(CArmoryTabContentTest, LeavingFromThePartsAndComingBackShowsTheWeaponsWithoutTheBackButton)
{
    Tab->Show();
    Seconds(1);
    Tab->ShowWeaponPartsPanel(ServerData::EWeaponId::Kar98, 1);
    Seconds(1);
    Journal.clear();
    Tab->Hide();
    // Leaving from the parts also sends the back signal, although the button was not pressed.
    // Without it the viewer would stay on a part's close-up.
    EXPECT_EQ(Journal, (std::vector<std::string>{"hide Parts", "hidden", "back"}));
    Seconds(1);
    EXPECT_FLOAT_EQ(BackAlpha(), 0);
    Journal.clear();
    Tab->Show();
    EXPECT_EQ(Journal, (std::vector<std::string>{"visible", "show Weapons"}));
    // The tab does not remember that the parts were open when it was left.
    EXPECT_EQ(Tab->ActivePanelType(), EArmoryPanelType::Weapons);
}

} // namespace ArmoryTabContentTests
