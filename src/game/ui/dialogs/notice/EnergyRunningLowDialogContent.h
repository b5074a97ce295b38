#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace Morvik
{

/// Tells the player, once, that energy is almost gone while the game server cannot refill it; OK closes it.
class CEnergyRunningLowDialogContent final : public CBaseDialogContent<CEnergyRunningLowDialogSignal>
{
public:
    void Initialize() override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _okButton;

    AUTHORED_FIELDS_EXTEND(CEnergyRunningLowDialogContent, CBaseDialogContentCore, _okButton)
};

} // namespace Morvik
