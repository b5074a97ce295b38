#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "engine/safearea/UiAnchoredSafeArea.h"
#include "engine/safearea/UiAnchoredSafeAreaWithConstantOffset.h"
#include "engine/safearea/UiLayoutOffsetSafeArea.h"
#include "engine/safearea/UiNegateAnchoredSafeArea.h"
#include "engine/safearea/UiPixelOffsetSafeArea.h"

#include <gtest/gtest.h>

namespace SafeAreaTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// Safe areas with only their left edge following, as a layout would author them.
class CLeftOnlyAnchored final : public CUiAnchoredSafeArea
{
public:
    CLeftOnlyAnchored() { _top = _bottom = _right = false; }
};
class CLeftOnlyPixelOffset final : public CUiPixelOffsetSafeArea
{
public:
    CLeftOnlyPixelOffset() { _top = _bottom = _right = false; }
};

class CSafeAreaTest : public testing::Test
{
protected:
    CSceneManager Scenes;
    CScene& Scene = Scenes.Create("Menu");

    void TearDown() override { CCanvas::SetScreen(vec2(1080, 1920)); }

    static void Screen(vec2 size, SRect safe) { CCanvas::SetScreen(size, safe); }

    template <class T>
    T& Make(CObject* parent = nullptr)
    {
        CObject& object = parent ? parent->CreateChild("Panel") : Scene.CreateObject("Panel");
        CRectTransform::Of(object).SetAnchors(vec2(0.25f), vec2(0.75f));
        return object.AddComponent<T>();
    }
    template <class T>
    T& Start(T& component)
    {
        component.Construct();
        component.Initialize();
        return component;
    }
    static CRectTransform& Rect(CComponent& component) { return CRectTransform::Of(component.Object()); }
};

TEST_F(CSafeAreaTest, AnchorsFollowTheSafeAreaAndNegatedAnchorsReachBack)
{
    struct SCase
    {
        SRect Safe;
        vec2 Min, Max;
        vec2 NegMin, NegMax;
    };
    // A 1000 x 2000 screen; the negated anchors are -u(u+1) and (2-R)(1-R)+1.
    const SCase cases[] = {
        {{vec2(0), vec2(1000, 2000)}, vec2(0), vec2(1), vec2(0), vec2(1)},
        {{vec2(90, 0), vec2(820, 2000)}, vec2(0.09f, 0), vec2(0.91f, 1), vec2(-0.09f * 1.09f, 0), vec2(1.09f * 0.09f + 1, 1)},
        {{vec2(0, 100), vec2(1000, 1800)}, vec2(0, 0.05f), vec2(1, 0.95f), vec2(0, -0.05f * 1.05f), vec2(1, 1.05f * 0.05f + 1)},
    };
    for (const auto& c : cases)
    {
        Screen(vec2(1000, 2000), c.Safe);
        auto& anchored = Start(Make<CUiAnchoredSafeArea>());
        EXPECT_NEAR(Rect(anchored).AnchorMin().x, c.Min.x, 1e-5f);
        EXPECT_NEAR(Rect(anchored).AnchorMin().y, c.Min.y, 1e-5f);
        EXPECT_NEAR(Rect(anchored).AnchorMax().x, c.Max.x, 1e-5f);
        EXPECT_NEAR(Rect(anchored).AnchorMax().y, c.Max.y, 1e-5f);
        auto& negated = Start(Make<CUiNegateAnchoredSafeArea>());
        EXPECT_NEAR(Rect(negated).AnchorMin().x, c.NegMin.x, 1e-5f);
        EXPECT_NEAR(Rect(negated).AnchorMin().y, c.NegMin.y, 1e-5f);
        EXPECT_NEAR(Rect(negated).AnchorMax().x, c.NegMax.x, 1e-5f);
        EXPECT_NEAR(Rect(negated).AnchorMax().y, c.NegMax.y, 1e-5f);
    }
}

TEST_F(CSafeAreaTest, ConstantOffsetUsesTheLargerSideInsetOnBothSidesAndTheBottomOnly)
{
    Screen(vec2(1000, 2000), {vec2(90, 0), vec2(910, 1950)}); // a left inset of 90 and a top inset of 50
    auto& area = Start(Make<CUiAnchoredSafeAreaWithConstantOffset>());
    EXPECT_NEAR(Rect(area).AnchorMin().x, 0.09f, 1e-5f);
    EXPECT_NEAR(Rect(area).AnchorMax().x, 0.91f, 1e-5f);
    EXPECT_NEAR(Rect(area).AnchorMin().y, 0.025f, 1e-5f);
    EXPECT_NEAR(Rect(area).AnchorMax().y, 1.0f, 1e-5f);
}

TEST_F(CSafeAreaTest, PaddingGrowsByTheInsetsFromTheAuthoredPaddingEachTime)
{
    Screen(vec2(1000, 2000), {vec2(90, 0), vec2(820, 2000)});
    CObject& list = Scene.CreateObject("List");
    CRectTransform::Of(list);
    auto& group = list.AddComponent<CVerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    auto& area = Start(list.AddComponent<CUiLayoutOffsetSafeArea>());
    EXPECT_EQ(group.Padding()._left, 100);
    EXPECT_EQ(group.Padding()._right, 110);
    EXPECT_EQ(group.Padding()._top, 30);
    EXPECT_EQ(group.Padding()._bottom, 40);

    Screen(vec2(1000, 2000), {vec2(50.7f, 80), vec2(900, 1800)});
    area.Refresh();
    EXPECT_EQ(group.Padding()._left, 60); // floor(50.7), not on top of the first 90
    EXPECT_EQ(group.Padding()._right, 69);
    EXPECT_EQ(group.Padding()._top, 150);
    EXPECT_EQ(group.Padding()._bottom, 120);
}

