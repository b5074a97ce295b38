/*
 * Checks the registry that ties tutorial rect ids to controls on the screen, by direct lookup, by
 * reverse lookup and by a lookup that waits. The registry is given plain pointers, so the scene
 * that owns the controls is declared before it and outlives it.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/tutorial/TutorialRectsProvider.h"

#include <gtest/gtest.h>

using namespace Morvik;

TEST(CTutorialRectsProviderTest, ALaterRegistrationReplacesTheRectAndLookupsByRectFindTheFirstId)
{
    Platform::CScene scene("Hud");
    auto& first = Platform::CRectTransform::Of(scene.CreateObject("Reload"));
    auto& second = Platform::CRectTransform::Of(scene.CreateObject("ReloadAgain"));
    auto& stranger = Platform::CRectTransform::Of(scene.CreateObject("Pause"));
    CTutorialRectsProvider provider;
    EXPECT_EQ(provider.GetRect(ETutorialRect::GamePlayReloadButton), nullptr);
    provider.AddRect(ETutorialRect::GamePlayReloadButton, &first);
    provider.AddRect(ETutorialRect::GamePlayScopeZoomButton, &second);
    // The second control now stands under both ids and the first under none. The reverse lookup
    // answers with the reload button, although the second control was registered as the zoom
    // button earlier.
    provider.AddRect(ETutorialRect::GamePlayReloadButton, &second);
    EXPECT_EQ(provider.GetRect(ETutorialRect::GamePlayReloadButton), &second);
    EXPECT_EQ(provider.GetRectIdOrNone(second), ETutorialRect::GamePlayReloadButton);
    EXPECT_EQ(provider.GetRectIdOrNone(first), ETutorialRect::None);
    EXPECT_EQ(provider.GetRectIdOrNone(stranger), ETutorialRect::None);
}

TEST(CTutorialRectsProviderTest, AnAsyncLookupWaitsUntilAScreenRegistersTheControl)
{
    Platform::CScheduler scheduler;
    Platform::CScene scene("Hud");
    auto& zoom = Platform::CRectTransform::Of(scene.CreateObject("Zoom"));
    CTutorialRectsProvider provider;
    auto lookup = provider.GetRectAsync(ETutorialRect::GamePlayScopeZoomButton);
    // With nothing registered the lookup stays pending instead of ending with null. The result is
    // read one scheduler step after the registration.
    scheduler.Step();
    scheduler.Step();
    EXPECT_FALSE(lookup.IsDone());
    provider.AddRect(ETutorialRect::GamePlayScopeZoomButton, &zoom);
    scheduler.Step();
    ASSERT_TRUE(lookup.IsDone());
    EXPECT_EQ(lookup.Result().Get(), &zoom);
}
