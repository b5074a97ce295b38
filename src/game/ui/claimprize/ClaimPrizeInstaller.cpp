/*
 * Registers four prize flows with the container under one interface, as candidates for the
 * claim-prize menu to search by context.
 */
#include "game/ui/claimprize/ClaimPrizeInstaller.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "game/player/User.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/ui/claimprize/BlacklistClaimPrizeFlow.h"
#include "game/ui/claimprize/ChestRoomClaimPrizeFlow.h"
#include "game/ui/claimprize/HeadshotClaimPrizeFlow.h"
#include "game/ui/claimprize/SideJobClaimPrizeFlow.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace Morvik
{

void InstallClaimPrize(Platform::CContainer& container)
{
    // The menu stops at the first flow whose context matches, so order decides only between flows
    // that report the same context.
    container.Bind<IClaimPrizeFlow>().To<CHeadshotClaimPrizeFlow>().AsSingle();
    container.Bind<IClaimPrizeFlow>().To<CBlacklistClaimPrizeFlow>().AsSingle();
    container.Bind<IClaimPrizeFlow>().To<CChestRoomClaimPrizeFlow>().AsSingle();
    container.Bind<IClaimPrizeFlow>().To<CSideJobClaimPrizeFlow>().AsSingle();
}

} // namespace Morvik
