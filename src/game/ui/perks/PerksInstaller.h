#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// What the perk cards take from the base scene: the card catalogue, the perk router and the tutorial's first perk.
void InstallPerksUi(Platform::CContainer& container);

} // namespace Morvik