TEST_F(CSafeAreaTest, PixelOffsetMovesFromTheAuthoredPositionAndFlagsKeepTheirSides)
{
    Screen(vec2(1000, 2000), {vec2(90, 100), vec2(820, 1850)});
    CObject& canvas = Scene.CreateObject("Canvas");
    canvas.AddComponent<CCanvasScaler>();
    CRectTransform::Of(canvas).SetSizeWithCurrentAnchors(0, 1080);
    CRectTransform::Of(canvas).SetSizeWithCurrentAnchors(1, 2160);
    auto& pixel = Make<CUiPixelOffsetSafeArea>(&canvas);
    pixel.Object().Transform().SetLocalPosition(vec3(5, 7, 1));
    Start(pixel);
    const vec3 position = pixel.Object().Transform().LocalPosition();
    EXPECT_NEAR(position.x, 5 + 90 - 1080 * (1 - 0.82f), 1e-3f);
    EXPECT_NEAR(position.y, 7 - 50 + 100, 1e-3f);
    EXPECT_EQ(position.z, 1);

    auto& leftOnly = Make<CLeftOnlyPixelOffset>(&canvas);
    leftOnly.Object().Transform().SetLocalPosition(vec3(5, 7, 1));
    Start(leftOnly);
    EXPECT_EQ(leftOnly.Object().Transform().LocalPosition(), vec3(95, 7, 1));

    auto& anchored = Start(Make<CLeftOnlyAnchored>());
    EXPECT_NEAR(Rect(anchored).AnchorMin().x, 0.09f, 1e-5f);
    EXPECT_EQ(Rect(anchored).AnchorMin().y, 0.25f);
    EXPECT_EQ(Rect(anchored).AnchorMax(), vec2(0.75f));
}

TEST_F(CSafeAreaTest, ChangesApplyOnlyInTheOrientationFamilyTheScreenStartedIn)
{
    Screen(vec2(2000, 1000), {vec2(90, 0), vec2(1820, 1000)}); // landscape
    auto& area = Start(Make<CUiAnchoredSafeArea>());
    EXPECT_NEAR(Rect(area).AnchorMin().x, 0.045f, 1e-5f);
    Screen(vec2(1000, 2000), {vec2(0, 100), vec2(1000, 1800)}); // momentarily portrait
    area.Refresh();
    EXPECT_NEAR(Rect(area).AnchorMin().x, 0.045f, 1e-5f);
    EXPECT_EQ(area.LastSafeArea().Min.x, 90);
    Screen(vec2(2000, 1000), {vec2(0, 0), vec2(1900, 1000)}); // landscape again, notch on the other side
    area.Refresh();
    EXPECT_NEAR(Rect(area).AnchorMin().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Rect(area).AnchorMax().x, 0.95f, 1e-5f);
    // Applying by force ignores the orientation.
    Screen(vec2(1000, 2000), {vec2(0, 100), vec2(1000, 1800)});
    area.ForceRefresh();
    EXPECT_NEAR(Rect(area).AnchorMin().y, 0.05f, 1e-5f);
}

} // namespace SafeAreaTests

namespace SafeAreaTests
{

TEST(SafeAreaCacheTest, TheDeviceIsAskedOncePerFrame)
{
    CScheduler scheduler;
    scheduler.BeginFrame(0.02f);
    CCanvas::SetScreen(vec2(1000, 2000), SRect{vec2(0), vec2(1000, 2000)});
    EXPECT_EQ(CSafeArea::SafeArea().Min.x, 0);
    CCanvas::SetScreen(vec2(1000, 2000), SRect{vec2(90, 0), vec2(820, 1900)});
    EXPECT_EQ(CSafeArea::SafeArea().Min.x, 0); // the same frame keeps what it read
    scheduler.BeginFrame(0.02f);
    EXPECT_EQ(CSafeArea::Left(), 90);
    EXPECT_EQ(CSafeArea::Right(), 90);
    EXPECT_EQ(CSafeArea::Top(), 100);
    EXPECT_EQ(CSafeArea::Bottom(), 0);
    CCanvas::SetScreen(vec2(1080, 1920));
}

} // namespace SafeAreaTests

namespace SafeAreaTests
{

TEST(SafeAreaFrameTest, AChangeIsAppliedInTheFrameItIsFirstSeen)
{
    CScheduler scheduler;
    CSceneManager scenes;
    CFrameLoop loop{scheduler, scenes};
    CScene& scene = scenes.Create("Menu");
    CCanvas::SetScreen(vec2(1000, 2000), SRect{vec2(0), vec2(1000, 2000)});
    CObject& panel = scene.CreateObject("Panel");
    CRectTransform::Of(panel);
    auto& area = panel.AddComponent<CUiAnchoredSafeArea>();
    area.Construct();
    area.Initialize();
    loop.RunFrame(0.02f);
    EXPECT_EQ(CRectTransform::Of(panel).AnchorMin().x, 0);
    CCanvas::SetScreen(vec2(1000, 2000), SRect{vec2(100, 0), vec2(900, 2000)});
    loop.RunFrame(0.02f);
    EXPECT_NEAR(CRectTransform::Of(panel).AnchorMin().x, 0.1f, 1e-5f);
    CCanvas::SetScreen(vec2(1080, 1920));
}

} // namespace SafeAreaTests
