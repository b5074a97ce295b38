#pragma once

#include "game/composition/InstallerScene.h"

namespace Morvik
{

/// The play-mode scene's installer, the scene every mission shares: the scene's bus and tokens, its pools and the
/// world's services with the mission clock, the objects made while playing, the gun with its cameras, the link to
/// the result screen, the agents, then the play mode's spine. The location's and the mission's scenes sit below it.
class CSnipeInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
