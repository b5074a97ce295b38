/*
 * Swaps the shop-perk cards for a no-connection panel as the server connection comes and goes, and
 * looks after the cards' analytics, badges and unlock gate. The four components here hold no state
 * in common; they work on the same section or cards side by side. Connection changes arrive by
 * signal or through Refresh, and both end in Apply, so the cards and the panel are always switched
 * together. Inject has to run before Initialize, which already uses the injected services.
 */
#include "game/ui/store/ShopPerksStoreContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/PerksProvider.h"
#include "game/player/perks/UserPerksBase.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/perks/PerkCard.h"
#include "game/ui/store/StoreNoWifiContent.h"

namespace Morvik
{

REGISTER_COMPONENT(CShopPerksStoreContent);
REGISTER_COMPONENT(CShopPerkCardAnalyticsSender);
REGISTER_COMPONENT(CShopPerkCardNoticeMarker);
REGISTER_COMPONENT(CShopPerksUnlockVisibility);

void CShopPerksStoreContent::Inject(IConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatusProvider = &connectionStatusProvider;
    _eventBus = &eventBus;
}

void CShopPerksStoreContent::Initialize()
{
    // Retry only reads the current status again through Refresh; it starts no connection attempt
    // here.
    _noWifiContent->SetRetryAction([this] { Refresh(); });
    // The change is told before the status provider hears of it, so the signal's own status counts.
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this, [this](const CConnectionStatusChangedSignal& signal)
                                                         { Apply(signal.Status == EConnectionStatus::ServerConnected); });
}

void CShopPerksStoreContent::Refresh()
{
    Apply(_connectionStatusProvider->Status() == EConnectionStatus::ServerConnected);
}

void CShopPerksStoreContent::Apply(bool connected)
{
    _perksHolder->SetActive(connected);
    _noWifiContent->SetVisible(!connected);
    _noWifiContent->SetInteractable(!connected);
    // Axis 1 is the height: the section takes the room of whichever of the two is showing, so the
    // sections around it can close up.
    _sectionTransform->SetSizeWithCurrentAnchors(1, connected ? _onlineHeight : _offlineHeight);
}

void CShopPerkCardAnalyticsSender::Inject(COfferAnalytics& analytics)
{
    _analytics = &analytics;
}

// A rect set in the authored data wins; without one the card's own object is measured, and the
// result is null if that has no rect either.
Platform::CRectTransform* CShopPerkCardAnalyticsSender::ElementRect() const
{
    if (_rectTransform.IsSet())
    {
        return _rectTransform.Get();
    }
    return Object().GetComponent<Platform::CRectTransform>();
}

// Nothing here remembers earlier calls, so each call sends one report.
void CShopPerkCardAnalyticsSender::OnSeen()
{
    _analytics->ShowShopPerkCard(_perkCard->PerkId());
}

void CShopPerkCardNoticeMarker::Inject(IUnlockConditionManager& unlockConditionManager, CPerksProvider& perksProvider,
                                       CMainMenuHud& mainMenuHud)
{
    _unlockConditionManager = &unlockConditionManager;
    _perksProvider = &perksProvider;
    _mainMenuHud = &mainMenuHud;
}

// The counting lambda captures this component. The marker is kept because Tick does nothing until
// it exists and later asks it to recount.
void CShopPerkCardNoticeMarker::Initialize()
{
    _marker = &_mainMenuHud->CreateMarker([this] { return CountMarker(); }, EMenuMarkerType::Notification, *_markerHolder,
                                          EMenuMarkerInfoType::Auto);
}

bool CShopPerkCardNoticeMarker::IsPerkActive() const
{
    // The id is used twice: first to find the perk set that holds it, then the perk within that
    // set. A perk that is not found counts as not active, so its badge may show.
    const CPerk* perk = _perksProvider->GetPerksByPerkId(_perkCard->PerkId()).GetPerkById(_perkCard->PerkId());
    return perk && perk->IsActive();
}

int CShopPerkCardNoticeMarker::CountMarker() const
{
    return _unlockConditionManager->IsUnlocked(EUnlockConditionId::ShopPerkUnlock) && !IsPerkActive() ? 1 : 0;
}

void CShopPerkCardNoticeMarker::Tick()
{
    if (!_marker)
    {
        return;
    }
    // Counted again only when the perk starts or runs out, not every frame.
    const bool active = IsPerkActive();
    // The optional starts empty and so equals neither true nor false: the first tick with a marker
    // always refreshes it once.
    if (_appliedIsActive == active)
    {
        return;
    }
    _appliedIsActive = active;
    _marker->Refresh();
}

void CShopPerksUnlockVisibility::Inject(IUnlockConditionManager& unlockConditionManager, OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditionManager = &unlockConditionManager;
    _eventBus = &eventBus;
}

void CShopPerksUnlockVisibility::Initialize()
{
    // Nothing is applied at Initialize itself: the object keeps its active state until one of
    // these two signals arrives.
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { Apply(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Apply(); });
}

void CShopPerksUnlockVisibility::Apply()
{
    Object().SetActive(_unlockConditionManager->IsUnlocked(EUnlockConditionId::ShopPerkUnlock));
}

} // namespace Morvik
