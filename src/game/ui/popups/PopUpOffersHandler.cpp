/*
 * Decides when offers, the no-adverts offer and the question about adverts may open over the main
 * menu. Update polls the player's offers and puts each ready one on the lazy startup queue,
 * checking it again when its turn comes; signals from adverts, menus and purchases drive the rest.
 * Keys in _offersInQueue stop an offer or its group from being queued twice, and show counters
 * limit the question and relax the first no-adverts cool-down. Closing a pop-up stores the time
 * from which its next wait is measured. Inject must come before Initialize.
 */
#include "game/ui/popups/PopUpOffersHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/images/ImageDownloader.h"
#include "engine/menus/MenuSignals.h"
#include "engine/services/PlayerPrefs.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/ads/AdSignals.h"
#include "services/cloud/RemoteConfigValue.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/info/UserSpendInfo.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"

#include <algorithm>

namespace Morvik
{

using ServerData::EOfferTag;

namespace PopUpOffersDetail
{

bool HasTag(const CDynamicOffer& offer, EOfferTag tag)
{
    // The tags are held in a local so that begin and end come from the same container, even if
    // Tags returns a fresh one on each call.
    const auto tags = offer.Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace PopUpOffersDetail

// The image downloader, debug config and pending claims may be null, and the code below allows for
// that; the other services are required.
void CPopUpOffersHandler::Inject(CSubscriptionTryGunMenuTriggerController& subscriptionTrigger, CUser& user,
                                 ILazyStartupQueue& lazyStartupQueue, OrvaneEngine::CImageDownloader* imageDownloader,
                                 IGameModeManager& gameModeManager, ITutorialManager& tutorialManager, IRemoteConfig& remoteConfig,
                                 Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig,
                                 CPendingOfferClaims* pendingClaims)
{
    _subscriptionTrigger = &subscriptionTrigger;
    _user = &user;
    _lazyStartupQueue = &lazyStartupQueue;
    _imageDownloader = imageDownloader;
    _gameModeManager = &gameModeManager;
    _tutorialManager = &tutorialManager;
    _remoteConfig = &remoteConfig;
    _purchasing = &purchasing;
    _eventBus = &eventBus;
    _debugConfig = debugConfig;
    _pendingClaims = pendingClaims;
}

void CPopUpOffersHandler::Initialize()
{
    _noAdsShowsCount = 0;
    _doYouWantAdsShowsCount = 0;
    _fromDoYouWantAdsFlag = false;
    // Both variants are read once here, so a later config change has no effect until Initialize
    // runs again.
    _noAdsVariant = _remoteConfig->GetValue(ERemoteConfigKey::NoAdsVariant).IntValue;
    _doYouWantAdsVariant = _remoteConfig->GetValue(ERemoteConfigKey::DoYouWantAdsVariant).IntValue;
    _eventBus->Subscribe(this, &CPopUpOffersHandler::OnAdSucceeded);
    _eventBus->Subscribe(this, &CPopUpOffersHandler::OnPopUpOfferMenuClosed);
    _eventBus->Subscribe(this, &CPopUpOffersHandler::OnOpenNoAdsMenu);
    _eventBus->Subscribe(this, &CPopUpOffersHandler::OnUnclaimedPurchaseDialog);
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseEndSignal>(*this,
                                                            [this](const OrvaneEngine::CMenuCloseEndSignal& signal)
                                                            {
                                                                // The signal carries a plain integer for the menu,
                                                                // hence the cast. Clearing the flag here keeps a
                                                                // later purchase dialog from taking back a question
                                                                // that was already closed.
                                                                if (signal.MenuId ==
                                                                    static_cast<std::int32_t>(EMenuId::DoYouWantAdsPopUpMenu))
                                                                {
                                                                    _doYouWantAdsOpen = false;
                                                                }
                                                            });
}

void CPopUpOffersHandler::OnUnclaimedPurchaseDialog(const CUnclaimedPurchaseDialogSignal&)
{
    // A purchase delivered again after the question opened: the question steps aside, unanswered, and is asked again
    // once the purchase's dialog is done.
    if (!_doYouWantAdsOpen)
    {
        return;
    }
    _doYouWantAdsOpen = false;
    // Undoes the count made on opening, from 1 back to 0, since both paths that ask the question
    // require 0.
    --_doYouWantAdsShowsCount;
    _eventBus->Send(CCloseMenuSignal(EMenuId::DoYouWantAdsPopUpMenu));
}

void CPopUpOffersHandler::Update()
{
    // The bus is null until Inject has run, which makes an early Update harmless; it must be
    // tested before the mode manager is used.
    if (!_eventBus || !IsMainMenuCurrent())
    {
        return;
    }
    // Variant 1 asks from here, without waiting for an advert; variant 2 asks after an
    // interstitial, in OnAdSucceeded.
    if (_doYouWantAdsShowsCount == 0 && _doYouWantAdsVariant == 1)
    {
        TryShowDoYouWantAdsPopup();
    }
    TryShowNextPopUps();
}

bool CPopUpOffersHandler::IsMainMenuCurrent() const
{
    return _gameModeManager->IsGameModeActive(EGameMode::MainMenu);
}

bool CPopUpOffersHandler::CanShowNow() const
{
    return CDebugConfig::PopUpsShown(_debugConfig.Get()) && !_tutorialManager->IsRunning() && IsMainMenuCurrent();
}

std::string CPopUpOffersHandler::QueueKey(const CDynamicOffer& offer)
{
    // Offers of one group share a key: if A and B both belong to group G, queueing A stores G and
    // B is then skipped.
    return offer.Group() ? offer.Group()->GroupId() : offer.Guid();
}

std::string CPopUpOffersHandler::CooldownKey(const CDynamicOffer& offer) const
{
    // Makes the same choice as IsOfferReadyForPopUp: the group's id only when its payload is
    // known, else the offer's own id. Writing under the group's id makes the whole group wait
    // after one of its offers was shown.
    if (offer.Group() && _user->Offers().GetGroupPayloadOrDefault(offer.Group()->GroupId()))
    {
        return offer.Group()->GroupId();
    }
    return offer.Guid();
}

bool CPopUpOffersHandler::IsImageDownloaded(const ServerData::IOfferVisual& visual) const
{
    const auto* standard = dynamic_cast<const ServerData::CStandardOfferVisual*>(&visual);
    // Only an image background has to wait for a download. A visual of another type, or a standard
    // one with another or no background, ends as null here and counts as ready.
    const auto* image = standard ? dynamic_cast<const ServerData::CImageOfferBackground*>(standard->Background().get()) : nullptr;
    // Without a downloader no picture ever arrives.
    return !image || (_imageDownloader && _imageDownloader->IsDownloaded(image->Url()));
}

bool CPopUpOffersHandler::IsOfferReadyForPopUp(const CDynamicOffer& offer, bool canSkipTimeCheck) const
{
    if (offer.TrayIcon() == ETrayIcon::BankBundle)
    {
        return false;
    }
    if (offer.Group())
    {
        // A group whose payload is not known falls through to the single-offer check. The group
        // check takes no canSkipTimeCheck, so a group with a payload always observes its
        // cool-down.
        if (const auto payload = _user->Offers().GetGroupPayloadOrDefault(offer.Group()->GroupId()))
        {
            return IsGroupReadyForPopUp(offer, *payload);
        }
    }
    return IsSingleReadyForPopUp(offer, canSkipTimeCheck);
}

bool CPopUpOffersHandler::IsSingleReadyForPopUp(const CDynamicOffer& offer, bool canSkipTimeCheck) const
{
    // An offer without a visual passes this test, whereas a group without one is refused.
    if (offer.Visual() && !IsImageDownloaded(*offer.Visual()))
    {
        return false;
    }
    return _purchasing->IsInitialized() && offer.IsValidForSpender(_user->SpendInfo().Total()) &&
           offer.IsReadyForPopup(CUserOfferInfoProvider::GetInfo(), canSkipTimeCheck);
}

bool CPopUpOffersHandler::IsGroupReadyForPopUp(const CDynamicOffer& offer, const COfferGroupPayload& payload) const
{
    if (!payload.Visual() || !IsImageDownloaded(*payload.Visual()))
    {
        return false;
    }
    const auto visual = std::dynamic_pointer_cast<const ServerData::CStandardOfferVisual>(payload.Visual());
    const std::int64_t now = CUserOfferInfoProvider::GetInfo().CurrentTimeInMs();
    // These tests also protect the dereferences: the visual must be a standard one and have an
    // interval before the cool-down is computed. Expiry is strict, so with now at 1000 an
    // expiration of 1000 still passes and 999 does not. A group without an interval, or an offer
    // with no buys left, is never shown.
    if (!visual || (payload.ExpirationTime() && *payload.ExpirationTime() < now) || !visual->PopUpIntervalInMs() ||
        offer.RemainingBuyCount() == 0)
    {
        return false;
    }
    return CDynamicOffer::HasPopUpCooledDown(payload.GroupId(), now, *visual->PopUpIntervalInMs());
}

void CPopUpOffersHandler::RefreshOffers()
{
    // The list is shared by the queue pass and the no-adverts search, so each refreshes it first
    // and neither may rely on what the other left there.
    _tempDynamicOffers.clear();
    _user->Offers().GetOffersNonAlloc(_tempDynamicOffers);
    _tempOffersCount = static_cast<int>(_tempDynamicOffers.size());
}

void CPopUpOffersHandler::TryShowNextPopUps()
{
    RefreshOffers();
    const auto queued = [this](const std::string& key)
    { return std::find(_offersInQueue.begin(), _offersInQueue.end(), key) != _offersInQueue.end(); };
    for (int i = 0; i < _tempOffersCount; ++i)
    {
        // Copying the pointer keeps the offer alive even if the shared list is refilled during the
        // pass.
        const auto offer = _tempDynamicOffers[static_cast<std::size_t>(i)];
        const auto tags = offer->Tags();
        // An offer tagged NoAdsPack alone is left to TryShowNoAdsPopup; with a second tag it is
        // handled here like the others. The size is tested first, so front is not called on an
        // empty list.
        const bool onlyNoAds = tags.size() == 1 && tags.front() == EOfferTag::NoAdsPack;
        if (onlyNoAds || !IsOfferReadyForPopUp(*offer, false) || queued(offer->Guid()) ||
            (offer->Group() && queued(offer->Group()->GroupId())))
        {
            continue;
        }
        const std::string key = QueueKey(*offer);
        // Stored before ShowPopUp because the queued action removes it; the other order could
        // leave a stale key if the action ran at once.
        _offersInQueue.push_back(key);
        ShowPopUp(offer, key);
    }
}

void CPopUpOffersHandler::ShowPopUp(const std::shared_ptr<CDynamicOffer>& offer, const std::string& key)
{
    // A dropped offer keeps its key, so it is not looked at again while the handler lives.
    if (PopUpOffersDetail::HasTag(*offer, EOfferTag::SubscriptionOffer))
    {
        const auto& campaign = _user->PlayModes().GetCampaign();
        // Normal and boss missions count together, so 4 normal and 1 boss make 5.
        const int completed = campaign.GetCompletedMissions(ServerData::EMissionType::Normal) +
                              campaign.GetCompletedMissions(ServerData::EMissionType::Bosses);
        if (completed < CSubscriptionTryGunMenuTriggerController::FirstMissionTierForPopUp)
        {
            return;
        }
    }
    if (PopUpOffersDetail::HasTag(*offer, EOfferTag::SkipItsPack))
    {
        return;
    }
    // The action holds its own copies of the offer pointer and key, as it may run long after this
    // call returned.
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [this, offer, key]
        {
            // Removed before the checks, so an offer that is no longer showable now can be queued
            // again by a later Update.
            std::erase(_offersInQueue, key);
            // Checked again because the mode, the debug setting or the offer's readiness may have
            // changed while the action waited.
            if (CDebugConfig::PopUpsShown(_debugConfig.Get()) && IsMainMenuCurrent() && IsOfferReadyForPopUp(*offer, false))
            {
                _eventBus->Send(COpenPopUpOfferMenuSignal(offer));
            }
        },
        PopUpPriority));
}

bool CPopUpOffersHandler::HasClaimToShow() const
{
    if (!_pendingClaims)
    {
        return false;
    }
    const auto& offers = _user->Offers();
    // Until the server's offers are in, any claim may yet find its offer.
    return std::ranges::any_of(_pendingClaims->GetPendingClaims(),
                               [&offers](const auto& claim)
                               {
                                   // Needed only as the lookup's output; what counts is whether
                                   // the offer was found. With no claims pending the result is
                                   // false, even before the offers are set.
                                   std::shared_ptr<IOffer> offer;
                                   return !offers.OffersAreSet() || offers.TryGetOffer(claim.OfferId, offer);
                               });
}

void CPopUpOffersHandler::TryShowDoYouWantAdsPopup()
{
    // A paid purchase's dialog comes first: the question would stand behind it otherwise, as it opens at once while
    // the dialog waits for the start's loading screen to go.
    if (!CanShowNow() || HasClaimToShow())
    {
        return;
    }
    // A player who has removed the adverts is not asked whether to keep them.
    if (_user->OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::NoAds()))
    {
        return;
    }
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest());
    const int minLevel = _remoteConfig->GetValue(ERemoteConfigKey::MinLevelToShowInterstitialAd).IntValue;
    // The match is exact, not a minimum. With a minimum level of 5, variant 1 asks at 4 completed
    // missions and variant 2 at 5; past that number the question is not opened. An empty response
    // asks nothing.
    if (completed && completed->CompletedNormalMissions == minLevel - (_doYouWantAdsVariant == 1 ? 1 : 0))
    {
        // The count and flag are set before the signal goes out, so OnUnclaimedPurchaseDialog
        // finds them in step with the menu.
        ++_doYouWantAdsShowsCount;
        _doYouWantAdsOpen = true;
        _eventBus->Send(COpenDoYouWantAdsMenuSignal());
    }
}

