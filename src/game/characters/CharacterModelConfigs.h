#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The character models the game ships: each one's template in its own content bundle and the shots of its
/// shooting clip.
void FillCharacterModelResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
