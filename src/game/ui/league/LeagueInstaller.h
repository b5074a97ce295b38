#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// The league's screens that live as long as the base scene: the reveal that follows a promotion.
void InstallLeagueUi(Platform::CContainer& container);

} // namespace Morvik
