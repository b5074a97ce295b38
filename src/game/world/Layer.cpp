#include "game/world/Layer.h"

namespace Morvik
{

Platform::SPhysicsLayerSettings CLayer::Settings()
{
    Platform::SPhysicsLayerSettings settings;
    settings._names.resize(DestroyableObjects + 1);
    settings._names[Default] = "Default";
    settings._names[TransparentFX] = "TransparentFX";
    settings._names[IgnoreRaycast] = "Ignore Raycast";
    settings._names[HeldWeapon] = "HeldWeapon";
    settings._names[Water] = "Water";
    settings._names[UI] = "UI";
    settings._names[Ground] = "Ground";
    settings._names[Ground2] = "Ground2";
    settings._names[Obstacle] = "Obstacle";
    settings._names[GameEntity] = "GameEntity";
    settings._names[Character] = "Character";
    settings._names[Rifle] = "Rifle";
    settings._names[Bike] = "Bike";
    settings._names[PhysicalObjects] = "PhysicalObjects";
    settings._names[DestroyableObjects] = "DestroyableObjects";
    // The first-person rifle is only drawn; it must never push or be pushed by the level.
    for (const char* other : {"Default", "Ground", "Ground2", "Obstacle", "GameEntity", "Character", "Bike", "PhysicalObjects",
                              "DestroyableObjects", "Water", "Rifle", "HeldWeapon"})
    {
        settings._ignored.push_back({"Rifle", other});
    }
    // A ragdoll falls where its character stood: its bodies must not be thrown by the hit zones of that character's
    // model, nor of a neighbour's.
    settings._ignored.push_back({"Ignore Raycast", "Character"});
    // A fallen character's rifle lies in its hand across the other forearm and the chest: it meets the level and other
    // bodies, never the bodies of its own ragdoll, which it would throw about from the first step.
    for (const char* other : {"Ignore Raycast", "Character"})
    {
        settings._ignored.push_back({"HeldWeapon", other});
    }
    // Hit zones ride the bones for rays and for what is thrown at a fighter; touching the ground, walls or each other
    // (a model's zones overlap at every joint) tells nobody anything, and thousands of such pairs cost every step.
    for (const char* other : {"Character", "Ground", "Ground2", "Obstacle"})
    {
        settings._ignored.push_back({"Character", other});
    }
    // The water's surface splashes for what falls in: a body, a barrel. The living (their hit zones) and the vehicles
    // that wade, drive or float through it must not.
    for (const char* other : {"GameEntity", "Character", "Bike"})
    {
        settings._ignored.push_back({"Water", other});
    }
    return settings;
}

void CLayer::Apply()
{
    Platform::CPhysicsLayers::Apply(Settings());
}

Platform::LayerMask CLayerMask::Ground()
{
    return Of(CLayer::Ground) | Of(CLayer::Ground2);
}

Platform::LayerMask CLayerMask::GameEntities()
{
    return Of(CLayer::GameEntity) | Of(CLayer::Character) | Of(CLayer::Bike);
}

Platform::LayerMask CLayerMask::Environment()
{
    return Ground() | Of(CLayer::Obstacle) | Of(CLayer::PhysicalObjects) | Of(CLayer::DestroyableObjects);
}

Platform::LayerMask CLayerMask::Hittable()
{
    return Environment() | GameEntities();
}

Platform::LayerMask CLayerMask::Explosible()
{
    return Of(CLayer::PhysicalObjects) | Of(CLayer::DestroyableObjects) | GameEntities();
}

} // namespace Morvik
