#include "data/missions/afghanistan/AfghanistanHideout01Mission1Variants.h"

#include "data/missions/MissionBuilder.h"

// The cave hideout. The player lies on a rocky ridge at the south of a mountain valley; across the valley floor
// (its dirt road, two goat pens, a well, a checkpoint and a mud hut) two terraces climb to the cave in the rock
// face: the lower one with two mud huts under an olive awning, the upper one with a third hut, a tent and the cave
// mouth in its timber frame. A rope bridge joins the upper terrace to a lookout on a rock ledge to the east. The
// level's scene provides these waypoints:
//
//   SpawnPoint1           the door of the hut on the valley floor
//   SpawnPoint2, 3        the doors of the lower terrace's west and east huts
//   SpawnPoint4           inside the cave mouth
//   SpawnPoint5           the door of the upper terrace's hut
//   SpawnPoint6           behind the lookout on the ledge
//   SpawnPoint7           the east road by the wrecked pickup
//   SpawnPoint8           the upper terrace's tent
//   StandPoint1           the gate of the goat pen by the road
//   StandPoint2           the checkpoint on the road
//   StandPoint3           before the hut on the floor
//   StandPoint4           by the well
//   StandPoint5           the gate of the goat pen below the terraces
//   StandPoint6           the road east of the checkpoint
//   StandPoint7           the foot of the stair to the lower terrace
//   StandPoint8, 10       before the lower terrace's west and east huts
//   StandPoint9           under the lower terrace's awning
//   StandPoint11, 12      the lower terrace's east and west ends
//   StandPoint13          the cave mouth
//   StandPoint14          before the upper terrace's hut
//   StandPoint15          before the tent
//   StandPoint16          the rope bridge's west end
//   StandPoint17          the upper terrace's west corner
//   StandPoint18, 19      the ledge's near end and its back
//   StandPoint20          the head of the stair to the upper terrace
//   CoverPoint1           inside the goat pen by the road, behind its wall
//   CoverPoint2           behind the checkpoint's sandbags
//   CoverPoint3           behind the wrecked pickup
//   CoverPoint4           behind the well
//   CoverPoint5           inside the goat pen below the terraces
//   CoverPoint6, 7        behind the lower terrace's parapet, west and east
//   CoverPoint8, 9        behind the upper terrace's sandbags, west and east
//   CoverPoint10          behind the lookout's sandbags
//   CoverPoint11          behind the crates at the upper terrace's west corner
//   CoverPoint12          behind the woodpile by the floor's hut
//   VehicleSpawnPoint1, 3 the west road, out of sight (3 for the tank)
//   VehicleSpawnPoint2    the east road, out of sight
//   VehicleMovePoint1, 2  the west road to the checkpoint
//   VehicleMovePoint3, 4  the east road past the wreck to the checkpoint
//   VehicleMovePoint5, 6  the west road, where the tank stops to face the ridge
//   DroneSpawnPoint1, DisembarkPoint1, DroneMovePoint1   the helicopter's way in over the east peaks, the rope-down
//                         over the floor before the terraces and its way out to the west
//   ParachuteSpawnPoint1 to 3   over the valley floor
//
// Every point lies in one spawn group: stairs join the floor and the terraces, and the bridge the ledge.

namespace ServerData
{

namespace AfghanistanHideoutScript
{

using namespace ScriptWords;

constexpr auto Fighter = ECharacterId::AirportBasic;
constexpr auto WeakFighter = ECharacterId::AirportBasicWeak;

/// Every fighting position of the hideout, from the valley floor up to the ledge.
std::vector<EWaypointId> AllCombatPoints()
{
    return CoverAndStandPoints(EWaypointId::CoverPoint12, EWaypointId::StandPoint20);
}

} // namespace AfghanistanHideoutScript

void CAfghanistanHideout01Mission1Variants::CreateVariants(CMissionBuilder& builder)
{
    using namespace AfghanistanHideoutScript;
    using enum EWaypointId;

    // The hideout's garrison from the road up to the ledge: a patrol along the road, one between the lower huts,
    // one on the ledge, and the cave's guard.
    AddVariant(builder.Create(EMissionVariant::Default, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint3})
                   .AddRunner(StandPoint1, WeakFighter, {StandPoint2, StandPoint1})
                   .AddFighters(WeakFighter, {CoverPoint2, StandPoint8})
                   .AddRunner(StandPoint10, Fighter, {StandPoint11, StandPoint10})
                   .AddFighters(WeakFighter, {CoverPoint8})
                   .AddFighters(Fighter, {StandPoint13})
                   .AddFighters(WeakFighter, {StandPoint15})
                   .AddRunner(StandPoint19, Fighter, {StandPoint18, StandPoint19})
                   .AddRunner(SpawnPoint5, WeakFighter, {StandPoint14})
                   .Build());

