#pragma once

#include "platform/content/Fields.h"
#include "engine/lifecycle/contexts/BaseDiInstaller.h"
#include "game/ui/tray/TrayIconFactory.h"

namespace Morvik
{

/// The main-menu HUD's own context: the HUD itself and the factory of its tray icons, for the HUD's parts.
class CMainMenuHudInstaller final : public OrvaneEngine::CBaseDiInstaller
{
public:
    void InstallBindings() override;

private:
    CTrayIconFactory _trayIconFactory;

    AUTHORED_FIELDS(CMainMenuHudInstaller, _trayIconFactory)
};

} // namespace Morvik
