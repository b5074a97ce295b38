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
class CSubscriptionTryGunMenuTriggerController;
class CUser;
class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
class ITutorialManager;
struct CDebugConfig;
struct COpenNoAdsMenuSignal;
struct CPopUpOfferMenuClosedSignal;

/// Pops the server's dynamic offers up on the main menu, each when it is ready and its cooldown since it last closed
/// has passed, through the main menu's start-up queue; and asks once whether the player wants ads, and offers the
/// no-ads pack after interstitial ads.
class CPopUpOffersHandler final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int PopUpPriority = 10;

    /// Without a debug configuration the start-up pop-ups are on; without an image downloader offers with a picture
    /// background never pop up.
    void Inject(CSubscriptionTryGunMenuTriggerController& subscriptionTrigger, CUser& user, ILazyStartupQueue& lazyStartupQueue,
                OrvaneEngine::CImageDownloader* imageDownloader, IGameModeManager& gameModeManager, ITutorialManager& tutorialManager,
                IRemoteConfig& remoteConfig, Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus,
                CDebugConfig* debugConfig);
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
};

} // namespace Morvik
