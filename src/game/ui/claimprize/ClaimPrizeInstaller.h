#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The claim-prize menu's flows, one a feature that hands out prizes on it; the menu asks them in this order.
void InstallClaimPrize(Platform::CContainer& container);

} // namespace Morvik
