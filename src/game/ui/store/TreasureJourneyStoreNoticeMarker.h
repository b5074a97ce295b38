#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CMainMenuHud;
class CTreasureJourneyOffers;
class CUiMarker;
class CUserShopPerks;
struct CRemoteConfigFetchedSignal;
struct CTreasureOffersRefreshedSignal;

/// The store's notice badge: one for a treasure step the player has not looked at yet (by the journey's marker
/// variant 2 or 3) and one for shop perks waiting to be seen. It sits where the page that includes the strip puts
/// its holder (the store's tab button), and the store refreshes it when either block comes into sight.
class CTreasureJourneyStoreNoticeMarker final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CTreasureJourneyOffers& treasureJourneyOffers, CUserShopPerks& userShopPerks, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Refresh();
    int Count() const;

private:
    void OnTreasureOffersRefreshed(const CTreasureOffersRefreshedSignal& signal);
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);

    /// Without a holder there is no badge: a strip shown outside the main menu's store has no tab to mark.
    Platform::COptionalRef<Platform::CRectTransform> _holder;

    Platform::CServiceRef<CTreasureJourneyOffers> _treasureJourneyOffers;
    Platform::CServiceRef<CUserShopPerks> _userShopPerks;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CRef<CUiMarker> _marker;

    AUTHORED_FIELDS(CTreasureJourneyStoreNoticeMarker, _holder)
};

} // namespace Morvik
