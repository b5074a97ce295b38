#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// What the armory's weapon panel asks for beyond the player: the rifles' modified prices.
void InstallArmoryWeapons(Platform::CContainer& container);

} // namespace Morvik
