/*
 * Checks the dark layers placed behind dimmed menus: which menu has one, how it fades, and when it
 * returns to its pool. Menus and layers are siblings in one hierarchy, so the tests find a layer
 * by its place directly below its menu, and tell pooled layers by their parent, the underlay
 * object. The menus themselves do not animate, so what changes over the frames is the layers'
 * alpha. A fade takes 12 frames of 1/60 s, and Frames(15) is enough to finish it.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/underlays/AlphaMenuUnderlay.h"
#include "engine/menus/underlays/MenuUnderlay.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// Dimmed menus Alpha1 (1), Alpha2 (2), Alpha3 (3), and a menu without underlay, Clear (4); none animates, the
/// layers fade for 0.2 s on real time.
class CUnderlayTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        World.AddTemplate("menus/alpha1", MenuYaml(1, "Alpha1"));
        World.AddTemplate("menus/alpha2", MenuYaml(2, "Alpha2"));
        World.AddTemplate("menus/alpha3", MenuYaml(3, "Alpha3"));
        // Only this menu names an underlay type; the other three rely on the default being a
        // dimmed one.
        World.AddTemplate("menus/clear", MenuYaml(4, "Clear", ", underlayType: None"));
        // The template layer is itself a child of Underlays, the same parent that pooled layers
        // have.
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/alpha1}}, {id: 2, bundleLink: {assetPath: menus/alpha2}},"
                      " {id: 3, bundleLink: {assetPath: menus/alpha3}}, {id: 4, bundleLink: {assetPath: menus/clear}}]",
                      R"(  - name: Underlays
    components: [{type: CAlphaMenuUnderlay, fields: {underlayTemplate: 'Underlays/Layer#CMenuUnderlay'}}]
    children:
      - name: Layer
        components:
          - {type: CRectTransform, fields: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
          - {type: CCanvasGroup}
          - {type: CPooledObject}
          - {type: CMenuUnderlay, fields: {ignoreTimeScale: true}}
)");
    }

    CAlphaMenuUnderlay& Underlay() { return World.Find<CAlphaMenuUnderlay>(*Scene); }

    /// The layers that are out of the pool, under menus.
    std::vector<CMenuUnderlay*> Layers()
    {
        std::vector<CMenuUnderlay*> layers;
        for (auto* layer : Scene->Roots().back()->GetComponentsInChildren<CMenuUnderlay>(false))
        {
            // Leaves out the template and the layers lying in the pool, which are children of the
            // underlay object.
            if (layer->Object().Parent() != &Underlay().Object())
            {
                layers.push_back(layer);
            }
        }
        return layers;
    }
    /// The layer right under a menu, or null.
    CMenuUnderlay* LayerUnder(std::int32_t id)
    {
        CObject& menu = Menu(id).Object();
        std::size_t index = menu.SiblingIndex();
        // The index is unsigned, so a menu that is the first child must be caught before 1 is
        // subtracted. If the sibling below is another menu, it has no layer component and the
        // result is null as well.
        return index == 0 ? nullptr : menu.Parent()->Child(index - 1).GetComponent<CMenuUnderlay>();
    }
    /// How dark all layers out of the pool make the screen together.
    float Coverage()
    {
        // Each layer lets through 1 - alpha of what is behind it, so the shares multiply. Layers
        // at 0.4 and 0.5 let through 0.6 * 0.5 = 0.3 and cover 0.7; adding the alphas would give
        // 0.9.
        float through = 1;
        for (auto* layer : Layers())
        {
            through *= 1 - layer->Alpha();
        }
        return 1 - through;
    }
};

} // namespace

TEST_F(CUnderlayTest, ADimmedMenuOverAClearOneGetsOneLayerRightUnderItThatFadesToItsTarget)
{
    Manager().OpenMenu(4);
    Manager().OpenMenu(1);
    ASSERT_EQ(Layers().size(), 1u);
    CMenuUnderlay* layer = LayerUnder(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(LayerUnder(4), nullptr);
    Frame();
    EXPECT_GT(layer->Alpha(), 0);
    EXPECT_LT(layer->Alpha(), 0.7f);
    Frames(15);
    EXPECT_FLOAT_EQ(layer->Alpha(), 0.7f);
    EXPECT_EQ(Underlay().ActiveUnderlay(), layer);
}

TEST_F(CUnderlayTest, StackingDimmedMenusCrossFadesTheirLayersAtConstantDarkness)
{
    Manager().OpenMenu(1);
    Frames(15);
    CMenuUnderlay* first = LayerUnder(1);
    Manager().OpenMenu(2);
    CMenuUnderlay* second = LayerUnder(2);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    for (int frame = 0; frame < 14; ++frame)
    {
        Frame();
        // A plain cross-fade would fail here: with both layers at 0.35 the coverage is 1 - 0.65 *
        // 0.65, about 0.58. The two alphas have to be matched so that their product of light let
        // through stays 0.3.
        EXPECT_NEAR(Coverage(), 0.7f, 1e-4f) << frame;
    }
    EXPECT_FLOAT_EQ(second->Alpha(), 0.7f);
    EXPECT_EQ(Layers(), std::vector<CMenuUnderlay*>{second});
    EXPECT_FALSE(first->Object().ActiveSelf());
}

TEST_F(CUnderlayTest, ClosingTheTopDimmedMenuHandsTheDarknessToTheDimmedMenuBelow)
{
    Manager().OpenMenu(1);
    Manager().OpenMenu(2);
    Frames(15);
    // Taken before the close, while the layer can still be found under its menu; the pointer is
    // used again once the layer is back in the pool.
    CMenuUnderlay* closing = LayerUnder(2);
    Manager().CloseMenu(2);
    // No frame has run since the close: the menu below must have its layer at once, or the first
    // frame would already be too bright.
    CMenuUnderlay* below = LayerUnder(1);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(Underlay().ActiveUnderlay(), below);
    for (int frame = 0; frame < 13; ++frame)
    {
        Frame();
        EXPECT_NEAR(Coverage(), 0.7f, 1e-4f) << frame;
    }
    EXPECT_FLOAT_EQ(below->Alpha(), 0.7f);
    EXPECT_FALSE(closing->Object().ActiveSelf());
    EXPECT_EQ(Layers(), std::vector<CMenuUnderlay*>{below});
}

TEST_F(CUnderlayTest, OnlyTheTopmostDimmedMenuEverGetsALayer)
{
    Manager().OpenMenu(4);
    EXPECT_TRUE(Layers().empty());
    Manager().OpenMenu(1);
    Manager().OpenMenu(2);
    Frames(15);
    // Reopening the lower one puts it on top again; a clear menu over it takes nothing away.
    Manager().OpenMenu(4);
    Frames(15);
    EXPECT_EQ(Layers().size(), 1u);
    EXPECT_NE(LayerUnder(2), nullptr);
    EXPECT_EQ(LayerUnder(4), nullptr);
}

TEST_F(CUnderlayTest, ADimmedMenuUnderAClearOneClosesWithoutALayerAndTheMenuBelowStillGetsOne)
{
    // From bottom to top the stack is 2, 1, 4, 3, so the clear menu lies between dimmed ones.
    for (std::int32_t id : {2, 1, 4, 3})
    {
        Manager().OpenMenu(id);
    }
    Frames(15);
    Manager().CloseMenu(3);
    Frames(15);
    // The menu under the closing one is clear, so the dimmed one further down gets no layer back.
    EXPECT_TRUE(Layers().empty());
    EXPECT_EQ(Underlay().ActiveUnderlay(), nullptr);
    Manager().CloseMenu(4);
    // Its own close has no layer to fade out, yet the dimmed menu below it gets one, fading in by itself.
    Manager().CloseMenu(1);
    // Closed within the call, since there is neither an animation nor a layer's fade to wait for.
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);
    ASSERT_NE(LayerUnder(2), nullptr);
    Frames(15);
    EXPECT_FLOAT_EQ(LayerUnder(2)->Alpha(), 0.7f);
    EXPECT_EQ(Layers().size(), 1u);
}

TEST_F(CUnderlayTest, AFadeInCutShortByACloseStillReturnsTheLayerItReplaced)
{
    Manager().OpenMenu(1);
    Frames(15);
    Manager().OpenMenu(2);
    // One frame of 12 leaves both fades unfinished: the layer of menu 1 is still on its way out
    // when menu 2 closes.
    Frame();
    Manager().CloseMenu(2);
    Frames(15);
    ASSERT_EQ(Layers().size(), 1u);
    EXPECT_EQ(Layers()[0], LayerUnder(1));
    EXPECT_NEAR(Coverage(), 0.7f, 1e-4f);
}

TEST_F(CUnderlayTest, CancellingTheGameTokenDuringABlendOutLeavesTheLayerClearAndPooled)
{
    Manager().OpenMenu(1);
    Frames(15);
    CMenuUnderlay* layer = LayerUnder(1);
    Manager().CloseMenu(1);
    Frames(3);
    // Proves that the fade was under way, so the zero below comes from the cancellation. No frame
    // runs after Cancel, so the layer must be cleared and pooled within that call.
    ASSERT_GT(layer->Alpha(), 0);
    World.Cts.Cancel();
    EXPECT_FLOAT_EQ(layer->Alpha(), 0);
    EXPECT_FALSE(layer->Object().ActiveSelf());
    EXPECT_EQ(layer->Object().Parent(), &Underlay().Object());
}

} // namespace MenuTests
