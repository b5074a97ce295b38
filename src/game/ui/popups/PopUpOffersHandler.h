#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CImageDownloader;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class IOfferVisual;
}

namespace Tessaro
{
class IPurchasing;
struct CAdSucceededSignal;
} // namespace Tessaro

namespace Morvik
{

class CDynamicOffer;
class COfferGroupPayload;
class CPendingOfferClaims;
class CSubscriptionTryGunMenuTriggerController;
class CUser;
class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
class ITutorialManager;
struct CDebugConfig;
struct COpenNoAdsMenuSignal;
struct CUnclaimedPurchaseDialogSignal;
struct CPopUpOfferMenuClosedSignal;

/// Pops the server's dynamic offers up on the main menu, each when it is ready and its cooldown since it last closed
/// has passed, through the main menu's start-up queue; and asks once whether the player wants ads, and offers the
/// no-ads pack after interstitial ads. The question waits while a paid purchase still waits for its unclaimed-purchase
/// dialog, and steps aside for one that comes while it is open, so the player meets one of them at a time.
class CPopUpOffersHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 10;

    /// Without a debug configuration the start-up pop-ups are on; without an image downloader offers with a picture
    /// background never pop up; without the pending claims no claim holds the adverts question back.
    void Inject(CSubscriptionTryGunMenuTriggerController& subscriptionTrigger, CUser& user, ILazyStartupQueue& lazyStartupQueue,
                OrvaneEngine::CImageDownloader* imageDownloader, IGameModeManager& gameModeManager, ITutorialManager& tutorialManager,
                IRemoteConfig& remoteConfig, Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus, CDebugConfig* debugConfig,
                CPendingOfferClaims* pendingClaims);
    void Initialize() override;
    void Update() override;

    bool IsOfferReadyForPopUp(const CDynamicOffer& offer, bool canSkipTimeCheck) const;
    /// The preference key of the offer's cooldown: its group's when the group has a payload, else its own.
    std::string CooldownKey(const CDynamicOffer& offer) const;

private:
    bool IsSingleReadyForPopUp(const CDynamicOffer& offer, bool canSkipTimeCheck) const;
    bool IsGroupReadyForPopUp(const CDynamicOffer& offer, const COfferGroupPayload& payload) const;
    /// True unless the visual has an image background that is still downloading.
    bool IsImageDownloaded(const ServerData::IOfferVisual& visual) const;
    void RefreshOffers();
    void TryShowNextPopUps();
    void ShowPopUp(const std::shared_ptr<CDynamicOffer>& offer, const std::string& key);
    void TryShowDoYouWantAdsPopup();
    void TryShowNoAdsPopup();
    bool CanShowNow() const;
    bool IsMainMenuCurrent() const;
    /// A pending claim whose offer the player holds, or may hold once the server's offers are in: its dialog is about
    /// to show, or shows.
    void OnUnclaimedPurchaseDialog(const CUnclaimedPurchaseDialogSignal& signal);
    bool HasClaimToShow() const;
    static std::string QueueKey(const CDynamicOffer& offer);

    void OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal);
    void OnPopUpOfferMenuClosed(const CPopUpOfferMenuClosedSignal& signal);
    void OnOpenNoAdsMenu(const COpenNoAdsMenuSignal& signal);

    std::vector<std::shared_ptr<CDynamicOffer>> _tempDynamicOffers;
    int _tempOffersCount = 0;
    std::vector<std::string> _offersInQueue;
    int _noAdsShowsCount = 0;
    int _noAdsVariant = 0;
    int _doYouWantAdsShowsCount = 0;
    int _doYouWantAdsVariant = 0;
    bool _fromDoYouWantAdsFlag = false;
    /// The question is on screen, unanswered.
    bool _doYouWantAdsOpen = false;

    Platform::CServiceRef<CSubscriptionTryGunMenuTriggerController> _subscriptionTrigger;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    OrvaneEngine::CImageDownloader* _imageDownloader = nullptr;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CDebugConfig> _debugConfig;
    CPendingOfferClaims* _pendingClaims = nullptr;
};

} // namespace Morvik
