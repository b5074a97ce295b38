/*
 * These ids select a visual effect: CVfxCollection::Get passes one on to CVfxPool, which picks the
 * pool by it. The numbers run from 0 to 30 without a gap, and the name list under the enum repeats
 * the same names in the same order.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// A pooled visual effect: muzzle flashes, trails, explosions, fires, blood, splashes and debris.
enum class EVfxId : int
{
    // Zero, so a value-initialised EVfxId is None.
    None = 0,
    MuzzleSingle = 1,
    MuzzleMultiple = 2,
    Trail = 3,
    ExplosionGasTank = 4,
    ExplosionVan = 5,
    BloodSplash = 6,
    BloodPool = 7,
    MuzzleMachineGun = 8,
    ExplosionBullet = 9,
    CharacterBurn = 10,
    ExplosionDrone = 11,
    ExplosionHelicopter = 12,
    GlassDestruct_Small = 13,
    GlassDestruct_Big = 14,
    WoodDestruct_Small = 15,
    WoodDestruct_Big = 16,
    ElectronicsDestruct = 17,
    MetalDestruct = 18,
    ConcreteDestruct = 19,
    ExplosionMachineGunNest = 20,
    CharacterBleeding = 21,
    ExplosionTank = 22,
    TankShot = 23,
    TankShotExplosion = 24,
    ExplosionGasTankWithoutDecal = 25,
    Paralyzed = 26,
    WaterSplash = 27,
    KeyChestHit = 28,
    KeyDroneExplosion = 29,
    KineticImpact = 30,
};
// The macro receives just the names written here, so a new enumerator has to be added to this list
// as well.
ENUM_NAMES(EVfxId, None, MuzzleSingle, MuzzleMultiple, Trail, ExplosionGasTank, ExplosionVan, BloodSplash, BloodPool, MuzzleMachineGun,
           ExplosionBullet, CharacterBurn, ExplosionDrone, ExplosionHelicopter, GlassDestruct_Small, GlassDestruct_Big, WoodDestruct_Small,
           WoodDestruct_Big, ElectronicsDestruct, MetalDestruct, ConcreteDestruct, ExplosionMachineGunNest, CharacterBleeding,
           ExplosionTank, TankShot, TankShotExplosion, ExplosionGasTankWithoutDecal, Paralyzed, WaterSplash, KeyChestHit, KeyDroneExplosion,
           KineticImpact)

} // namespace Morvik
