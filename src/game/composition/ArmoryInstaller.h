#pragma once

#include "game/composition/InstallerScene.h"

namespace Morvik
{

/// The armory viewer's scene: its own event bus over the root's and its own cancellation tokens under the main
/// menu's, so the viewer's loads end when the main menu is left.
class CArmoryInstaller final : public CInstallerScene
{
};

} // namespace Morvik
