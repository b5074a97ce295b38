/*
 * Checks how cancellation tokens end at two scopes: the whole game, whose provider renews its
 * source when a reset signal arrives, and one scene object, whose provider follows the object
 * being enabled and disabled. The fixture injects a root bus into the game provider and then
 * initializes it, so a reset sent on that bus reaches it. Object providers are decorated with the
 * game provider, which makes a game reset end their tokens as well. The last test leaves the
 * initializing to the framework.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/cancellation/GameCtsProvider.h"
#include "engine/cancellation/SceneObjectCtsProvider.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/OrvaneFramework.h"
#include "engine/lifecycle/OrvaneFrameworkInvoker.h"
#include "engine/reset/ResetGameSignal.h"
#include "support/HostedLoop.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

/// The game's provider on an object of its own, following resets on a root bus.
class CCtsProviderTest : public testing::Test
{
protected:
    CCtsProviderTest()
    {
        // The bus has to be in place before Initialize, after which the provider hears resets sent
        // on it.
        Game.Inject(Bus);
        Game.Initialize();
    }

    // Members are destroyed in reverse order, so the scene and its components go while the bus
    // still exists. Game is a reference into the scene and must be declared after it.
    CRootEventBus Bus;
    CScene Scene{"project"};
    CGameCtsProvider& Game = Scene.CreateObject("game").AddComponent<CGameCtsProvider>();
};

} // namespace

TEST_F(CCtsProviderTest, AResetCancelsEverythingHandedOutBeforeItAndNothingAfter)
{
    auto before = Game.Token();
    auto linked = Game.GetNewLinkedCts();
    auto alone = Game.GetNewLinkedCts();
    alone->Cancel(); // a linked source can be cancelled by itself
    EXPECT_FALSE(Game.Token().IsCancellationRequested());
    EXPECT_FALSE(linked->IsCancellationRequested());

    // This subscriber comes after the provider's own, made in the fixture, so it runs second and
    // must already find the new source in place. Starting from false also makes the test fail if
    // it is never called.
    bool sawFreshToken = false;
    Bus.Subscribe<CResetGameSignal>([&](const CResetGameSignal&) { sawFreshToken = !Game.Token().IsCancellationRequested(); });
    Bus.Send(CResetGameSignal{});
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_TRUE(sawFreshToken);

    // A second round proves that the provider goes on following resets after the first one.
    auto second = Game.Token();
    auto secondLinked = Game.GetNewLinkedCts();
    EXPECT_FALSE(second.IsCancellationRequested());
    Bus.Send(CResetGameSignal{});
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_TRUE(secondLinked->IsCancellationRequested());
    EXPECT_FALSE(Game.Token().IsCancellationRequested());
}

TEST_F(CCtsProviderTest, TheProvidersEndAndTheApplicationsQuitCancelTheGamesToken)
{
    auto beforeQuit = Game.Token();
    Scene.BroadcastQuit();
    EXPECT_TRUE(beforeQuit.IsCancellationRequested());
    auto beforeDestroy = Game.Token();
    // Game refers to a component of this object, so it is not used after this line.
    Game.Object().Destroy();
    EXPECT_TRUE(beforeDestroy.IsCancellationRequested());
    Bus.Send(CResetGameSignal{}); // its subscription ended with it
}

TEST_F(CCtsProviderTest, AnObjectsScopeEndsWhenItIsDisabledAndRenewsUnderItsParent)
{
    auto& object = Scene.CreateObject("button");
    auto& provider = object.AddComponent<CSceneObjectCtsProvider>();
    provider.Decorate(Game);
    auto first = provider.Token();
    auto linked = provider.GetNewLinkedCts();
    object.SetActive(false);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_TRUE(linked->IsCancellationRequested());

    // Enabling again makes a new source under the game's token, so this time the game's reset ends
    // it and not a disable.
    object.SetActive(true);
    auto second = provider.Token();
    EXPECT_FALSE(second.IsCancellationRequested());
    Bus.Send(CResetGameSignal{});
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(CCtsProviderTest, ATokenReplacedWithoutADisableStillEndsWithTheParent)
{
    auto& object = Scene.CreateObject("widget");
    // Inactive from the start, so the token taken after Decorate belongs to a source made before
    // the first enable.
    object.SetActive(false);
    auto& provider = object.AddComponent<CSceneObjectCtsProvider>();
    provider.Decorate(Game);
    auto decorated = provider.Token();
    object.SetActive(true); // a new source, the decorated one not cancelled
    EXPECT_FALSE(decorated.IsCancellationRequested());
    // The replaced source and the current one both hang under the game's token, so one reset ends
    // the two.
    Bus.Send(CResetGameSignal{});
    EXPECT_TRUE(decorated.IsCancellationRequested());
    EXPECT_TRUE(provider.Token().IsCancellationRequested());
}

TEST_F(CCtsProviderTest, WithoutAParentADisabledObjectsTokenStaysCancelled)
{
    auto& object = Scene.CreateObject("plain");
    auto& provider = object.AddComponent<CSceneObjectCtsProvider>();
    auto token = provider.Token();
    object.SetActive(false);
    // With no parent to renew under, enabling leaves the cancelled source in place, and a source
    // linked to it is cancelled from the start.
    object.SetActive(true);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(provider.Token().IsCancellationRequested());
    EXPECT_TRUE(provider.GetNewLinkedCts()->IsCancellationRequested());
}

TEST(CGameCtsProviderTest, TheFrameworkInitializesItSoThatItFollowsResets)
{
    CScheduler scheduler;
    TestSupport::CHostedLoop engine{scheduler};
    auto& framework = OrvaneFramework::COrvaneFrameworkInvoker::EnsureExistence();
    engine.Loop.RunFrame(1.0f / 60.0f);

    CRootEventBus bus;
    CContainer container;
    auto& provider = engine.Scenes.Persistent().CreateObject("Game").AddComponent<CGameCtsProvider>();
    provider.Inject(bus);
    // Nobody calls Initialize here. The bus was injected by hand and the framework does the rest,
    // so the cancelled token below proves that it initialized the provider.
    framework.TryProcessOrvaneComponent(provider, container);
    auto token = provider.Token();
    bus.Send(CResetGameSignal{});
    EXPECT_TRUE(token.IsCancellationRequested());
}
