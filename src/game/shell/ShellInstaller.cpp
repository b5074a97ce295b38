#include "game/shell/ShellInstaller.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/services/Analytics.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/privacy/AppAttHandler.h"
#include "game/privacy/PrivacyPolicyHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/DebugConfig.h"
#include "game/shell/boot/BootFunnels.h"
#include "game/shell/boot/ConnectingScreenInstallerExtension.h"
#include "game/shell/boot/FirstConnectionHandler.h"
#include "game/shell/boot/ServerPingHandler.h"
#include "game/shell/lifecycle/DailyResetHandler.h"
#include "game/shell/lifecycle/MidnightTimeHandler.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/sync/HitBuilder.h"
#include "game/sync/HitDispatcher.h"
#include "game/sync/LocalTime.h"
#include "game/sync/ServerConnectionHandler.h"
#include "game/sync/ServerTime.h"
#include "platform/di/Container.h"

namespace Morvik
{

void InstallShell(Platform::CContainer& container)
{
    CConnectingScreenInstallerExtension::InstallLoadingScreen(container);
    CConnectingScreenInstallerExtension::InstallDataToServerHandlers(container);
    container.Bind<CServerPingHandler>().AsSingle();
    container.Bind<CFirstConnectionHandler>().AsSingle().NonLazy();
    container.Bind<CAnalyticsLoadingFunnel>().AsSingle();
    container.Bind<CAnalyticsTechnicalFunnel>().AsSingle();
    container.Bind<IFirstTimeUserExperienceFlow>().To<CFirstTimeUserExperienceFlow>().AsSingle();
    container.Bind<CPrivacyPolicyHandler>().AsSingle().NonLazy();
    container.Bind<CAppAttHandler>().AsSingle();
}

void InstallShellBaseScene(Platform::CContainer& container, CLazyStartupQueue* lazyStartupQueue)
{
    container.Bind<CMidnightTimeHandler>().AsSingle().NonLazy();
    container.Bind<CDailyResetHandler>().AsSingle().NonLazy();
    if (lazyStartupQueue)
    {
        container.Bind<ILazyStartupQueue>().FromInstance(*lazyStartupQueue);
    }
}

} // namespace Morvik