void CPopUpOffersHandler::TryShowNoAdsPopup()
{
    if (!CanShowNow())
    {
        return;
    }
    RefreshOffers();
    const auto candidate =
        std::find_if(_tempDynamicOffers.begin(), _tempDynamicOffers.begin() + _tempOffersCount,
                     [this](const auto& offer)
                     {
                         const bool subscription = PopUpOffersDetail::HasTag(*offer, EOfferTag::SubscriptionOffer);
                         // Variant 0 looks for a subscription offer; any other value looks for a
                         // no-adverts pack that is not also a subscription.
                         const bool wanted =
                             _noAdsVariant == 0 ? subscription : PopUpOffersDetail::HasTag(*offer, EOfferTag::NoAdsPack) && !subscription;
                         return wanted && HasPlacement(offer->Placement(), EOfferPlacement::Popup);
                     });
    // Only the first match is considered: if it is not ready, later matches are not tried. The end
    // test must come first, as the second half dereferences the candidate. Until a show has been
    // counted, a single offer may skip its time check.
    if (candidate == _tempDynamicOffers.begin() + _tempOffersCount || !IsOfferReadyForPopUp(**candidate, _noAdsShowsCount == 0))
    {
        return;
    }
    // A show that follows the question is not counted. If it is the first, the count stays 0 and
    // the next show may still skip the time check; that one raises it to 1, and the cool-down
    // applies from then on.
    if (_fromDoYouWantAdsFlag)
    {
        _fromDoYouWantAdsFlag = false;
    }
    else
    {
        ++_noAdsShowsCount;
    }
    _eventBus->Send(COpenPopUpOfferMenuSignal(*candidate));
}

