#pragma once

// Templates of rigs that tests of several features build: the player's look and a machine-gun nest.

#include "platform/content/Yaml.h"

#include <string>

namespace MorvikTest
{

/// Where a test puts a machine-gun nest and how its parts stand.
struct SNestLayout
{
    /// The nest's place in the world, a YAML list.
    std::string Position = "[0, 0, 0]";
    /// How high the swivel, and so the muzzle, stands above the nest.
    float SwivelHeight = 1.0f;
    /// How far behind the swivel the gunner's seat is.
    float SeatBehind = 1.0f;
    float RotationSpeed = 4.0f;
};

/// A machine-gun nest as a nest template lays it out: the swivel with its barrel and a muzzle a metre forward, the
/// gunner's seat behind it on the first mount point, and its intact and wrecked looks.
inline Platform::CJson NestTemplate(const SNestLayout& layout = {})
{
    const std::string yaml = R"(
name: Nest
position: )" + layout.Position +
                             R"(
components:
  - type: CMachineGunNest
    fields: {rotationTransform: Swivel, firingTransform: Swivel/Barrel, shootPoint: Swivel/Barrel/Muzzle, rotationSpeed: )" +
                             std::to_string(layout.RotationSpeed) + R"(,
             mountPoint: "Seat#CMachineGunNestPoint", normalGo: Intact, destroyedGo: Wreck}
children:
  - name: Swivel
    position: [0, )" + std::to_string(layout.SwivelHeight) +
                             R"(, 0]
    children:
      - name: Barrel
        children: [{name: Muzzle, position: [0, 0, 1]}]
  - name: Seat
    position: [0, 0, -)" + std::to_string(layout.SeatBehind) +
                             R"(]
    components: [{type: CMachineGunNestPoint, fields: {waypointId: MountPoint1}}]
  - name: Intact
  - name: Wreck
    active: false
)";
    return Platform::ParseYaml(yaml, "nest.yaml");
}

/// The player's look as the play-mode scene lays it out: the look that turns with the enemies' aim point on it, and the
/// weapon under the old control feel's sway holder, with the new feel's holder beside it.
inline Platform::CJson PlayerRotationTemplate()
{
    return Platform::ParseYaml(R"(
name: Rig
components:
  - type: CPlayerRotation
    fields: {weaponTransform: "OldHolder/Weapon", weaponIncrementalRotation: "OldHolder/Weapon/Incremental", rotateParent: "Look",
             enemyAimPosition: "Look/Aim", oldSwayHolder: "OldHolder", newSwayHolder: "NewHolder"}
children:
  - name: Look
    children: [{name: Aim}]
  - name: OldHolder
    children: [{name: Weapon, children: [{name: Incremental}]}]
  - name: NewHolder
)",
                               "rig.yaml");
}

} // namespace MorvikTest
