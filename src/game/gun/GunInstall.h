#pragma once

#include <filesystem>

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
/// Other scenes (the mission's, the location's) are left alone. A gameplay scene with none of the gun's cameras gets a
/// warning and nothing; one with some of them throws, naming what is missing.
void InstallGun(Platform::CContainer& container, Platform::CScene& scene);
/// The project's container: the rifles' sound bank, read from the content's settings/gun_audio.yaml when first asked for.
void InstallGunAudioBank(Platform::CContainer& container, const std::filesystem::path& contentFolder);

} // namespace Morvik
