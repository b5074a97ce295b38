#pragma once

namespace Platform
{
class CContainer;
class CScene;
} // namespace Platform

namespace Morvik
{

/// The gameplay scene's container (the scene every mission shares, which holds the clock and the cameras): the shot's
/// services (hit handling, ammo perks, blasts and their chain delay, the bullet factory, the hostage-rescue ammunition),
/// the kill camera's services, the gameplay camera, kill camera and post-processing from the scene, the enemy health,
/// the still frame and freeze (non-lazy), the gore setting and the player's mission results.
/// Throws, naming what is missing, when the scene lacks one of its components.
void InstallGun(Platform::CContainer& container, Platform::CScene& scene);

} // namespace Morvik
