/*
 * Checks the screen points that tutorial targets report for world objects and for UI rectangles. A
 * world target is read through a camera, a rectangle target through its rect transform.
 */
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "game/messages/tutorial/TutorialSignals.h"

#include <gtest/gtest.h>

using namespace Morvik;
using Platform::vec2;
using Platform::vec3;

TEST(CTutorialTargetTest, AWorldTargetFollowsItsObjectThroughTheCamera)
{
    Platform::CScene scene("Level");
    auto& camera = scene.CreateObject("Camera").AddComponent<Platform::CCamera>();
    auto& enemy = scene.CreateObject("Enemy");
    enemy.Transform().SetLocalPosition({0, 0, 10});
    CWorldTransformTutorialTarget target(enemy, camera);
    vec3 centre = target.GetScreenPosition();
    // An object straight ahead of the camera appears at the centre of the screen: 540 and 960 are
    // the halves of 1080 and 1920.
    EXPECT_NEAR(centre.x, 540, 0.5);
    EXPECT_NEAR(centre.y, 960, 0.5);
    enemy.Transform().SetLocalPosition({2, 1, 10});
    // The same target is asked again after the move, so it must read the object's position on each
    // call and not keep the first one.
    vec3 moved = target.GetScreenPosition();
    EXPECT_GT(moved.x, centre.x);
    EXPECT_GT(moved.y, centre.y);
    CWorldTransformTutorialTarget raised(enemy, {0, 1, 0}, camera);
    EXPECT_GT(raised.GetScreenPosition().y, moved.y);
}

TEST(CTutorialTargetTest, ARectangleHighlightIsCentredOnItAndAsLargeAsIt)
{
    Platform::CScene scene("Menu");
    auto& button = scene.CreateObject("Button");
    auto& rect = Platform::CRectTransform::Of(button);
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition({100, 50});
    CShowTutorialHighlightSignal signal(rect, ETutorialHighlightRectType{});
    EXPECT_EQ(signal.Target->Size(), vec2(300, 120));
    CTutorialRectTarget pointer(rect);
    // A hand and a highlight made from the same rectangle have to agree on the point.
    EXPECT_EQ(vec2(pointer.GetScreenPosition()), signal.Target->Point());
    EXPECT_EQ(signal.Target->Point(), rect.WorldRect().Center());
}
