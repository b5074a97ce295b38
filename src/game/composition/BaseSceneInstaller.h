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

/// The main-menu scene's installer: the scene's bus and tokens, then the view model of the top bar's amounts. The
/// main-menu HUD has an installer of its own.
class CMainMenuInstaller final : public CInstallerScene
{
public:
    void InstallBindings() override;
};

} // namespace Morvik
