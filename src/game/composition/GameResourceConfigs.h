#pragma once

#include "game/mission/WalkableSurfaceBake.h"

#include <filesystem>
#include <vector>

namespace Morvik
{

class CResourceConfigs;

/// The game's scene and game-mode configs: which scenes make up each mode and how each scene is handled.
void FillSceneResourceConfigs(CResourceConfigs& configs);
/// Each level's location and mission scene as the missions of the scene configs load them, once each, in the
/// missions' order.
std::vector<SLevelScenes> MissionLevelScenes();
/// The configs authored as content, from settings/resource_configs.yaml of the content folder: the value entities'
/// icons and reward colours, the live events', weapon stats', rarities', leagues' and flags' pictures, the mission
/// locations and posters, the cross-promotion's reward icons, the side-job board's pictures, the advert icons and the
/// perk cards' looks.
/// Throws on a file that cannot be read, an unknown field, or one id given twice.
void LoadContentResourceConfigs(CResourceConfigs& configs, const std::filesystem::path& contentFolder);
/// Every weapon's resource config: its models in its own bundle, its cartridge, icon, name and handling.
void FillWeaponResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
