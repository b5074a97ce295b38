#pragma once

#include "platform/physics/PhysicsLayers.h"

namespace Morvik
{

/// The game's physics layers. Content gives an object's layer by number, so the numbers below are fixed: a scene's
/// "layer: 6" is Ground. `Apply` installs the table in the physics world; the indices are read by name from it.
class CLayer final
{
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int HeldWeapon = 3;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Ground = 6;
    static constexpr int Ground2 = 7;
    static constexpr int Obstacle = 8;
    static constexpr int GameEntity = 9;
    static constexpr int Character = 10;
    static constexpr int Rifle = 11;
    static constexpr int Bike = 12;
    static constexpr int PhysicalObjects = 13;
    static constexpr int DestroyableObjects = 14;

    /// The table as data: names by index, and the pairs that pass through each other.
    static Platform::SPhysicsLayerSettings Settings();
    /// Installs the table in the process's layers; idempotent.
    static void Apply();
};

/// The masks the game queries with, built from the layers above.
class CLayerMask final
{
public:
    /// Ground, Ground2: what agents stand on.
    static Platform::LayerMask Ground();
    /// GameEntity, Character, Bike: what counts as an enemy for the shot checks.
    static Platform::LayerMask GameEntities();
    /// Ground, Ground2, Obstacle, PhysicalObjects, DestroyableObjects.
    static Platform::LayerMask Environment();
    /// Environment and GameEntities: what a bullet can strike.
    static Platform::LayerMask Hittable();
    /// PhysicalObjects, DestroyableObjects and GameEntities: what an explosion reaches.
    static Platform::LayerMask Explosible();
    static Platform::LayerMask Of(int layer) { return Platform::CPhysicsLayers::Bit(layer); }
};

} // namespace Morvik
