#pragma once

#include "platform/core/lifetime/Ref.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/buttons/IBuyButtonHandler.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/goto/GoToData.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CConnectionStatus;
class CInputLock;
class COfferClaimHandler;
class CSubscriptionPrices;
class CUiChargeablePriceVisual;
class CUser;
class IGameModeManager;
class IOffer;
class IServerTime;

/// Claims an offer for the button once it is paid for: with its currency price, its advert, or a store purchase
/// that it waits for behind a full-screen input lock. It turns clicks away while the game server is not connected.
class CBuyButtonOfferHandler final : public IBuyButtonHandler
{
public:
    CBuyButtonOfferHandler(CSubscriptionPrices& subscriptionPrices, COfferClaimHandler& offerClaimHandler,
                           CConnectionStatus& connectionStatus, IGameModeManager& gameModeManager, OrvaneEngine::CEventSystem& eventSystem,
                           const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::ITranslation& translation,
                           Tessaro::IPurchasing& purchasing, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus, CUser& user);
    ~CBuyButtonOfferHandler() override;

    CBuyButtonOfferHandler& Init(std::shared_ptr<IOffer> offer, std::vector<CRewardWithVisualSource> particleSources,
                                 CUiChargeablePriceVisual& chargeablePriceVisual, ServerData::EEntityModificationSource modificationSource,
                                 EGotoDataSource goToSource, std::function<std::string()> shownName = {});
    Platform::CTask<> OnClick(std::function<void()> success, std::function<void()> fail, Platform::CCancellationToken token) override;
    /// Buys the offer's store product and claims the offer once the store delivers that very product.
    Platform::CTask<> TryPurchaseForRealMoneyAsync(std::function<void()> success, Platform::CCancellationToken token);

private:
    void Claim(const std::function<void()>& success);
    void ShowTooltip(const std::string& key);
    std::string ProductId() const;
    /// What the pressed card names the offer, without markup; empty when the card names it by nothing.
    std::string ShownName() const;

    CSubscriptionPrices& _subscriptionPrices;
    COfferClaimHandler& _offerClaimHandler;
    CConnectionStatus& _connectionStatus;
    IGameModeManager& _gameModeManager;
    OrvaneEngine::CEventSystem& _eventSystem;
    const ServerData::CBaseInAppPrices& _inAppPrices;
    OrvaneEngine::ITranslation& _translation;
    Tessaro::IPurchasing& _purchasing;
    IServerTime& _serverTime;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    std::unique_ptr<CInputLock> _inputLock;

    std::shared_ptr<IOffer> _offer;
    std::vector<CRewardWithVisualSource> _particleSources;
    Platform::CRef<CUiChargeablePriceVisual> _chargeablePriceVisual;
    ServerData::EEntityModificationSource _modificationSource = ServerData::EEntityModificationSource::None;
    EGotoDataSource _goToSource = EGotoDataSource::None;
    std::function<std::string()> _shownName;
};

} // namespace Morvik
