/*
 * Runs the sample pooled list in a whole application on a headless window, and saves a picture of
 * it at the top and at the bottom. The constructor registers the sprites, builds the sample layout
 * in a test world and steps two frames, so a test body starts with rows already showing. The test
 * then compares the content height, the labels and the number of views before and after a jump to
 * the end.
 */
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/text/UiText.h"
#include "engine/pooledview/TestUiPool.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "support/ContentFolder.h"
#include "support/FrameSteps.h"
#include "support/HeadlessWindow.h"
#include "support/Shots.h"
#include "PooledViewFixture.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace PooledViewTests
{

/// The sample pooled list on a phone-sized offscreen window, with the sample's sprites.
class CPooledListShotTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is constructed before App exists, so the lambda only captures this and must not be
    // called until the members are built; Frames in the body is its first use.
    CPooledListShotTest() : CFrameSteps([this](float seconds) { App.Step(seconds); })
    {
        std::string sprites = Content + "/layouts/samples/sprites/";
        auto& atlas = App.Ui().Sprites();
        atlas.AddFile("samples/panel", sprites + "panel.svg", vec4(48), 2);
        atlas.AddFile("samples/well", sprites + "well.svg", vec4(36), 2);
        atlas.AddFile("samples/row", sprites + "row.svg", vec4(32), 2);
        atlas.AddFile("samples/backdrop", sprites + "backdrop.svg");
        std::string file = Content + "/layouts/samples/sample_pooled_list.yaml";
        Root = &World.Build(LoadYamlFile(file), file);
        Frames(2);
    }
    // The members outlive this body, so World still holds what was logged during set-up and the
    // test; one logged error fails the test.
    ~CPooledListShotTest() override { EXPECT_EQ(World.Errors.Lines(), std::vector<std::string>{}); }

    std::string Shot(const std::string& name) { return TestSupport::SaveShot(App.Renderer(), name); }
    CPooledViewItemProvider& Items() const { return Root->FindPath("Panel/List/Content")->RequireComponent<CPooledViewItemProvider>(); }
    /// The labels of the rows with views, top down.
    std::vector<std::string> ShownLabels() const
    {
        // Keyed by data index, so the labels come out top down whatever order UsedItems yields.
        std::map<int, std::string> byIndex;
        for (const auto& [data, view] : Items().UsedItems())
        {
            // A view is known only by its pooling interface, so this casts across to the component
            // to reach its object; a view that is not a component would throw std::bad_cast.
            auto& row = dynamic_cast<CComponent&>(*view->Object).Object();
            byIndex[view->DataIndex] = row.FindChild("Label")->RequireComponent<CUiText>().Text();
        }
        std::vector<std::string> labels;
        for (const auto& [index, label] : byIndex)
        {
            labels.push_back(label);
        }
        return labels;
    }

    std::string Content = TestSupport::ContentFolder();
    // Must stay above World, which is built from this application's loop and scenes.
    CApplication App{TestSupport::HeadlessWindow()};
    CPooledViewWorld World{App.Loop(), App.Scenes()};
    CObject* Root = nullptr;
};

TEST_F(CPooledListShotTest, TwentyRowsShowOnlyThoseInTheViewportAndScrollingReusesTheirViews)
{
    auto& list = Root->FindPath("Panel/List")->RequireComponent<CRectTransform>();
    auto& content = Root->FindPath("Panel/List/Content")->RequireComponent<CRectTransform>();
    // Twenty rows of 110, the 19 gaps of 12 between them and 32 more: 2200 + 228 + 32 = 2460. The
    // height covers all the entries, though only some have views.
    EXPECT_FLOAT_EQ(content.Size().y, 20 * 110 + 19 * 12 + 32);
    std::size_t shown = Items().UsedItems().Size();
    EXPECT_LT(shown, 20u);
    // 122 is a row of 110 with its gap of 12.
    EXPECT_GE(static_cast<float>(shown) * 122, list.Size().y); // the viewport is filled
    EXPECT_EQ(ShownLabels().front(), "TARGET 1");
    for (const auto& [data, view] : Items().UsedItems())
    {
        auto& row = dynamic_cast<CComponent&>(*view->Object).Object();
        EXPECT_FALSE(row.FindChild("Label")->RequireComponent<CUiText>().IsClipped());
        EXPECT_GE(row.RequireComponent<CRectTransform>().WorldRect().Size.y, 110);
    }
    Shot("pooled_list_top");

    // Position 0 is the bottom end, so the last entry comes into view.
    Root->FindPath("Panel/List")->RequireComponent<CScrollRect>().SetVerticalNormalizedPosition(0);
    Frames(2);
    EXPECT_EQ(ShownLabels().back(), "TARGET 20");
    // Used and free views together may exceed the first count by one, as a viewport can cut a row
    // at both edges. Without reuse, the jump to the end would have made a whole second set.
    EXPECT_LE(Items().UsedItems().Size() + Items().FreeCount(), shown + 1);
    Shot("pooled_list_bottom");
}

} // namespace PooledViewTests
