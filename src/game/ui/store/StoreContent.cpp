/*
 * Keeps the store page in step with the player's offers and drives its scrolling. Initialize
 * gathers the categories from the page's children and subscribes to the event bus; from then on
 * signals lead to a rebuild (OnOffersRefreshed), a lighter refresh (RefreshCategories) or a
 * recount of the tab button's badge (RefreshMarker). Show refreshes the sections before the page
 * appears and updates the viewer a frame later. The scroll calls find a section or card, turn its
 * position into a container target and tween the container there. Inject has to run before
 * Initialize, which already reads the injected services.
 */
#include "game/ui/store/StoreContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "services/purchasing/PurchasingSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/store/StaticPackOffers.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/store/TreasureJourneyStoreContent.h"
#include "game/ui/store/TreasureJourneyStoreNoticeMarker.h"
#include "game/ui/widgets/scroll/ScrollAreaViewer.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CStoreContent);

void CStoreContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                           CTreasureJourneyOffers& treasureJourneyOffers, CUserShopPerks& userShopPerks, CUserOffers& userOffers)
{
    CTabContent::Inject(ctsProvider, eventBus);
    _treasureJourneyOffers = &treasureJourneyOffers;
    _userShopPerks = &userShopPerks;
    _userOffers = &userOffers;
}

void CStoreContent::Initialize()
{
    CMainMenuHudTabContent::Initialize();
    for (auto* category : Object().GetComponentsInChildren<IStoreCategory>(true))
    {
        _categories.emplace_back(category);
    }
    EventBus().Subscribe<CUserOffersRefreshedSignal>(*this, [this](const CUserOffersRefreshedSignal&) { OnOffersRefreshed(); });
    EventBus().Subscribe<CAllServerHitsProcessedSignal>(*this,
                                                        [this](const CAllServerHitsProcessedSignal&)
                                                        {
                                                            // Skipped while the page is hidden, because Show
                                                            // refreshes the categories itself.
                                                            if (IsActive())
                                                            {
                                                                RefreshCategories();
                                                            }
                                                        });
    EventBus().Subscribe<CAfterClaimOfferSignal>(*this,
                                                 [this](const CAfterClaimOfferSignal&)
                                                 {
                                                     if (IsActive())
                                                     {
                                                         RefreshCategories();
                                                     }
                                                 });
    EventBus().Subscribe<Tessaro::CPurchasingInitializedSignal>(*this, [this](const Tessaro::CPurchasingInitializedSignal&)
                                                                { RefreshCategories(); });
    EventBus().Subscribe<CFreeOfferChangedSignal>(*this, [this](const CFreeOfferChangedSignal&) { RefreshMarker(); });
    EventBus().Subscribe<CTreasureOffersRefreshedSignal>(*this, [this](const CTreasureOffersRefreshedSignal&) { RefreshMarker(); });
    EventBus().Subscribe<CTreasureOfferClaimedSignal>(*this, [this](const CTreasureOfferClaimedSignal&) { RefreshMarker(); });
    _viewer->OnSeen.Subscribe(*this, [this](EScrollRectElementId id) { OnElementSeen(id); });
    // The offers may have been set before the subscription above existed, and that signal will not
    // come again. This catches up, and has to follow the loop that fills _categories, or there
    // would be nothing to rebuild.
    if (_userOffers->OffersAreSet())
    {
        OnOffersRefreshed();
    }
}

void CStoreContent::Show()
{
    if (_treasureJourney)
    {
        // The strip's offers are refreshed only when it is to be seen, so its visibility is
        // decided first.
        const bool shown = _treasureJourneyOffers->IsActive();
        _treasureJourney->Object().SetActive(shown);
        if (shown)
        {
            _treasureJourney->RefreshOffers();
        }
    }
    RefreshCategories();
    CMainMenuHudTabContent::Show();
    // Drawn over the page it slides in over.
    Object().SetAsLastSibling();
    if (_treasureJourney)
    {
        _treasureJourney->SetActiveCountdown(true);
    }
    // Show does not wait for this. The task is tied to the page through OwnedBy, so it does not
    // need a holder of its own.
    RefreshViewerNextFrame().OwnedBy(*this).Forget();
}

void CStoreContent::Hide()
{
    CMainMenuHudTabContent::Hide();
    for (const auto& category : _categories)
    {
        category->Disable();
    }
    if (_treasureJourney)
    {
        _treasureJourney->SetActiveCountdown(false);
    }
}

