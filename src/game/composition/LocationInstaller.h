#pragma once

#include "game/composition/InstallerScene.h"

namespace Morvik
{

/// A location's scene installer: the scene's bus and tokens, then the pools, paths and points its level brings. Its
/// container is a child of the play-mode scene's, whose world services it shares.
class CLocationInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
