/*
 * Fills a pop-up with one card for each gold offer of the main menu's store. Each opening goes
 * through BuildOffers, which looks for the store if it has none, then either refreshes the cards
 * it already has or destroys them and makes new ones from a template. The lists of cards and of
 * offer ids are filled and cleared together, and comparing the ids with the store's offers decides
 * between the two paths. Inject must come before Initialize, which already uses the HUD manager.
 */
#include "game/ui/goldenpack/GoldenPackPopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneDestroyer.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/store/StoreContent.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

void CGoldenPackPopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                  OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                  OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                  CGameModeHudManager& gameModeHudManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                  OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _gameModeHudManager = &gameModeHudManager;
    _instantiator = &instantiator;
    _destroyer = &destroyer;
}

EInputLockLayer CGoldenPackPopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CGoldenPackPopUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // The template is there only to be copied; left active, it would stand among the offers as an
    // extra card.
    _offerTemplate->Object().SetActive(false);
    // May come back null when the main menu's HUD has not been made yet; BuildOffers looks again
    // at each opening until it finds one.
    _storeContent = FindStoreContent(*_gameModeHudManager);
}

void CGoldenPackPopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    BuildOffers();
    if (auto* wave = _headerTextAnim.Get())
    {
        wave->PlayAnim().Forget();
    }
}

CStoreContent* CGoldenPackPopUpMenu::FindStoreContent(CGameModeHudManager& hudManager)
{
    // The cast gives null both when no HUD is cached and when the cached one is of another type.
    auto* hud = dynamic_cast<CMainMenuHud*>(hudManager.TryGetCachedHud(EGameMode::MainMenu));
    if (!hud)
    {
        return nullptr;
    }
    // A HUD without a store tab is treated like no HUD at all, so callers have only null to check
    // for.
    try
    {
        return hud->GetTabContent<CStoreContent>(EMainMenuHudTabId::Store);
    }
    catch (const std::out_of_range&)
    {
        return nullptr;
    }
}

// Skips cards that have been destroyed elsewhere, so the result can be shorter than _activeOffers;
// ShowsOffersOf relies on that difference.
std::vector<CGoldPackOffer*> CGoldenPackPopUpMenu::Cards() const
{
    std::vector<CGoldPackOffer*> cards;
    for (const auto& card : _activeOffers)
    {
        if (card)
        {
            cards.push_back(card.Get());
        }
    }
    return cards;
}

void CGoldenPackPopUpMenu::BuildOffers()
{
    if (!_storeContent)
    {
        _storeContent = FindStoreContent(*_gameModeHudManager);
    }
    auto* store = _storeContent.Get();
    // Without a store there is nothing to build from, and any cards from an earlier opening are
    // left as they are.
    if (!store)
    {
        return;
    }
    if (!_activeOffers.empty() && ShowsOffersOf(*store))
    {
        // Opened again on the same packs: the same cards, brought up to date, and no second report that they showed.
        for (auto* card : Cards())
        {
            card->Refresh();
        }
        return;
    }
    // The store's packs changed since (a new day's offers, a pack sold out): the cards follow them.
    ClearCards();
    // The callback holds a reference it can test rather than a bare this, since a card may report
    // its purchase after the menu has gone.
    CRef<CGoldenPackPopUpMenu> self(*this);
    int index = 0;
    for (IStoreOffer* storeOffer : store->GetGoldOffers())
    {
        auto offer = storeOffer ? storeOffer->Offer() : nullptr;
        if (!offer)
        {
            continue;
        }
        // Sent once for each card made, so refreshed cards do not count as shown again.
        Bus().Send(CShowPopUpOffersSignal({offer}));
        auto& card = _instantiator->Instantiate(*_offerTemplate, &_offersHolder->Object());
        card.SetPurchasedCallback(
            [self]
            {
                if (self)
                {
                    self->CloseThisMenu();
                }
            });
        // Counts only the cards made: for offers A, an empty entry and B, the cards get 0 and 1
        // with no gap.
        card.SetViewIndex(index++);
        card.SetOffer(offer);
        // Only the refresh shows the card and gives its buy button the purchased callback.
        card.Refresh();
        _activeOffers.emplace_back(card);
        _shownGuids.push_back(offer->Guid());
    }
}

bool CGoldenPackPopUpMenu::ShowsOffersOf(const CStoreContent& store) const
{
    std::vector<std::string> guids;
    for (IStoreOffer* storeOffer : store.GetGoldOffers())
    {
        if (auto offer = storeOffer ? storeOffer->Offer() : nullptr)
        {
            guids.push_back(offer->Guid());
        }
    }
    // The comparison keeps order, so the same packs in a different order count as changed. The
    // second test fails when a card has been destroyed from outside: with three entries and two
    // living cards, the menu rebuilds.
    return guids == _shownGuids && Cards().size() == _activeOffers.size();
}

void CGoldenPackPopUpMenu::ClearCards()
{
    // Cards returns a list of its own, so destroying the objects does not disturb the loop.
    for (auto* card : Cards())
    {
        _destroyer->Destroy(card->Object());
    }
    _activeOffers.clear();
    _shownGuids.clear();
}

REGISTER_COMPONENT(CGoldenPackPopUpMenu);

} // namespace Morvik