void CStoreContent::OnHudInitialized(CGameModeHudBase& parentHud)
{
    // Stored before the marker is created, because the marker's counting callback goes through
    // CountMarkers, which gives 0 without a HUD.
    _parentHud = &parentHud;
    _buttonMarker = &parentHud.CreateMarker([this] { return CountMarkers(); }, EMenuMarkerType::Important, *_buttonMarkerPoint,
                                            EMenuMarkerInfoType::Auto);
}

void CStoreContent::OnHudActive(bool)
{
    // The flag can be ignored: CountMarkers asks the HUD itself whether it is active, so a recount
    // gives the right badge both ways.
    RefreshMarker();
}

// Counts 0 until the HUD is known and active. After that the treasure journey adds at most one,
// and each free offer adds one if it is both unclaimed and displayed. With the treasure marker on
// and three free offers, one of them claimed, the badge shows 1 + 2 = 3.
int CStoreContent::CountMarkers() const
{
    if (!_parentHud || !_parentHud->IsActive())
    {
        return 0;
    }
    int count = _treasureJourneyOffers->CanShowStandardMarker() ? 1 : 0;
    for (const auto& offer : _userOffers->GetFreeOffers())
    {
        if (!offer->IsClaimedFree() && offer->IsDisplayed())
        {
            ++count;
        }
    }
    return count;
}

void CStoreContent::RefreshMarker()
{
    // The signals subscribed in Initialize can arrive before OnHudInitialized has made the marker.
    if (_buttonMarker)
    {
        _buttonMarker->Refresh();
    }
}

// Gives the first category of the kind in the order the children were found, or null. Callers have
// to handle null; OffersOf turns it into an empty list.
IStoreCategory* CStoreContent::FindCategory(EStoreCategory category) const
{
    for (const auto& each : _categories)
    {
        if (each && each->Category() == category)
        {
            return each.Get();
        }
    }
    return nullptr;
}

std::vector<IStoreOffer*> CStoreContent::OffersOf(EStoreCategory category) const
{
    auto* found = FindCategory(category);
    return found ? found->GetOffers() : std::vector<IStoreOffer*>{};
}

std::vector<IStoreOffer*> CStoreContent::GetGoldOffers() const
{
    return OffersOf(EStoreCategory::Gold);
}

std::vector<IStoreOffer*> CStoreContent::GetSkipItsOffers() const
{
    return OffersOf(EStoreCategory::SkipIts);
}

void CStoreContent::OnOffersRefreshed()
{
    for (const auto& category : _categories)
    {
        // Cleared before the refresh so that cards of offers the player no longer has do not
        // linger. RefreshCategories leaves this step out and keeps the existing cards.
        category->ClearAll();
        category->Refresh();
    }
    // A hidden page's viewer is brought up to date when it shows.
    if (IsActive())
    {
        _viewer->Refresh();
    }
}

void CStoreContent::RefreshCategories()
{
    for (const auto& category : _categories)
    {
        category->Refresh();
    }
}

void CStoreContent::OnElementSeen(EScrollRectElementId id)
{
    if (id == EScrollRectElementId::ShopPerksStoreContent)
    {
        _userShopPerks->MarkShopSectionSeen();
    }
    if ((id == EScrollRectElementId::ShopPerksStoreContent || id == EScrollRectElementId::TreasureJourneyStoreContent) &&
        _treasureJourneyMarker)
    {
        _treasureJourneyMarker->Refresh();
    }
}

Platform::CTask<> CStoreContent::RefreshViewerNextFrame()
{
    // The sections' layout settles in the frame after they were refreshed.
    co_await Platform::NextFrame();
    _viewer->Refresh();
}

// Positions below the container's origin are negative, so y + height is negative too and abs turns
// it into a distance to scroll. With y -900 and height 300 the target is 600. A container of 2000
// in a view of 800 can move 1200, so 600 stands; a container of 1200 can move only 400, so the
// result is 400. A container shorter than the view gives 0.
float CStoreContent::CategoryScrollTarget(float categoryY, float categoryHeight, float containerHeight, float viewportHeight)
{
    const float target = std::abs(categoryY + categoryHeight);
    const float reach = containerHeight - viewportHeight;
    return reach <= target ? std::max(reach, 0.0f) : target;
}

