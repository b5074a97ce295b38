#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class CTweener;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CBaseInAppPrices;
class IValueEntity;
} // namespace ServerData

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CEventBusSubscriptionsContainer;
class CMorvikCountdown;
class CResourceConfigs;
class CSkipItsManager;
class CUiChargeablePriceVisual;
class CUser;
class IOffer;
class IServerTime;

/// Draws what a buy button costs: a currency icon and amount, the word for free, an advert icon with a text, a start
/// label for subscriptions, the store's price, or a countdown on a greyed button while a timed price waits. Shown
/// offers are redrawn whenever their price text may change.
class CUiBuyButtonVisual final : public Platform::CComponent,
                                 public OrvaneEngine::OrvaneFramework::IInitializable,
                                 public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    CUiBuyButtonVisual();
    ~CUiBuyButtonVisual() override;

    /// The store, the server clock and the player's offers and skip-its may be missing (a scene without them): the
    /// visual then draws what needs none of them.
    void Inject(const CResourceConfigs* resourceConfigs, CSkipItsManager* skipItsManager, const ServerData::CBaseInAppPrices* inAppPrices,
                OrvaneEngine::ITranslation& translation, IServerTime* serverTime, Tessaro::IPurchasing* purchasing,
                OrvaneEngine::IEventBus& eventBus, CUser* user);
    void Initialize() override;
    void OnObjectDestroy() override;

    void SetOfferPrice(std::shared_ptr<const ServerData::IValueEntity> price);
    void SetOffer(const IOffer& offer);
    void SetOfferPrice(const std::string& offerGuid);
    void SetAdText(const std::string& text);
    void SetFreeText(const std::string& text);
    /// True when the price's kind was drawn.
    bool TrySetPriceText(const std::shared_ptr<const ServerData::IValueEntity>& price);
    void SetButtonGreyed(bool greyed);
    void SetMarkerActive(bool active);

    const std::string& CenteredText() const;

private:
    void ResetLook();
    void ShowKey(const std::string& key);
    std::string Translate(const std::string& key) const;
    void RefreshOffer();
    Platform::CTask<> RefreshOfferNextFrame();
    void OnLanguageChanged();

    Platform::COptionalRef<Platform::CObject> _valueEntityVisualParent;
    Platform::CRef<CUiChargeablePriceVisual> _chargeablePriceVisual;
    Platform::CRef<OrvaneEngine::CUiComponentText> _centeredText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _bottomConsumableText;
    std::string _prefixPrice;
    Platform::COptionalRef<CMorvikCountdown> _countdown;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _buttonImage;
    bool _canUseMarker = false;
    Platform::COptionalRef<OrvaneEngine::CTweener> _markerTweener;
    bool _useMarkerForRewardedVideo = false;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<CSkipItsManager> _skipItsManager;
    Platform::CServiceRef<const ServerData::CBaseInAppPrices> _inAppPrices;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<Tessaro::IPurchasing> _purchasing;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    std::shared_ptr<const ServerData::IValueEntity> _offerPrice;
    std::optional<std::string> _offerId;
    std::string _centeredTextKey;
    std::string _adsText;
    std::unique_ptr<CEventBusSubscriptionsContainer> _subscriptionsContainer;

    AUTHORED_FIELDS(CUiBuyButtonVisual, _valueEntityVisualParent, _chargeablePriceVisual, _centeredText, _bottomConsumableText,
                    _prefixPrice, _countdown, _buttonImage, _canUseMarker, _markerTweener, _useMarkerForRewardedVideo)
};

} // namespace Morvik
