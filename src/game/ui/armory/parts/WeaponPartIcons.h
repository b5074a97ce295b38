#pragma once

namespace Morvik
{

class CResourceConfigs;

/// The armory's icon of each weapon part.
void FillWeaponPartResourceConfigs(CResourceConfigs& configs);

} // namespace Morvik