float CStoreContent::SpecialEntityScrollTarget(float cardCentre, float containerHeight, float viewportHeight)
{
    // Kept from going negative, since std::clamp needs its upper bound to be no less than its
    // lower one.
    const float reach = std::max(containerHeight - viewportHeight, 0.0f);
    // With a view of 800 and a container of 2000, a centre at 1000 gives 600. A centre at 300
    // would give -100 and is held at 0, and one at 1900 would give 1500 and is held at 1200.
    return std::clamp(cardCentre - viewportHeight * 0.5f, 0.0f, reach);
}

float CStoreContent::PositionInContainer(const Platform::CObject& object) const
{
    // A section inside a block of its own (the skip-its under their count) stands where its block does, plus its
    // place in the block.
    float y = 0;
    // Adds local offsets while climbing the parents, leaving out the container's own. An offer at
    // -50 in a block at -700 stands at -750. The object has to be a descendant of the container;
    // otherwise the climb runs on to the root and the sum is not relative to the container.
    for (const Platform::CObject* each = &object; each && each != &_containerOffers->Object(); each = each->Parent())
    {
        y += each->Transform().LocalPosition().y;
    }
    return y;
}

Platform::CTask<> CStoreContent::ScrollToCategory(EStoreCategory category)
{
    auto* found = FindCategory(category);
    // Only the packs can be scrolled to: the special offers and the shop perks have no fixed place.
    auto* packs = dynamic_cast<CStaticPackOffers*>(found);
    if (!packs)
    {
        co_return;
    }
    const Platform::CRectTransform& rect = packs->RectTransform();
    const float target = CategoryScrollTarget(PositionInContainer(rect.Object()), rect.Rect().Size.y, _containerOffers->Rect().Size.y,
                                              RectTransform().Rect().Size.y);
    co_await ScrollContainerTo(target, CategoryScrollDuration, false);
}

Platform::CTask<> CStoreContent::ScrollToSpecialEntity(ServerData::EValueEntity entity)
{
    IStoreOffer* offer = nullptr;
    for (const auto& category : _categories)
    {
        // The assignment is intended: the search stops at the first category that knows the
        // entity. If none does, offer ends as null and the cast below gives null as well.
        if ((offer = category->TryGetOfferByEntity(entity)))
        {
            break;
        }
    }
    // Only a special offer's card has a place to be brought to.
    auto* card = dynamic_cast<CStoreDynamicOffer*>(offer);
    if (!card)
    {
        co_return;
    }
    const auto& rect = card->Object().RequireComponent<Platform::CRectTransform>();
    // The position is that of the card's pivot, so it is shifted to the middle of the card. With a
    // position of -1000, a pivot of 1 (the top edge) and a height of 200, the centre is 1000 + 0.5
    // * 200 = 1100 down from the top. A pivot of 0.5 needs no shift.
    const float centre = -PositionInContainer(card->Object()) + (rect.Pivot().y - 0.5f) * rect.Rect().Size.y;
    co_await ScrollContainerTo(SpecialEntityScrollTarget(centre, _containerOffers->Rect().Size.y, RectTransform().Rect().Size.y),
                               SpecialEntityScrollDuration, true);
    // Comes after the awaited scroll, so the pulse plays when the card is in view and not on the
    // way there.
    card->PulseOfferReward();
}

void CStoreContent::PulseButtonsCategory(EStoreCategory category)
{
    if (auto* found = FindCategory(category))
    {
        found->PulseButtons();
    }
}

Platform::CTask<> CStoreContent::ScrollContainerTo(float target, float duration, bool inOutSine)
{
    // Tied to the page's own cancellation token, so a scroll in progress ends when that token is
    // cancelled.
    co_await TweenContainer(target, duration, inOutSine).CancelledBy(CtsProvider().Token());
}

Platform::CTask<> CStoreContent::TweenContainer(float target, float duration, bool inOutSine)
{
    Platform::CRectTransform& container = *_containerOffers;
    // Starts from where the container stands now, so a scroll that begins halfway down does not
    // jump first.
    auto tween = Platform::TweenFloat(*this, container.AnchoredPosition().y, target, duration,
                                      [&container](float y)
                                      {
                                          // Read anew at each step so that only y is driven and x
                                          // keeps whatever value it has.
                                          Platform::vec2 position = container.AnchoredPosition();
                                          position.y = y;
                                          container.SetAnchoredPosition(position);
                                      });
    if (inOutSine)
    {
        tween.SetEase(Platform::EEase::InOutSine);
    }
    co_await tween;
}

} // namespace Morvik
