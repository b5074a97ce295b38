/*
 * Tells the player that a content download failed and waits for a retry or, where the signal
 * allows it, a cancel. Retry sends the retry signal, Cancel scrolls the armory back to its first
 * weapon, and both end in CloseDialog, which marks the dialog answered and frees input. A Hide
 * that comes without that answer asks for the dialog again. Both closing paths may release the
 * lock, and _lockHeld makes sure that only the first one does.
 */
#include "game/ui/dialogs/connection/BundleDownloadFailedDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/ui/armory/ArmoryTabContent.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/menus/MenuAnalytics.h"

namespace Morvik
{

// Kept out of the header, where CInputLock is incomplete and the unique_ptr to it could not be
// destroyed.
CBundleDownloadFailedDialogContent::CBundleDownloadFailedDialogContent() = default;
CBundleDownloadFailedDialogContent::~CBundleDownloadFailedDialogContent() = default;

void CBundleDownloadFailedDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                                CGameModeHudManager& hudManager, OrvaneEngine::CEventSystem& eventSystem,
                                                OrvaneEngine::ITranslation& translation, CMenuAnalytics& menuAnalytics)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _hudManager = &hudManager;
    _eventSystem = &eventSystem;
    _menuAnalytics = &menuAnalytics;
}

void CBundleDownloadFailedDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _singleRetryButton->SetAction([this] { Retry(); });
    _doubleRetryButton->SetAction([this] { Retry(); });
    // Both retry buttons are listed because the lock is made once, before a signal tells which of
    // the two layouts will show.
    auto allowed = std::make_shared<CInputLock::CAllowedObjects>();
    allowed->emplace_back(_singleRetryButton->Object());
    allowed->emplace_back(_doubleRetryButton->Object());
    if (auto* close = CloseButton())
    {
        close->SetAction([this] { Cancel(); });
        allowed->emplace_back(close->Object());
    }
    _inputLock = std::make_unique<CInputLock>("BundleDownloadFailedDialog", EInputLockLayer::FullscreenOverlay, std::move(allowed), true);
}

void CBundleDownloadFailedDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    _answered = false;
    CBaseDialogContentCore::Show(std::move(signal));
    if (!HasSignal())
    {
        return;
    }
    // One flag decides both layout and report: false shows the lone retry button and reports a
    // loading failure, true shows retry with cancel and reports an armory failure.
    const bool canClose = SignalReaction().CanClose;
    _singleButtonGo->SetActive(!canClose);
    _doubleButtonGo->SetActive(canClose);
    _menuAnalytics->ErrorDialogShown(canClose ? "ArmoryBundleDownloadFail" : "LoadingBundleDownloadFail");
    SetHeaderTitle(Translation().GetText("Dialog.BundleDownloadFailed.Title"));
    SetDialogMessage(Translation().GetText("Dialog.BundleDownloadFailed.Content"));
    _singleRetryButtonText->SetValue(ButtonLabel("Button.Retry"));
    _doubleRetryButtonText->SetValue(ButtonLabel("Button.Retry"));
    _doubleCancelButtonText->SetValue(ButtonLabel("Button.Cancel"));
    _eventSystem->AddInputLocker(*_inputLock);
    // Set only once the lock is really added, so a Hide after a Show without a signal has nothing
    // to remove.
    _lockHeld = true;
}

void CBundleDownloadFailedDialogContent::Hide()
{
    // However the dialog closed, the lock goes with it; without an answer it comes back once the dialog menu is
    // free, because the download waits on it.
    ReleaseLock();
    if (!_answered)
    {
        ShowAgainWhenFree();
    }
    CBaseDialogContentCore::Hide();
}

// Any close that comes through here counts as an answer. The flag is set before the base close,
// because Hide reads it to decide whether the dialog has to return.
void CBundleDownloadFailedDialogContent::CloseDialog()
{
    _answered = true;
    ReleaseLock();
    CBaseDialogContentCore::CloseDialog();
}

// May be called repeatedly: CloseDialog and Hide both use it, and the second call finds the flag
// cleared and does nothing.
void CBundleDownloadFailedDialogContent::ReleaseLock()
{
    if (_lockHeld)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
        _lockHeld = false;
    }
}

void CBundleDownloadFailedDialogContent::Retry()
{
    EventBus().Send(CRetryBundleDownloadSignal());
    CloseDialog();
}

// The main menu HUD may not be cached and may have no armory tab. The scroll is then skipped, but
// the dialog still closes.
void CBundleDownloadFailedDialogContent::Cancel()
{
    // The rifle whose model failed stays unloaded: the list goes back to the first rifle, which the game carries.
    if (auto* hud = dynamic_cast<CMainMenuHud*>(_hudManager->TryGetCachedHud(EGameMode::MainMenu)))
    {
        if (auto* armory = hud->GetTabContent<CArmoryTabContent>(EMainMenuHudTabId::Armoury))
        {
            armory->ScrollToWeaponCard(ServerData::EWeaponId::Kar98, 1);
        }
    }
    CloseDialog();
}

REGISTER_COMPONENT(CBundleDownloadFailedDialogContent);

} // namespace Morvik
