#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/menus/IMenuPart.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/ui/widgets/MonoPanel.h"

namespace Morvik
{

class IGameModeManager;

/// The small tag on the won mission's table that says the mission ran with the cash-bonus perk.
class CMissionProgressCardCashBonusMarker final : public CMonoPanel, public OrvaneEngine::IMenuOpenStart
{
public:
    void Inject(IGameModeManager& gameModeManager) { _gameModeManager = &gameModeManager; }
    void OnMenuOpenStart() override { Repaint(); }
    void Repaint();

private:
    Platform::CRef<OrvaneEngine::CUiTextBgResizer> _panelResizer;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;

    AUTHORED_FIELDS_EXTEND(CMissionProgressCardCashBonusMarker, CMonoPanel, _panelResizer)
};

} // namespace Morvik
