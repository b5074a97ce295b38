/*
 * Exercises the menu parts that switch or size neighbouring components as a menu opens and closes.
 * The fixture builds one menu whose children pair a real component with the part that governs it,
 * and the first test reads those components before opening, while open, during the close and after
 * it. Its results depend on frame counts, because the menu's strategy spreads opening and closing
 * over several frames. The two size tests open no menu: they hand the setter its limit and call
 * its open hook directly.
 */
#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/parts/MenuHorizontalMaximumSizeOverride.h"
#include "engine/menus/parts/MenuHorizontalMaximumSizeSetter.h"
#include "engine/menus/parts/UiMenuAutoDisableObject.h"
#include "engine/menus/parts/UiMenuComponentDisabler.h"
#include "engine/menus/parts/UiSubmenuItemBase.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// The game's default width limit.
class CDefaultWidth final : public IMenuHorizontalMaximumSizeProvider
{
public:
    float MaximumSize() const override { return 1000; }
    float BorderOffset() const override { return -80; }
};

/// Settings (1) animates for three frames and holds a list with its layout and mask kept off while closed, a mask
/// left alone until the first opening, a badge asleep while closed, and a title whose scale holds still while closed.
class CMenuPartTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        // The strategies field refers to the probe added by the next argument, so the two have to
        // change together. The probe's frame count is not authored here and stays at its default
        // of 3, which the frame steps in the tests rely on.
        World.AddTemplate("menus/settings", MenuYaml(1, "Settings", ", strategies: ['.#CProbeStrategy']", "  - {type: CProbeStrategy}\n",
                                                     R"(  - name: List
    components: [{type: CVerticalLayoutGroup}, {type: CUiSubmenuLayout}, {type: CUiMask}, {type: CUiSubmenuMask}]
  - name: Clip
    components: [{type: CUiMask}, {type: CUiMenuRectMask2DDisabler}]
  - name: Badge
    components: [{type: CUiMenuAutoDisableObject}]
  - name: Title
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiSubmenuText}]
)"));
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/settings}}]");
    }

    // The name must be one from the template above, since the result is dereferenced at once.
    CObject& Child(const char* name) { return *Menu(1).Object().FindChild(name); }
    bool LayoutOn() { return Child("List").RequireComponent<CVerticalLayoutGroup>().IsEnabled(); }
    bool ListMaskOn() { return Child("List").RequireComponent<CUiMask>().IsEnabled(); }
    bool ClipOn() { return Child("Clip").RequireComponent<CUiMask>().IsEnabled(); }
    bool BadgeOn() { return Child("Badge").ActiveSelf(); }
    CUiText& Title() { return Child("Title").RequireComponent<CUiText>(); }
};

} // namespace

TEST_F(CMenuPartTest, WrappedComponentsAreOffUntilTheMenuOpensAndAgainOnceItHasClosed)
{
    EXPECT_FALSE(LayoutOn());
    EXPECT_FALSE(ListMaskOn());
    EXPECT_FALSE(BadgeOn());
    EXPECT_FALSE(Title().IsEnabled());
    EXPECT_TRUE(Title().IsTextObjectScaleStatic());
    // The disabler leaves its mask as it was made until the first opening.
    EXPECT_TRUE(ClipOn());
    // Switched off by hand so that finding the mask on after opening proves the part turned it on,
    // rather than that it was never touched.
    Child("Clip").RequireComponent<CUiMask>().SetEnabled(false);

    Manager().OpenMenu(1);
    EXPECT_TRUE(LayoutOn());
    EXPECT_TRUE(ListMaskOn());
    EXPECT_TRUE(ClipOn());
    EXPECT_TRUE(BadgeOn());
    EXPECT_TRUE(Title().IsEnabled());
    EXPECT_FALSE(Title().IsTextObjectScaleStatic());
    Frames(3);
    Manager().CloseMenu(1);
    // One frame into a three-frame close: the parts must still be on, or the content would vanish
    // while the menu is still animating out.
    Frame();
    EXPECT_TRUE(LayoutOn());
    EXPECT_TRUE(BadgeOn());
    EXPECT_FALSE(Title().IsTextObjectScaleStatic());
    Frames(3);
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);
    EXPECT_FALSE(LayoutOn());
    EXPECT_FALSE(ListMaskOn());
    EXPECT_FALSE(ClipOn());
    EXPECT_FALSE(BadgeOn());
    EXPECT_FALSE(Title().IsEnabled());
    EXPECT_TRUE(Title().IsTextObjectScaleStatic());
}

