#pragma once

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// What the dialog contents take from the base scene beyond the menus: the menus' analytics and the perk router.
void InstallDialogs(Platform::CContainer& container);

} // namespace Morvik
