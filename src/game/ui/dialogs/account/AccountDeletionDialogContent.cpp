/*
 * Asks for confirmation of an account deletion under an input lock, with a countdown that frees
 * the delete button. Show adds the lock and starts the countdown; Hide removes the lock and
 * cancels the countdown. The cancellation source here serves the countdown alone, while the base
 * keeps a private one of the same name for its animation.
 */
#include "game/ui/dialogs/account/AccountDeletionDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/messages/account/UserRequests.h"
#include "game/shell/ConnectionStatusProvider.h"

namespace Morvik
{

using namespace Platform;

// Defined here and not in the header, because the unique_ptr to CInputLock needs the complete
// class, which the header only declares.
CAccountDeletionDialogContent::CAccountDeletionDialogContent() = default;
CAccountDeletionDialogContent::~CAccountDeletionDialogContent() = default;

void CAccountDeletionDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                           CConnectionStatusProvider& connectionStatus, OrvaneEngine::CEventSystem& eventSystem,
                                           OrvaneEngine::ITranslation& translation)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _connectionStatus = &connectionStatus;
    _eventSystem = &eventSystem;
}

void CAccountDeletionDialogContent::Initialize()
{
    // The objects the lock lets through; the close button is optional, so it joins only when the
    // layout has one.
    auto allowed = std::make_shared<CInputLock::CAllowedObjects>();
    allowed->emplace_back(_cancelBtn->Object());
    allowed->emplace_back(_deleteBtn->Object());
    if (auto* close = CloseButton())
    {
        allowed->emplace_back(close->Object());
    }
    _inputLock = std::make_unique<CInputLock>("AccountDeletionDialog", EInputLockLayer::FullscreenOverlay, std::move(allowed), true);
    CBaseDialogContentCore::Initialize();
    _cancelBtn->SetAction([this] { CloseDialog(); });
    _deleteBtn->SetAction([this] { DeleteUser(); });
}

void CAccountDeletionDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    _eventSystem->AddInputLocker(*_inputLock);
    const bool online = _connectionStatus->Status() == EConnectionStatus::ServerConnected;
    // Set before the base Show, which leaves the message alone as long as the content's own
    // message key is empty.
    SetDialogMessage(Translation().GetText(online ? "Dialog.AccountDeletion.Message" : "Dialog.AccountDeletion.MessageOffline"));
    // A countdown still running from an earlier Show would write to the same label as the new one.
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    _cancellationTokenSource = CtsProvider().GetNewLinkedCts();
    RunDeleteButtonTimer(_cancellationTokenSource->Token()).CancelledBy(_cancellationTokenSource->Token()).Forget();
    CBaseDialogContentCore::Show(std::move(signal));
}

void CAccountDeletionDialogContent::Hide()
{
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    CBaseDialogContentCore::Hide();
}

// The token goes unused in the body; CancelledBy at the call is what ties the countdown to it.
CTask<> CAccountDeletionDialogContent::RunDeleteButtonTimer(CCancellationToken)
{
    const std::string label = ButtonLabel("Button.Delete");
    SetDeleteButtonLocked(true);
    // With three seconds the label ends in (3s), (2s) and (1s), one second each in real time, then
    // stands bare as the button unlocks. A cancelled countdown never gets that far, so the button
    // stays locked and the next Show starts again from 3.
    for (int left = DeleteButtonTimerInSec; left > 0; --left)
    {
        _deleteBtnText->SetValue(Format("{0} ({1}s)", label, left));
        co_await DelayUnscaled(1);
    }
    _deleteBtnText->SetValue(label);
    SetDeleteButtonLocked(false);
}

void CAccountDeletionDialogContent::SetDeleteButtonLocked(bool locked)
{
    // Both change together, so the grey image always matches what IsDeleteButtonLocked reports.
    _deleteBtn->SetInteractable(!locked);
    _deleteBtnImage->SetGreyscale(locked);
}

void CAccountDeletionDialogContent::DeleteUser()
{
    CloseDialog();
    // The task gets no token from this content, so the cancel in Hide is not passed to it.
    EventBus().ProcessTask(CDeleteAccountTask());
}

REGISTER_COMPONENT(CAccountDeletionDialogContent);

} // namespace Morvik
