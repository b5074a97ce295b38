#pragma once

#include "platform/content/Fields.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/store/FakePriceOfferContent.h"
#include "game/ui/store/OfferExtraRibbon.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class COfferRemainingTimer;
class CUiBuyButton;
class IRemoteConfig;
struct CMainMenuHudTabSwitchedSignal;

/// The bank bundle's card: several currencies for one price, with the price struck through, how much more it is
/// worth and a countdown that starts over. It shows while the remote switch offers the bundle, the player does not hold
/// it and buys are left; the store's refresh after a purchase hides it when the last one is used.
class CStoreBankBundleOffer final : public CStoreDynamicOffer
{
public:
    /// The card's own services after the ones every card takes.
    void Inject(CUser& user, CSoftCurrencyInflationHandler& inflationHandler, Tessaro::IPurchasing& purchasing, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ServerData::EValueEntity EntityId() const override { return ServerData::EValueEntity::BankBundle_Offer; }
    bool ShouldBeVisible() const override;
    void SetOffer(std::shared_ptr<IOffer> offer) override;
    void SetActive(bool active) override;

    CUiBuyButton& BuyButton() const { return *_buyButton; }
    COfferRemainingTimer& Timer() const { return *_timer; }
    const std::vector<Platform::CRef<CEntityCurrencyReward>>& Rewards() const { return _rewards; }
    const std::vector<CRewardWithVisualSource>& FlyingRewards() const { return _flyingRewards; }

private:
    void RepaintRewards();
    void StartOrStopTimer();
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    Platform::COptionalRef<CFakePriceOfferContent> _fakePrice;
    Platform::CRef<COfferRemainingTimer> _timer;
    Platform::COptionalRef<COfferExtraRibbon> _extraRibbon;
    std::vector<Platform::CRef<CEntityCurrencyReward>> _rewards;
    Platform::CRef<CUiBuyButton> _buyButton;
    Platform::COptionalRef<CStoreOfferAnalyticsSender> _analyticsSender;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::vector<CRewardWithVisualSource> _flyingRewards;

    AUTHORED_FIELDS(CStoreBankBundleOffer, _fakePrice, _timer, _extraRibbon, _rewards, _buyButton, _analyticsSender)
};

} // namespace Morvik
