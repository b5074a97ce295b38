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

class CGameModeHudManager;
class CInputLock;
class CMenuAnalytics;

/// Says that game content failed to download and asks to try again. While loading, retry is the only way on; in
/// the armory the player may also give up, and the weapon list goes back to the first rifle.
class CBundleDownloadFailedDialogContent final : public CBaseDialogContent<CBundleDownloadFailedSignal>
{
public:
    CBundleDownloadFailedDialogContent();
    ~CBundleDownloadFailedDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, CGameModeHudManager& hudManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ITranslation& translation, CMenuAnalytics& menuAnalytics);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    void CloseDialog() override;

private:
    void Retry();
    void Cancel();
    void ReleaseLock();

    Platform::CRef<Platform::CObject> _singleButtonGo;
    Platform::CRef<Platform::CObject> _doubleButtonGo;
    Platform::CRef<OrvaneEngine::CUiButton> _singleRetryButton;
    Platform::CRef<OrvaneEngine::CUiButton> _doubleRetryButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _singleRetryButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _doubleRetryButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _doubleCancelButtonText;

    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<CMenuAnalytics> _menuAnalytics;
    std::unique_ptr<CInputLock> _inputLock;
    bool _lockHeld = false;
    bool _answered = false;

    AUTHORED_FIELDS_EXTEND(CBundleDownloadFailedDialogContent, CBaseDialogContentCore, _singleButtonGo, _doubleButtonGo, _singleRetryButton,
                           _doubleRetryButton, _singleRetryButtonText, _doubleRetryButtonText, _doubleCancelButtonText)
};

} // namespace Morvik
