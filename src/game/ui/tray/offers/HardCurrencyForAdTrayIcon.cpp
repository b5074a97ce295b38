/*
 * Runs the claim of a reward that is paid for with an advert. A tap starts ClaimAsync, which
 * checks the connection, plays the advert named by the offer's price and then calls OnBuy on the
 * offer. The _claiming flag spans that wait and turns further taps away. The bus links the claim
 * to its reward: a claim signal is answered with a reward signal that carries the particle source.
 * The amount shown comes from the remote config, not from the offer.
 */
#include "game/ui/tray/offers/HardCurrencyForAdTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/AdvertisementValueEntity.h"
#include "services/ads/AdTypes.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/IDynamicOffer.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/tray/TrayIconFactory.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CHardCurrencyForAdTrayIcon);

void CHardCurrencyForAdTrayIcon::Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus,
                                        CConnectionStatusProvider& connectionStatus, IRemoteConfig& remoteConfig)
{
    CPopUpDynamicOfferTrayIcon::Inject(iconFactory, eventBus);
    _connectionStatus = &connectionStatus;
    _remoteConfig = &remoteConfig;
}

void CHardCurrencyForAdTrayIcon::Initialize()
{
    RefreshAmount();
    EventBus().Subscribe<CAdTrayOfferClaimVideoSignal>(
        *this, [this](const CAdTrayOfferClaimVideoSignal&)
        { EventBus().Send(CAdTrayOfferClaimRewardSignal(CRef<CObject>(&_particleSource->Object()))); });
    // The amount is read again whenever the offers refresh, so a config value that changed after
    // Initialize shows from then on.
    EventBus().Subscribe<CUserOffersRefreshedSignal>(*this, [this](const CUserOffersRefreshedSignal&) { RefreshAmount(); });
}

void CHardCurrencyForAdTrayIcon::RefreshAmount()
{
    // The configured string is used as it stands, so "20" shows as "x20".
    _amountText->SetValue("x" + _remoteConfig->GetValue(ERemoteConfigKey::TrayIconHcRewardAmount).StringValue);
}

void CHardCurrencyForAdTrayIcon::OnClick()
{
    // A second tap while the advert runs would only play another advert that the day's claim flag then pays nothing for.
    if (_claiming)
    {
        return;
    }
    ClaimAsync().OwnedBy(*this).Forget();
}

CTask<> CHardCurrencyForAdTrayIcon::ClaimAsync()
{
    if (_connectionStatus->Status() != EConnectionStatus::ServerConnected)
    {
        EventBus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotInternetConnection", true, {}));
        co_return;
    }
    _claiming = true;
    // The guard clears the flag on each way out below, so an advert that fails or is abandoned
    // leaves the icon ready for another tap.
    const CScopeGuard done([this] { _claiming = false; });
    // The copied shared pointer keeps this offer alive through the advert, even if Set gives the
    // icon another one meanwhile.
    const auto offer = OfferData();
    if (!offer)
    {
        co_return;
    }
    if (const auto* ad = dynamic_cast<const ServerData::CAdvertisementValueEntity*>(offer->Price().get()))
    {
        const auto response =
            co_await EventBus().ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(ad->Placement(), EAdUnit::Rewarded));
        // No response at all counts as a failed advert, and OnBuy is not reached.
        if (!response || !response->IsSuccess)
        {
            co_return;
        }
    }
    if (const auto adOffer = std::dynamic_pointer_cast<CAdTrayOffer>(offer))
    {
        adOffer->OnBuy();
    }
}

} // namespace Morvik
