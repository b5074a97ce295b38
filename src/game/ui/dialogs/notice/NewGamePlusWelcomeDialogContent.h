#pragma once

#include "game/messages/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// Welcomes the player to a new cycle of the campaign; its close button closes it.
class CNewGamePlusWelcomeDialogContent final : public CBaseDialogContent<CNewGamePlusWelcomeDialogSignal>
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation);
    void Show(std::shared_ptr<const IDialogSignal> signal) override;

private:
    OrvaneEngine::ITranslation* _translation = nullptr;
};

} // namespace Morvik
