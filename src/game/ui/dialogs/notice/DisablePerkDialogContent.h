/*
 * Declares a confirm dialog's content, which owns an input lock for its showings and reaches the
 * perk through an injected provider.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
class CPerksProvider;

/// Asks whether to switch off a running perk; confirm ends it, cancel and the back key keep it.
class CDisablePerkDialogContent final : public CBaseDialogContent<CDisablePerkDialogSignal>
{
public:
    CDisablePerkDialogContent();
    ~CDisablePerkDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, CPerksProvider& perksProvider,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ITranslation& translation);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    // Needs no signal to answer. Leaving this way changes no perk, since only Disable does that.
    bool CanBeClosedByEscape() override { return true; }

private:
    void Disable();

    Platform::CRef<OrvaneEngine::CUiButton> _confirmButton;
    Platform::CRef<OrvaneEngine::CUiButton> _cancelButton;

    Platform::CServiceRef<CPerksProvider> _perksProvider;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    // The type is only forward-declared here, so the constructor and destructor are defined in the
    // source file, where it is complete.
    std::unique_ptr<CInputLock> _inputLock;

    // Initialize uses both buttons without a test, so the template has to set them.
    AUTHORED_FIELDS_EXTEND(CDisablePerkDialogContent, CBaseDialogContentCore, _confirmButton, _cancelButton)
};

} // namespace Morvik
