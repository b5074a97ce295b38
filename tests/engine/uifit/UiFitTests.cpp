/*
 * Tests components that fit UI elements to their surroundings: an image that covers its parent, a
 * panel that shrinks to its canvas, and texts that give up their static scale flag while a menu
 * animates. Objects are built from YAML, and the test itself calls the lifecycle and menu methods
 * or runs frames to make the components react. A stand-alone menu class supplies the state the
 * text components read. The last test shows what the flag is for, by watching which text rebuilds
 * after its scale changes.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/IMenu.h"
#include "engine/uifit/TextStaticScaleExtension.h"
#include "engine/uifit/UiRectScalerToFitScreen.h"
#include "engine/uifit/UiScaleImageToFullscreen.h"
#include "engine/uifit/UiTextInMenuStaticScaleSetter.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "support/FrameSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace UiFitTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// A menu whose state the test sets, and which keeps the parts it is given.
class CStateMenu final : public CComponent, public IMenu
{
public:
    void AddSubmenuParts(std::span<IMenuPart* const> parts) override { Parts.insert(Parts.end(), parts.begin(), parts.end()); }
    // All four events share one object because the tests raise none of them; the menu callbacks
    // are called on the parts directly.
    CEvent<IMenu*>& MenuOpenStart() override { return _event; }
    CEvent<IMenu*>& MenuOpenEnd() override { return _event; }
    CEvent<IMenu*>& MenuCloseStart() override { return _event; }
    CEvent<IMenu*>& MenuCloseEnd() override { return _event; }
    EMenuState State() const override { return Current; }
    std::int32_t Id() const override { return 1; }
    EMenuUnderlayType UnderlayType() const override { return EMenuUnderlayType::None; }
    // Opening and closing complete at once and leave Current alone, so the state changes only
    // where a test sets it.
    CTask<> Open(std::optional<int>, CCancellationToken) override { co_return; }
    CTask<> Close(std::optional<int>, CCancellationToken) override { co_return; }
    bool CanBeClosedByEscape() override { return true; }
    void ProcessDeniedEscapeTrigger() override {}
    std::string GetMenuName() const override { return "Menu"; }

    EMenuState Current = EMenuState::Closed;
    // Pointers only: the parts are components of the menu's child objects and are not owned here.
    std::vector<IMenuPart*> Parts;

private:
    CEvent<IMenu*> _event{"Menu"};
};
// Makes the type known by name, which the YAML entry {type: CStateMenu} needs.
REGISTER_COMPONENT(CStateMenu);

class CUiFitTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CUiFitTest() : CFrameSteps(Loop) {}
    CScheduler Scheduler;
    CSceneManager Scenes;
    // Refers to the two members above it, so it has to be declared after them.
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CUiSystem Ui;

    CObject& Make(const std::string& yaml) { return Loader.Instantiate(ParseYaml(yaml, "fit.yaml"), Scene, nullptr); }
};

TEST_F(CUiFitTest, AFullScreenImageCoversItsParentKeepingTheSpritesShapeAndFollowsChanges)
{
    std::vector<std::uint8_t> pixels(200 * 100 * 4, 255);
    Ui.Sprites().Add("wide", 200, 100, pixels);
    CObject& parent = Make("name: Frame\ncomponents: [{type: CRectTransform, fields: {sizeDelta: [100, 100]}}]\nchildren:\n"
                           "  - {name: Art, components: [{type: CRectTransform}, {type: CUiImage, fields: {sprite: wide}}, "
                           "{type: CUiScaleImageToFullscreen}]}\n");
    auto& art = parent.FindChild("Art")->RequireComponent<CUiScaleImageToFullscreen>();
    // Construct sizes the image at once, before any frame. To cover a 100 by 100 parent, the 200
    // by 100 sprite needs the larger of 100 / 200 and 100 / 100, so it stays 200 by 100.
    art.Construct();
    auto& rect = parent.FindChild("Art")->RequireComponent<CRectTransform>();
    EXPECT_EQ(rect.Size(), vec2(200, 100)); // full height, overflowing across

    parent.RequireComponent<CRectTransform>().SetSizeDelta(vec2(400, 100)); // wider than the sprite now
    Frame();
    EXPECT_EQ(rect.Size(), vec2(200, 100)); // its own transform did not change
    // Moving the rect by one unit is enough to make the component notice a change and measure its
    // parent again. The factor is now the larger of 400 / 200 and 100 / 100, so the size doubles
    // to 400 by 200.
    rect.SetAnchoredPosition(vec2(1, 0));
    Frame();
    EXPECT_EQ(rect.Size(), vec2(400, 200)); // full width, overflowing up and down
}

TEST_F(CUiFitTest, APanelTooWideForItsCanvasShrinksEvenlyAndOneThatFitsGetsItsScaleBack)
{
    CObject& root = Make("name: Screen\ncomponents: [{type: CRectTransform}, {type: CCanvas}]\n");
    // The canvas size is read after a frame has run, and the panel widths below are derived from
    // it. A width of 0 would make the ratios meaningless, hence the assertion.
    Frame();
    vec2 canvas = root.RequireComponent<CRectTransform>().Size();
    ASSERT_GT(canvas.x, 0);
    // Created inactive so that the parent and the size are in place before activation, which is
    // when the scale is worked out.
    CObject& panel = Make("name: Panel\nactive: false\ncomponents: [{type: CRectTransform}, {type: CUiRectScalerToFitScreen}]\n");
    panel.SetParent(&root, false);
    auto& rect = panel.RequireComponent<CRectTransform>();
    rect.SetSizeDelta(vec2(canvas.x * 1.2f, 100));
    panel.SetActive(true);
    // The panel is 1.2 times as wide as the canvas, so it is scaled by 1 / 1.2, about 0.833.
    // Height gets the same factor although 100 units need no shrinking, which keeps the shape;
    // depth is left at 1.
    EXPECT_NEAR(panel.Transform().LocalScale().x, 1 / 1.2f, 1e-4f);
    EXPECT_NEAR(panel.Transform().LocalScale().y, 1 / 1.2f, 1e-4f);
    EXPECT_EQ(panel.Transform().LocalScale().z, 1);

    panel.SetActive(false);
    rect.SetSizeDelta(vec2(canvas.x / 2, 100));
    // Half the canvas width fits, so activating the panel again has to undo the earlier scale and
    // not merely leave it.
    panel.SetActive(true);
    EXPECT_EQ(panel.Transform().LocalScale(), vec3(1));
}

TEST_F(CUiFitTest, TextsInAMenuDropTheStaticFlagWhileItAnimatesAndGetTheirOwnValueBack)
{
    // The two texts differ in their own value of the flag: true for Static, left at its default
    // for Plain. Each must get back its own value, not a common one.
    CObject& menu = Make("name: Menu\ncomponents: [{type: CRectTransform}, {type: CStateMenu}]\nchildren:\n"
                         "  - {name: Static, components: [{type: CRectTransform}, {type: CUiText, fields: {isTextObjectScaleStatic: "
                         "true}}, {type: CUiComponentText}, {type: CUiTextInMenuStaticScaleSetter}]}\n"
                         "  - {name: Plain, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}, "
                         "{type: CUiTextInMenuStaticScaleSetter}]}\n");
    auto& state = menu.RequireComponent<CStateMenu>();
    // Set before the setters are initialized, so they meet a menu that is already opening and have
    // missed its start.
    state.Current = EMenuState::Opening;
    std::vector<CUiTextInMenuStaticScaleSetter*> setters;
    for (const char* name : {"Static", "Plain"})
    {
        CObject& text = *menu.FindChild(name);
        // The text wrapper is constructed before the setter that sits on the same object.
        text.RequireComponent<CUiComponentText>().Construct();
        auto& setter = text.RequireComponent<CUiTextInMenuStaticScaleSetter>();
        setter.Construct();
        setter.Initialize();
        setters.push_back(&setter);
    }
    auto flag = [&](const char* name) { return menu.FindChild(name)->RequireComponent<CUiText>().IsTextObjectScaleStatic(); };
    // Each setter has registered itself with the menu above it as a part.
    EXPECT_EQ(state.Parts.size(), 2u);
    EXPECT_FALSE(flag("Static")); // the menu was opening already
    for (auto* setter : setters)
    {
        // CStateMenu does not pass its events on to the parts, so the test calls them in the order
        // a menu would.
        setter->OnMenuOpenEnd();
    }
    EXPECT_TRUE(flag("Static"));
    // Restoring does not mean switching on: Plain began without the flag and stays without it.
    EXPECT_FALSE(flag("Plain"));
    for (auto* setter : setters)
    {
        setter->OnMenuCloseStart();
    }
    EXPECT_FALSE(flag("Static"));
    // The flag also comes back once the menu has closed, so a closed menu holds its texts with
    // their own values.
    setters[0]->OnMenuCloseEnd();
    EXPECT_TRUE(flag("Static"));

    // A disabled text is left alone.
    menu.FindChild("Static")->RequireComponent<CUiText>().SetEnabled(false);
    // On an enabled text this call would drop the flag.
    setters[0]->OnMenuOpenStart();
    EXPECT_TRUE(flag("Static"));

    CTextStaticScaleExtension::EnableChildTextsStaticScale(menu.RequireComponent<CRectTransform>());
    // Unlike the setter, the extension ignores a text's own value and gives one value to the texts
    // below the rect.
    EXPECT_TRUE(flag("Plain"));
    CTextStaticScaleExtension::DisableChildTextsStaticScale(menu.RequireComponent<CRectTransform>());
    EXPECT_FALSE(flag("Plain"));
    EXPECT_FALSE(flag("Static")); // the disabled one too: the extension sets every text below
}

TEST_F(CUiFitTest, OnlyATextWhoseScaleIsNotStaticRebuildsWhenAnAnimationScalesIt)
{
    CObject& root = Make("name: Screen\ncomponents: [{type: CRectTransform}, {type: CCanvas}]\nchildren:\n"
                         "  - {name: Live, components: [{type: CRectTransform}, {type: CUiText, fields: {text: GO}}]}\n"
                         "  - {name: Fixed, components: [{type: CRectTransform}, {type: CUiText, fields: {text: GO, "
                         "isTextObjectScaleStatic: true}}]}\n");
    // The first frame builds both texts, so the versions read below are a settled baseline.
    Frame();
    auto& live = root.FindChild("Live")->RequireComponent<CUiText>();
    auto& fixed = root.FindChild("Fixed")->RequireComponent<CUiText>();
    auto liveVersion = live.Version();
    auto fixedVersion = fixed.Version();
    // Without this check a text that rebuilt on every frame would pass the later comparison for
    // the wrong reason.
    Frame(); // nothing changed: nothing rebuilds
    EXPECT_EQ(live.Version(), liveVersion);
    for (CUiText* text : {&live, &fixed})
    {
        // Both texts get the same scale, which leaves the static flag as the one difference
        // between them.
        text->Object().Transform().SetLocalScale(vec3(1.5f));
    }
    Frame();
    EXPECT_NE(live.Version(), liveVersion);
    // The flag keeps a scale animation from costing a rebuild, so the text goes on using the mesh
    // made at its former scale.
    EXPECT_EQ(fixed.Version(), fixedVersion);
}

} // namespace UiFitTests
