#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/RectTransform.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
}

namespace Morvik
{

class CInputLock;
class COfferClaimHandler;
class CPendingOfferClaims;
class CRewardsPanel;
class CSaveGameHandler;
class CUserPurchases;

/// Hands the player the contents of a store purchase that was paid for but never granted (the game died or lost
/// its server in between). It has no close button and ignores the back key: Claim is the only way out. The rewards
/// fly from the Claim button; the pending claim is let go only once the grant is written to the save, so a stop
/// in between shows the dialog again rather than losing the purchase. It holds the input above any pop-up that opened
/// with it at the start, and a dialog that pushed it aside brings it back once the dialog menu is free.
class CUnclaimedPurchaseDialogContent final : public CBaseDialogContent<CUnclaimedPurchaseDialogSignal>
{
public:
    /// How long a claim whose save failed waits before the save is tried again.
    static constexpr double SaveRetrySeconds = 5;

    CUnclaimedPurchaseDialogContent();
    ~CUnclaimedPurchaseDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::CEventSystem& eventSystem, CPendingOfferClaims& pendingClaims, COfferClaimHandler& claimHandler,
                CSaveGameHandler& saveGameHandler, CUserPurchases& purchases);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;

    /// A second press while the dialog closes does nothing.
    void ClaimPurchase();
    OrvaneEngine::CUiButton& ClaimButton() const { return *_claimButton; }

private:
    Platform::CTask<> ForgetClaimOnceSaved(std::string purchaseId);

    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<Platform::CRectTransform> _claimButtonRect;
    Platform::COptionalRef<CRewardsPanel> _rewardsPanel;

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    Platform::CServiceRef<CPendingOfferClaims> _pendingClaims;
    Platform::CServiceRef<COfferClaimHandler> _claimHandler;
    Platform::CServiceRef<CSaveGameHandler> _saveGameHandler;
    Platform::CServiceRef<CUserPurchases> _purchases;
    bool _isClaimed = false;

    AUTHORED_FIELDS_EXTEND(CUnclaimedPurchaseDialogContent, CBaseDialogContentCore, _claimButton, _claimButtonRect, _rewardsPanel)
};

} // namespace Morvik
