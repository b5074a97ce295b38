/*
 * Fills the container handed in and keeps nothing itself; the two handlers are bound
 * unconditionally as single NonLazy objects, while the queue depends on the caller's pointer.
 */
#include "game/shell/ShellInstaller.h"

#include "platform/di/Container.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/clock/LocalTime.h"
#include "game/clock/ServerTime.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/lifecycle/DailyResetHandler.h"
#include "game/shell/lifecycle/MidnightTimeHandler.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/sync/hits/HitBuilder.h"
#include "game/sync/hits/HitDispatcher.h"
#include "game/sync/hits/ServerErrorHandler.h"

namespace Morvik
{

void InstallShellBaseScene(Platform::CContainer& container, CLazyStartupQueue* lazyStartupQueue)
{
    container.Bind<CMidnightTimeHandler>().AsSingle().NonLazy();
    container.Bind<CDailyResetHandler>().AsSingle().NonLazy();
    // A null queue is accepted: this function then binds nothing under ILazyStartupQueue, and the
    // two handlers above are bound all the same.
    if (lazyStartupQueue)
    {
        container.Bind<ILazyStartupQueue>().FromInstance(*lazyStartupQueue);
    }
}

} // namespace Morvik
