#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace Morvik
{

/// Welcomes the player to a new cycle of the campaign; its close button closes it.
class CNewGamePlusWelcomeDialogContent final : public CBaseDialogContent<CNewGamePlusWelcomeDialogSignal>
{
public:
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
};

} // namespace Morvik
