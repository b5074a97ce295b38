#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace Morvik
{

class CMenuAnalytics;

/// Tells the player that the game server could not do what was asked (deleting the account); OK closes it.
class CServerErrorDialogContent final : public CBaseDialogContent<CServerErrorDialogSignal>
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                CMenuAnalytics& menuAnalytics);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _okBtn;

    Platform::CServiceRef<CMenuAnalytics> _menuAnalytics;

    AUTHORED_FIELDS_EXTEND(CServerErrorDialogContent, CBaseDialogContentCore, _okBtn)
};

} // namespace Morvik
