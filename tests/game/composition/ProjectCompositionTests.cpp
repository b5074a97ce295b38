#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/render/resources/RenderAssets.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/lifecycle/contexts/ProjectContext.h"
#include "engine/translation/Translation.h"
#include "data/net/PacketHeader.h"
#include "services/auth/AuthService.h"
#include "services/auth/GoogleSignIn.h"
#include "game/account/AuthService.h"
#include "game/composition/GameComposition.h"
#include "game/composition/ProjectInstaller.h"
#include "game/config/ServerConfig.h"
#include "game/sync/account/CommunicationTokenProvider.h"
#include "game/sync/account/UserAuth.h"
#include "support/HeadlessWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// The game composes its project container from the shipped settings, with no server to reach; the container holds
// one instance for the contracts that share one, and the transport's rules follow the server config.
TEST(ProjectCompositionTests, TheProjectContainerSharesItsInstancesAndFollowsTheShippedServerConfig)
{
    const TestSupport::CTempFolder folder("project-composition");
    auto settings = TestSupport::HeadlessWindow(270, 480);
    settings.Window.VSync = false;
    settings.Audio.UseDevice = false;
    Platform::CApplication app(settings);
    app.Loop().SetDrawing(false);
    // An earlier test of this program may have quit its application, after which no singleton is made again.
    OrvaneEngine::CTranslation::SetDestroyed(false);
    {
        Morvik::CGameComposition game(app, {folder, Platform::CRenderAssets::DefaultContentFolder(), "127.0.0.1:1", "http://127.0.0.1:1"});
        game.Start();
        auto& project = OrvaneEngine::CProjectContext::Ensure(OrvaneEngine::CEngineHost::Current());
        for (int frame = 0; frame < 5 && !project.HasContainer(); ++frame)
        {
            app.Step(1.0f / 60.0f);
        }
        ASSERT_TRUE(project.HasContainer());
        auto& container = project.Container();

        EXPECT_EQ(&container.Resolve<Morvik::ICommunicationTokenProvider>(),
                  static_cast<Morvik::ICommunicationTokenProvider*>(&container.Resolve<Morvik::CUserAuth>()));
        EXPECT_EQ(&container.Resolve<Tessaro::IAuthService>(),
                  static_cast<Tessaro::IAuthService*>(&container.Resolve<Morvik::CAuthService>()));
        EXPECT_EQ(&container.Resolve<OrvaneEngine::IEventBus>(),
                  static_cast<OrvaneEngine::IEventBus*>(&container.Resolve<OrvaneEngine::CRootEventBus>()));

        ASSERT_FALSE(container.Resolve<Morvik::CServerConfig>().IgnoreHitTimeoutTime());
        EXPECT_EQ(container.Resolve<ServerData::ITcpConnectionRules>().TimeoutInSecs(), 15);
        auto& signIn = dynamic_cast<Tessaro::CGoogleSignIn&>(container.Resolve<Tessaro::IGoogleSignIn>());
        EXPECT_EQ(signIn.WebClientId(), Morvik::CProjectInstaller::WebClientId);
    }
}

} // namespace
