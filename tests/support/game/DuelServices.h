#pragma once

#include "data/missions/MissionVariants.h"
#include "game/duel/DuelModeHandler.h"
#include "game/modes/GameModeFactory.h"
#include "game/player/User.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "support/game/FakeMenus.h"
#include "support/game/PlayerWorld.h"

namespace MorvikTest
{

/// What a duel handler reaches beyond the player's world, injected into it: the menus it asks about and the
/// factory of the main menu it leaves to.
struct CDuelServices
{
    CDuelServices(CPlayerWorld& world, Morvik::CDuelModeHandler& duel)
        : ModeFactory(world.Get<Morvik::CConnectionStatusProvider>(), MissionVariants, world.Resources, world.Remote,
                      world.Get<Morvik::CUser>())
    {
        duel.Inject(world.Get<Morvik::COpponentAvatarGenerator>(), Menus, ModeFactory, world.Remote,
                    world.Get<Morvik::CSoftCurrencyInflationHandler>());
    }

    CFakeMenus Menus;
    ServerData::CMissionVariants MissionVariants;
    Morvik::CGameModeFactory ModeFactory;
};

} // namespace MorvikTest
