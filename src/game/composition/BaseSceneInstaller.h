#pragma once

#include "game/composition/InstallerScene.h"

namespace Morvik
{

/// The base scene's installer: the persistent game systems that live from boot until a restart, installed feature
/// by feature in a fixed order. The order is behaviour: see InstallBindings.
class CBaseSceneInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;

protected:
    void Start() override;

private:
    /// The screens: the loading screen, the menus and dialogs, the HUD layer, the pause menu, badges and the top bar.
    void InstallUi(Platform::CContainer& container);
};

/// A gameplay scene's installer (the play-mode scene, a location, a mission): the scene's bus and tokens, then the
/// mission features found in the scene.
class CGameplaySceneInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

/// The main-menu scene's installer.
class CMainMenuInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
