#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/graphics/UiImage.h"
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

class CConnectionStatusProvider;
class CInputLock;

/// Asks the player to confirm deleting the account. The delete button counts down for three seconds before it can
/// be pressed, so a hasty tap cannot delete it; cancel and the close button keep the account.
class CAccountDeletionDialogContent final : public CBaseDialogContent<CAccountDeletionDialogSignal>
{
public:
    static constexpr int DeleteButtonTimerInSec = 3;

    CAccountDeletionDialogContent();
    ~CAccountDeletionDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, CConnectionStatusProvider& connectionStatus,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ITranslation& translation);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;

    bool IsDeleteButtonLocked() const { return !_deleteBtn->Interactable(); }

private:
    Platform::CTask<> RunDeleteButtonTimer(Platform::CCancellationToken token);
    void SetDeleteButtonLocked(bool locked);
    void DeleteUser();

    Platform::CRef<OrvaneEngine::CUiButton> _cancelBtn;
    Platform::CRef<OrvaneEngine::CUiButton> _deleteBtn;
    Platform::CRef<OrvaneEngine::CUiComponentText> _deleteBtnText;
    /// Drawn grey while the button is locked.
    Platform::CRef<Platform::CUiImage> _deleteBtnImage;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;

    AUTHORED_FIELDS_EXTEND(CAccountDeletionDialogContent, CBaseDialogContentCore, _cancelBtn, _deleteBtn, _deleteBtnText, _deleteBtnImage)
};

} // namespace Morvik
