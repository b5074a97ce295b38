#pragma once

#include "game/composition/InstallerScene.h"

namespace Morvik
{

/// A mission's scene installer: the scene's bus and tokens, the pools and points of its own, then the mission: its
/// waves, objectives and root. Its container is a child of the play-mode scene's, so the mission reaches the gun,
/// the agents and the mission clock there.
class CMissionInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
