#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The game's scene and game-mode configs: which scenes make up each mode and how each scene is handled.
void FillSceneResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