void CPopUpOffersHandler::OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal)
{
    if (signal.Unit != Tessaro::EAdUnit::Interstitial)
    {
        return;
    }
    // The choice is made inside the action, so it uses the counter as it stands when the queue
    // reaches it, not when the advert ended.
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [this]
        {
            if (_doYouWantAdsShowsCount == 0 && _doYouWantAdsVariant == 2)
            {
                TryShowDoYouWantAdsPopup();
            }
            else
            {
                TryShowNoAdsPopup();
            }
        },
        PopUpPriority));
}

void CPopUpOffersHandler::OnPopUpOfferMenuClosed(const CPopUpOfferMenuClosedSignal& signal)
{
    // The cast gives null for an empty signal or another kind of offer, and then no time is
    // stored.
    const auto offer = std::dynamic_pointer_cast<CDynamicOffer>(signal.Offer);
    if (!offer)
    {
        return;
    }
    // The wait is measured from the closing, not the opening, so time spent looking at the pop-up
    // does not shorten it.
    OrvaneEngine::CPlayerPrefs::SetLong(std::string(CDynamicOffer::LastPopUpPrefix) + CooldownKey(*offer),
                                        CUserOfferInfoProvider::GetInfo().CurrentTimeInMs());
}

void CPopUpOffersHandler::OnOpenNoAdsMenu(const COpenNoAdsMenuSignal& signal)
{
    // Must be set before the call below, which reads it to decide whether the show is counted.
    // This path opens the pop-up directly, without the startup queue.
    _fromDoYouWantAdsFlag = signal.IsFromDoYouWantAdsMenu;
    TryShowNoAdsPopup();
}

REGISTER_COMPONENT(CPopUpOffersHandler);

} // namespace Morvik
