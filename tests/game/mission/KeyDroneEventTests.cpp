/*
 * Sends the key drone's downed signal during the first mission and checks that the player gains
 * one key and that the mission's number is stored.
 */
#include "data/values/EGlobalVariable.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "SpineScene.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

TEST(KeyDroneEvent, ADownedKeyDroneGivesAKeyAndIsRememberedWithItsMissionSoTheNextDronesStayAway)
{
    MorvikTest::CSpineScene spine;
    spine.World.Play(spine.World.FirstMission());
    auto& user = spine.World.Player.Get<CUser>();
    auto& kill = user.GlobalVariables().GetOrCreate(EGlobalVariable::ChestRoomKeyDroneKillMission);
    // Zero stands for no drone downed yet. Missions are stored counting from one, so a kill in the
    // first mission can be told apart from none.
    ASSERT_EQ(kill.IntValue(), 0);
    const int keys = user.ChestRoom().CollectedKeysCount();
    spine.World.Player.Bus.Send(CChestRoomKeyDroneDownedSignal{});
    // Nothing is completed yet: the mission being played is the first.
    EXPECT_EQ(kill.IntValue(), 1);
    EXPECT_EQ(user.ChestRoom().CollectedKeysCount(), keys + 1) << "the downed drone gives a key";
}

} // namespace
