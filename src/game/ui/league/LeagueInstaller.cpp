/*
 * Binds the league's reveal handler as a single instance, created up front instead of waiting for
 * another object to ask for it.
 */
#include "game/ui/league/LeagueInstaller.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeagueRankUpRevealHandler.h"

namespace Morvik
{

void InstallLeagueUi(Platform::CContainer& container)
{
    container.Bind<CLeagueRankUpRevealHandler>().AsSingle().NonLazy();
}

} // namespace Morvik
