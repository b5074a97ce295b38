#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "data/values/EValueEntity.h"
#include "game/ui/goto/IStoreTabContent.h"
#include "game/ui/hud/GameModeHudBase.h"
#include "game/ui/mainmenu/MainMenuHudTabContent.h"
#include "game/ui/store/StoreCategory.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

#include <vector>

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CScrollAreaViewer;
class CTreasureJourneyOffers;
class CTreasureJourneyStoreContent;
class CTreasureJourneyStoreNoticeMarker;
class CUiMarker;
class CUserOffers;
class CUserShopPerks;

/// The main menu's store page: one vertical scroll of the treasure strip, the special offers, the gold, cash and
/// skip-its packs and the shop perks. It finds its sections among its children, rebuilds their cards when the
/// player's offers change, counts the badge on its tab button, reports the blocks scrolled into sight, and lets the
/// go-to flows scroll to a section or an offer and pulse a section's buy buttons.
class CStoreContent final : public CMainMenuHudTabContent,
                            public IStoreTabContent,
                            public IHudInitializedListener,
                            public IHudActiveListener
{
public:
    static constexpr float CategoryScrollDuration = 0.3f;
    static constexpr float SpecialEntityScrollDuration = 0.3f;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CTreasureJourneyOffers& treasureJourneyOffers,
                CUserShopPerks& userShopPerks, CUserOffers& userOffers);

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnHudInitialized(CGameModeHudBase& parentHud) override;
    void OnHudActive(bool isActive) override;

    Platform::CTask<> ScrollToCategory(EStoreCategory category) override;
    Platform::CTask<> ScrollToSpecialEntity(ServerData::EValueEntity entity) override;
    void PulseButtonsCategory(EStoreCategory category) override;

    /// The offers of the first gold section, or none without one.
    std::vector<IStoreOffer*> GetGoldOffers() const;
    std::vector<IStoreOffer*> GetSkipItsOffers() const;
    bool HasGoldOffers() const { return !GetGoldOffers().empty(); }

    const std::vector<Platform::CRef<IStoreCategory>>& Categories() const { return _categories; }
    int CountMarkers() const;
    CUiMarker* ButtonMarker() const { return _buttonMarker.Get(); }
    Platform::CRectTransform& ContainerOffers() const { return *_containerOffers; }

    /// Where the container stands with a section at the top of the view, as far as the container reaches.
    static float CategoryScrollTarget(float categoryY, float categoryHeight, float containerHeight, float viewportHeight);
    /// Where the container stands with a card's centre (from the container's top) in the view's middle, as far as the
    /// container reaches.
    static float SpecialEntityScrollTarget(float cardCentre, float containerHeight, float viewportHeight);

private:
    IStoreCategory* FindCategory(EStoreCategory category) const;
    /// Where an object stands in the scrolled container, down through the blocks between them.
    float PositionInContainer(const Platform::CObject& object) const;
    std::vector<IStoreOffer*> OffersOf(EStoreCategory category) const;
    void OnOffersRefreshed();
    void RefreshCategories();
    void RefreshMarker();
    void OnElementSeen(EScrollRectElementId id);
    Platform::CTask<> RefreshViewerNextFrame();
    Platform::CTask<> ScrollContainerTo(float target, float duration, bool inOutSine);
    Platform::CTask<> TweenContainer(float target, float duration, bool inOutSine);

    Platform::CRef<Platform::CRectTransform> _containerOffers;
    Platform::CRef<Platform::CRectTransform> _buttonMarkerPoint;
    Platform::COptionalRef<CTreasureJourneyStoreNoticeMarker> _treasureJourneyMarker;
    Platform::COptionalRef<CTreasureJourneyStoreContent> _treasureJourney;
    Platform::CRef<CScrollAreaViewer> _viewer;
    Platform::CRef<CUiMarker> _buttonMarker;
    Platform::CRef<CGameModeHudBase> _parentHud;
    std::vector<Platform::CRef<IStoreCategory>> _categories;
    Platform::CServiceRef<CTreasureJourneyOffers> _treasureJourneyOffers;
    Platform::CServiceRef<CUserShopPerks> _userShopPerks;
    Platform::CServiceRef<CUserOffers> _userOffers;

    AUTHORED_FIELDS_EXTEND(CStoreContent, CMainMenuHudTabContent, _containerOffers, _buttonMarkerPoint, _treasureJourneyMarker,
                           _treasureJourney, _viewer)
};

} // namespace Morvik
