#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The game's scene and game-mode configs: which scenes make up each mode and how each scene is handled.
void FillSceneResourceConfigs(CResourceConfigs& configs);
/// Every weapon's resource config: its models in its own bundle, its cartridge, icon, name and handling.
void FillWeaponResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
