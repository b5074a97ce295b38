#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace Morvik
{

/// Recommends the part of the rifle worth upgrading next: one button leads to that part, the other upgrades it here.
class CRecommendedUpgradeDialogContent final : public CBaseDialogContent<CRecommendedUpgradeDialogSignal>
{
public:
    void Initialize() override;

private:
    void GoToRecommended();
    void Upgrade();

    Platform::CRef<OrvaneEngine::CUiButton> _goToRecommendedButton;
    Platform::CRef<OrvaneEngine::CUiButton> _upgradeButton;

    AUTHORED_FIELDS_EXTEND(CRecommendedUpgradeDialogContent, CBaseDialogContentCore, _goToRecommendedButton, _upgradeButton)
};

} // namespace Morvik
