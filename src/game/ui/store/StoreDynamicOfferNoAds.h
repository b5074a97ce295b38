#pragma once

#include "platform/content/Fields.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CEntityCurrencyReward;
class CUiBuyButton;
class IRemoteConfig;
struct CMainMenuHudTabSwitchedSignal;

/// The card that sells the end of adverts, with the currency the pack adds beside it. It shows while the remote switch
/// offers it and the player still sees adverts, and hides as soon as the pack is bought.
class CStoreDynamicOfferNoAds final : public CStoreDynamicOffer
{
public:
    /// The card's own services after the ones every card takes.
    void Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ServerData::EValueEntity EntityId() const override { return ServerData::EValueEntity::NoAds; }
    bool ShouldBeVisible() const override;
    void SetOffer(std::shared_ptr<IOffer> offer) override;

    CUiBuyButton& BuyButton() const { return *_buyButton; }
    CEntityCurrencyReward& BonusVisual() const { return *_bonusVisual; }

private:
    /// The no-ads pack the card sells: one tagged so, and not the subscription that also ends adverts.
    std::shared_ptr<IOffer> CurrentNoAdsOffer() const;
    void RepaintReward(const std::shared_ptr<IOffer>& offer);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    Platform::COptionalRef<CStoreOfferAnalyticsSender> _analyticsSender;
    Platform::CRef<CEntityCurrencyReward> _bonusVisual;
    Platform::CRef<CUiBuyButton> _buyButton;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CStoreDynamicOfferNoAds, _analyticsSender, _bonusVisual, _buyButton)
};

} // namespace Morvik
