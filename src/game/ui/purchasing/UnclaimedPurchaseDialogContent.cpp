#include "game/ui/purchasing/UnclaimedPurchaseDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EEntityModificationSource.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/OfferClaimHandler.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/save/SaveGameHandler.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

#include <vector>

namespace Morvik
{

CUnclaimedPurchaseDialogContent::CUnclaimedPurchaseDialogContent() = default;
CUnclaimedPurchaseDialogContent::~CUnclaimedPurchaseDialogContent() = default;

void CUnclaimedPurchaseDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                             OrvaneEngine::ITranslation& translation, OrvaneEngine::CEventSystem& eventSystem,
                                             CPendingOfferClaims& pendingClaims, COfferClaimHandler& claimHandler,
                                             CSaveGameHandler& saveGameHandler, CUserPurchases& purchases)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _eventSystem = eventSystem;
    _pendingClaims = &pendingClaims;
    _claimHandler = &claimHandler;
    _purchases = &purchases;
    _saveGameHandler = &saveGameHandler;
}

void CUnclaimedPurchaseDialogContent::Initialize()
{
    // It comes at the start, when a pop-up of the start-up queue may have opened under it: the dialog the player sees
    // takes the touches and the back key, above any menu's lock.
    Platform::CObject& dialog = Object().Parent() ? *Object().Parent() : Object();
    _inputLock = std::make_unique<CInputLock>("UnclaimedPurchaseDialog", EInputLockLayer::Error, dialog, true);
    CBaseDialogContentCore::Initialize();
    _claimButton->SetAction([this] { ClaimPurchase(); });
}

void CUnclaimedPurchaseDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    SetHeaderTitle(Translation().GetText("Dialog.UnclaimedPurchase.Title"));
    SetDialogMessage(Translation().GetText("Dialog.UnclaimedPurchase.Message"));
    SetActiveCloseButton(false);
    _isClaimed = false;
    _eventSystem->AddInputLocker(*_inputLock);
    CBaseDialogContentCore::Show(std::move(signal));
    if (_rewardsPanel && HasSignal())
    {
        _rewardsPanel->RepaintRewards(SignalReaction().Offer->Rewards());
    }
}

void CUnclaimedPurchaseDialogContent::Hide()
{
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    if (!_isClaimed)
    {
        ShowAgainWhenFree();
    }
    CBaseDialogContentCore::Hide();
}

void CUnclaimedPurchaseDialogContent::ClaimPurchase()
{
    if (_isClaimed || !HasSignal())
    {
        return;
    }
    _isClaimed = true;
    const auto& signal = SignalReaction();
    std::vector<CRewardWithVisualSource> sources;
    for (const auto& reward : signal.Offer->Rewards())
    {
        sources.push_back({reward, Platform::CRef<Platform::CObject>(_claimButtonRect->Object())});
    }
    // The mark goes into the same save as the grant, so a kill before the claim leaves the preferences cannot grant
    // it twice: the next start finds the mark and only forgets the claim.
    if (const auto purchase = _purchases->GetPurchaseOrDefault(signal.PurchaseId))
    {
        purchase->MarkClaimed();
    }
    _claimHandler->Claim(signal.Offer, sources, ServerData::EEntityModificationSource::PurchaseRecovery);
    ForgetClaimOnceSaved(signal.PurchaseId).Forget();
    CloseDialog();
}

Platform::CTask<> CUnclaimedPurchaseDialogContent::ForgetClaimOnceSaved(std::string purchaseId)
{
    // The save and the claims outlive the dialog, which may be gone before a write lands.
    CSaveGameHandler* save = &*_saveGameHandler;
    CPendingOfferClaims* claims = &*_pendingClaims;
    // The snapshot is taken now, with the grant in it; the claim goes once a write holding it is on disk. A write
    // that failed (a full disk) holds nothing: the claim stays and the save is tried again, so that a stop meanwhile
    // brings the dialog back instead of losing the purchase.
    save->TrySave();
    co_await Platform::Until([save] { return !save->SaveInProgress(); });
    if (save->WriteFailure() != Platform::EWriteFailure::None)
    {
        Platform::LogWarning("The save holding the claimed purchase {0} failed; its claim is kept until a save lands", purchaseId);
    }
    while (save->WriteFailure() != Platform::EWriteFailure::None)
    {
        co_await Platform::DelayUnscaled(SaveRetrySeconds);
        save->TrySave();
        co_await Platform::Until([save] { return !save->SaveInProgress(); });
    }
    claims->Remove(purchaseId);
}

REGISTER_COMPONENT(CUnclaimedPurchaseDialogContent);

} // namespace Morvik