TEST_F(CMenuPartTest, ADisablerOutsideAMenuDoesNothing)
{
    CObject& loose = Scene->CreateObject("Loose");
    auto& mask = loose.AddComponent<CUiMask>();
    auto& disabler = loose.AddComponent<CUiMenuRectMask2DDisabler>();
    // The object was put together in code, so the test runs both set-up steps itself. With no menu
    // above it the part has nothing to follow, and a full open and close of menu 1 must leave the
    // mask on.
    disabler.Construct();
    disabler.Initialize();
    Manager().OpenMenu(1);
    Frames(3);
    Manager().CloseMenu(1);
    Frames(4);
    EXPECT_TRUE(mask.IsEnabled());
}

TEST_F(CMenuPartTest, TheSizeSetterFitsAPanelToItsParentUpToTheMaximum)
{
    struct SCase
    {
        float ParentWidth;
        float SizeDelta;
    };
    CDefaultWidth defaults;
    // With stretched anchors the width is the parent's plus the size delta. At 1400 the limit of
    // 1000 gives 1000 - 1400 = -400; at exactly 1000 nothing is taken off; at 800 the limit is out
    // of reach and the border offset applies, leaving 720.
    for (const auto& test : {SCase{1400, -400}, SCase{1000, 0}, SCase{800, -80}})
    {
        CObject& parent = Scene->CreateObject("Parent");
        CRectTransform::Of(parent).SetSizeDelta({test.ParentWidth, 600});
        CObject& panel = parent.CreateChild("Panel");
        auto& rect = CRectTransform::Of(panel);
        rect.SetAnchors(vec2(0), vec2(1));
        // The height delta of -40 is there to show that the setter changes x and keeps y.
        rect.SetSizeDelta({0, -40});
        auto& setter = panel.AddComponent<CMenuHorizontalMaximumSizeSetter>();
        setter.Inject(&defaults);
        setter.OnMenuOpenStart();
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, test.SizeDelta) << test.ParentWidth;
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, -40);
    }
}

TEST_F(CMenuPartTest, AnAuthoredWidthLimitWinsOverTheGamesDefault)
{
    CObject& panel = World.Templates.Instantiate(ParseYaml(R"(
name: Panel
components:
  - {type: CRectTransform, fields: {sizeDelta: [500, 100]}}
  - {type: CMenuHorizontalMaximumSizeOverride, fields: {maximumSize: 300, borderOffset: 0}}
children:
  - name: Body
    components:
      - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
      - {type: CMenuHorizontalMaximumSizeSetter, fields: {overridMaximumSize: '.#CMenuHorizontalMaximumSizeOverride'}}
)",
                                                           "panel"),
                                                 *Scene, "panel");
    CDefaultWidth defaults;
    auto& setter = panel.FindChild("Body")->RequireComponent<CMenuHorizontalMaximumSizeSetter>();
    setter.Inject(&defaults);
    // The default was injected first, yet the provider is the authored component. The width
    // confirms it: 300 - 500 = -200, where the default limits would have given -80.
    EXPECT_EQ(setter.Provider(), panel.GetComponent<CMenuHorizontalMaximumSizeOverride>());
    setter.OnMenuOpenStart();
    EXPECT_FLOAT_EQ(panel.FindChild("Body")->RequireComponent<CRectTransform>().SizeDelta().x, -200);
}

} // namespace MenuTests