    // A thin watch, one of them crossing the rope bridge, then a humvee comes up the west road and the cave sends
    // one more.
    AddVariant(builder.Create(EMissionVariant::Variant1, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint4, CoverPoint6})
                   .AddFighters(Fighter, {StandPoint14})
                   .AddRunner(StandPoint16, WeakFighter, {StandPoint18, StandPoint16})
                   .AddFighters(Fighter, {CoverPoint10})
                   .AddKillWave()
                   .AddHumvee(VehicleSpawnPoint1, Fighter)
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint13})
                   .Build());

    // Guards on the road, the lower terrace and the ledge, then an explosive truck races in along the east road as
    // one comes out of the hut on the valley floor.
    AddVariant(builder.Create(EMissionVariant::Variant2, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint2, CoverPoint3})
                   .AddRunner(StandPoint9, WeakFighter, {StandPoint12, StandPoint9})
                   .AddFighters(Fighter, {StandPoint15})
                   .AddFighters(WeakFighter, {CoverPoint9, StandPoint19})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint2, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint4})
                   .Build());

    // The whole hideout on watch, then a helicopter ropes four down before the terraces while the cave and the
    // ledge send two more.
    AddVariant(builder.Create(EMissionVariant::Variant3, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint1})
                   .AddRunner(StandPoint5, WeakFighter, {StandPoint6, StandPoint5})
                   .AddFighters(Fighter, {CoverPoint4})
                   .AddFighters(WeakFighter, {StandPoint12, CoverPoint7})
                   .AddFighters(Fighter, {StandPoint17})
                   .AddFighters(WeakFighter, {CoverPoint11, StandPoint20})
                   .AddKillWave()
                   .AddTransport(DroneSpawnPoint1, EVehicleId::MilitaryHelicopter, Fighter, {Fighter, Fighter, Fighter})
                   .SetMovementPath({DisembarkPoint1, DroneMovePoint1})
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint13})
                   .AddRunner(SpawnPoint6, Fighter, {CoverPoint10})
                   .Build());

    // Five on watch, then the huts empty onto the terraces, and last a tank down the west road with a humvee
    // from the east, as two come out of the cave and from behind the wrecked pickup.
    AddVariant(builder.Create(EMissionVariant::Variant4, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint3, CoverPoint5})
                   .AddFighters(Fighter, {StandPoint8})
                   .AddFighters(WeakFighter, {CoverPoint8, StandPoint18})
                   .AddKillWave()
                   .AddRunner(SpawnPoint2, Fighter, {CoverPoint6})
                   .AddRunner(SpawnPoint3, Fighter, {CoverPoint7})
                   .AddRunner(SpawnPoint5, Fighter, {StandPoint14})
                   .AddKillWave()
                   .AddTank(VehicleSpawnPoint3)
                   .SetMovementPath({VehicleMovePoint5, VehicleMovePoint6})
                   .AddHumvee(VehicleSpawnPoint2, Fighter)
                   .SetMovementPath({VehicleMovePoint3, VehicleMovePoint4})
                   .AddRunner(SpawnPoint7, Fighter, {CoverPoint3})
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint13})
                   .Build());

    // The alarm: ten seconds after the first four are seen, a truck comes up the west road and two run out to the
    // floor and the tent; the last three come from the cave, the ledge and the lower huts.
    AddVariant(builder.Create(EMissionVariant::Variant5, AllCombatPoints())
                   .AddTimeWave(10.0f, Normal)
                   .AddRunner(StandPoint2, WeakFighter, {StandPoint6, StandPoint2})
                   .AddFighters(WeakFighter, {StandPoint11, StandPoint16, CoverPoint1})
                   .AddKillWave()
                   .AddTransport(VehicleSpawnPoint1, EVehicleId::MilitaryTruck_Explosive, Fighter, {Fighter, Fighter})
                   .SetMovementPath({VehicleMovePoint1, VehicleMovePoint2})
                   .AddRunner(SpawnPoint1, Fighter, {StandPoint3})
                   .AddRunner(SpawnPoint8, Fighter, {StandPoint15})
                   .AddKillWave()
                   .AddRunner(SpawnPoint4, Fighter, {StandPoint13})
                   .AddRunner(SpawnPoint6, Fighter, {StandPoint19})
                   .AddRunner(SpawnPoint2, Fighter, {StandPoint8})
                   .Build());

    // Hardened guards in cover at every height, then three parachute onto the valley floor.
    AddVariant(builder.Create(EMissionVariant::Variant6, AllCombatPoints())
                   .AddKillWave()
                   .AddFighters(WeakFighter, {StandPoint4})
                   .AddFighters(Fighter, {CoverPoint3})
                   .AddFighters(WeakFighter, {StandPoint10})
                   .AddFighters(Fighter, {CoverPoint9, StandPoint13})
                   .AddFighters(WeakFighter, {CoverPoint10})
                   .AddKillWave()
                   .AddFighters(Fighter, {ParachuteSpawnPoint1, ParachuteSpawnPoint2, ParachuteSpawnPoint3})
                   .Build());
}

} // namespace ServerData
