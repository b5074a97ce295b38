/*
 * Feeds a badge in the main menu with a number computed on demand: the badge holds a callback to
 * Count, and the two signals only tell it to ask again. The number is never stored here, so it
 * cannot drift from the journey's and the perks' own state.
 */
#include "game/ui/store/TreasureJourneyStoreNoticeMarker.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

REGISTER_COMPONENT(CTreasureJourneyStoreNoticeMarker);

void CTreasureJourneyStoreNoticeMarker::Inject(CTreasureJourneyOffers& treasureJourneyOffers, CUserShopPerks& userShopPerks,
                                               OrvaneEngine::IEventBus& eventBus)
{
    _treasureJourneyOffers = &treasureJourneyOffers;
    _userShopPerks = &userShopPerks;
    _eventBus = &eventBus;
}

void CTreasureJourneyStoreNoticeMarker::Initialize()
{
    // The badge comes from the main menu's HUD that the store stands in.
    _mainMenuHud = Object().GetComponentInParent<CMainMenuHud>();
    // Both the menu and the holder are needed. Without either the marker stays unset, and the
    // later signals do nothing through Refresh.
    if (_mainMenuHud && _holder)
    {
        _marker =
            &_mainMenuHud->CreateMarker([this] { return Count(); }, EMenuMarkerType::Notification, *_holder, EMenuMarkerInfoType::Auto);
    }
    _eventBus->Subscribe(this, &CTreasureJourneyStoreNoticeMarker::OnTreasureOffersRefreshed);
    _eventBus->Subscribe(this, &CTreasureJourneyStoreNoticeMarker::OnRemoteConfigFetched);
}

int CTreasureJourneyStoreNoticeMarker::Count() const
{
    // Each variant has its own test, and any value other than 2 or 3 adds nothing for the journey.
    const int variant = _treasureJourneyOffers->MarkerVariant();
    const bool journey = (variant == 3 && _treasureJourneyOffers->CanShowMarkerVariant3()) ||
                         (variant == 2 && _treasureJourneyOffers->CanShowMarkerVariant2());
    // Each source adds at most one, so the range is 0 to 2: variant 3 with its test true and perks
    // waiting gives 2, variant 1 with perks waiting gives 1.
    return (journey ? 1 : 0) + (_userShopPerks->CanShowStoreTabMarker() ? 1 : 0);
}

void CTreasureJourneyStoreNoticeMarker::Refresh()
{
    // Signals may arrive where no badge was made, hence the test.
    if (_marker)
    {
        _marker->Refresh();
    }
}

void CTreasureJourneyStoreNoticeMarker::OnTreasureOffersRefreshed(const CTreasureOffersRefreshedSignal&)
{
    Refresh();
}

void CTreasureJourneyStoreNoticeMarker::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    Refresh();
}

} // namespace Morvik
