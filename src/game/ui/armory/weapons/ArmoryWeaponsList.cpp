/*
 * Turns the armory's weapon listing into card data, feeds it to a pooled scroll view, and keeps
 * the selected card, the row of marker dots and the scroll position in step. Equip and
 * weapon-change signals lead to RepaintItems, which rebuilds the data, settles which weapon is
 * selected and hands it to SwitchWeaponCard. From there Reselect updates the cards and announces
 * the choice on the event bus. A selection is a weapon id together with a tier, and its sort index
 * serves both as its dot and as its place in the scroll.
 */
#include "game/ui/armory/weapons/ArmoryWeaponsList.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/ScrollRect.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/translation/ITranslation.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"
#include "game/ui/armory/weapons/WeaponListCard.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponId;
using ServerData::EWeaponRarity;

REGISTER_COMPONENT(CArmoryWeaponsViewList);

void CArmoryWeaponsViewList::Inject(const CResourceConfigs& resourceConfigs,
                                    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                                    const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                                    OrvaneEngine::IEventBus& eventBus, CUser& user, const CArmoryWeaponListing& listing,
                                    OrvaneEngine::CEventSystem& eventSystem)
{
    // The base stores the services that the rest of the class reads, EventBus among them, so
    // injection has to come before Initialize.
    CBaseWeaponViewList::Inject(resourceConfigs, instantiator, weaponsConfig, translation, eventBus, user);
    // The listing and the event system are held as plain pointers, not owned, and must outlive
    // this list.
    _listing = &listing;
    _eventSystem = &eventSystem;
}

CArmoryWeaponsViewList::~CArmoryWeaponsViewList() = default;

void CArmoryWeaponsViewList::Initialize()
{
    // ScrollToCard dereferences this lock, so no scroll may start before Initialize has run.
    _scrollInputLock = std::make_unique<CInputLock>("ScrollWeaponCard", EInputLockLayer::GoTo, true);
    EventBus->Subscribe(this, &CArmoryWeaponsViewList::OnWeaponEquipped);
    EventBus->Subscribe(this, &CArmoryWeaponsViewList::OnWeaponAddedOrChanged);
    EventBus->Subscribe(this, &CArmoryWeaponsViewList::OnContentVisibleChanged);
    _dataProvider.SetData(_poolData);
    // The pool is tied to the provider once. Later rebuilds only give the provider new data and
    // call UpdateView.
    _cardsPool->Init(&_dataProvider);
    SizeMarkersLater().Forget();
}

CTask<> CArmoryWeaponsViewList::SizeMarkersLater()
{
    co_await DelayUnscaled(1.0);
    // Until the first rebuild the row shows one dot per weapon of the table.
    if (_poolData.empty())
    {
        MarkersManager().RefreshMarkers(WeaponsConfig->Count());
    }
}

void CArmoryWeaponsViewList::OnWeaponEquipped(const CArmoryWeaponEquippedSignal&)
{
    // Every entry stores its own equipped flag, so a change of weapon needs the data rebuilt, not
    // just a new highlight. The view does not scroll.
    RepaintItems(false);
}

void CArmoryWeaponsViewList::OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal)
{
    // Before a repaint has selected a card there is no list to bring up to date.
    if (!_selectedCardData)
    {
        return;
    }
    // An upgrade of a part leaves the player where they are: the parts panel works on the selected weapon.
    RepaintItems(false, signal.UpgradedPart != ServerData::EWeaponPartType::None);
}

void CArmoryWeaponsViewList::OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal)
{
    if (!signal.IsVisible)
    {
        MarkersManager().ResetMarkers();
    }
}

// Takes a snapshot of one weapon at one tier. Later changes to the player's weapons do not reach
// it, which is why the signal handlers rebuild the list.
std::shared_ptr<CListViewWeaponData> CArmoryWeaponsViewList::BuildWeaponData(const CWeaponArmoryData& entry, int sortIndex) const
{
    const auto& weapons = User->Weapons();
    const ServerData::CWeaponConfig& config = WeaponsConfig->GetWeaponConfig(entry.Id);
    const CWeaponResourceConfig* look = weapons.GetWeaponConfigModel(entry.Id);
    auto data = std::make_shared<CListViewWeaponData>();
    data->WeaponId = entry.Id;
    data->ValueEntity = config.ValueEntity();
    data->Rarity = entry.Rarity;
    data->Name = WeaponDisplayName(*Translation, look);
    data->SortIndex = sortIndex;
    data->IsEventWeapon = entry.IsEventWeapon();
    data->Price = config.Price();
    data->Tier = entry.Tier;
    // The resource config may be absent or name no icon; the card then gets a null sprite.
    data->Icon = look && !look->Icon.empty() ? CUiSystem::Current().Sprites().Find(look->Icon) : nullptr;
    data->IsOwned = weapons.IsOwnedWeapon(entry.Id, entry.Tier);
    const auto& equipped = weapons.EquippedWeapon();
    // The tier has to match too: with a rifle equipped at tier 1, an entry for the same rifle at
    // tier 2 is not the equipped one.
    data->IsEquipped = equipped && equipped->Id() == entry.Id && equipped->Tier() == entry.Tier;
    data->IsOfferOnly = config.IsOfferOnly();
    return data;
}

// Rebuilds the entries and dots from the listing and moves the selection to the equipped weapon if
// it is listed. It neither redraws the cards nor sends a signal; RepaintItems does that
// afterwards.
void CArmoryWeaponsViewList::UpdateData()
{
    _poolData.clear();
    auto& markers = MarkersManager();
    markers.ResetMarkers();
    const auto entries = _listing->List();
    // The row gets its number of dots before the loop, which then recolors single dots by index.
    markers.RefreshMarkers(static_cast<int>(entries.size()));
    std::shared_ptr<CListViewWeaponData> equipped;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        auto data = BuildWeaponData(entries[i], static_cast<int>(i));
        if (data->IsEquipped)
        {
            equipped = data;
        }
        // The event color wins: an entry that is both an event weapon and offer-only is never
        // given an offer color.
        if (data->IsEventWeapon)
        {
            markers.OverrideMarkerColor(data->SortIndex, _selectEventMarkerColor, _unselectEventMarkerColor, data->IsEquipped);
        }
        else if (data->IsOfferOnly)
        {
            if (data->Rarity == EWeaponRarity::Legendary)
            {
                markers.OverrideMarkerColor(data->SortIndex, _selectOfferMarkerColor, _unselectOfferMarkerColor, data->IsEquipped);
            }
            else
            {
                markers.OverrideMarkerColor(data->SortIndex, _selectRareOfferMarkerColor, _unselectRareOfferMarkerColor, data->IsEquipped);
            }
        }
        _poolData.push_back(std::move(data));
    }
    // With no equipped weapon in the listing the old selection stays, and may name an entry that
    // is gone. RepaintItems checks for that.
    if (equipped)
    {
        _selectedCardData = equipped;
        _selectedWeaponId = equipped->WeaponId;
        _selectedTier = equipped->Tier;
    }
    _dataProvider.SetData(_poolData);
}

// Returns a pointer into _poolData, or null if the pair is not listed. The next UpdateData clears
// that vector, so the pointer must not be kept across a rebuild.
const std::shared_ptr<CListViewWeaponData>* CArmoryWeaponsViewList::FindEntry(EWeaponId weaponId, int tier) const
{
    const auto found = std::find_if(_poolData.begin(), _poolData.end(),
                                    [&](const auto& data) { return data->WeaponId == weaponId && data->Tier == tier; });
    return found == _poolData.end() ? nullptr : &*found;
}

void CArmoryWeaponsViewList::RepaintItems(bool useAutoScroll, bool keepSelection)
{
    // UpdateData may overwrite the selection with the equipped weapon, so the previous one is
    // saved first.
    const EWeaponId previousId = _selectedWeaponId;
    const int previousTier = _selectedTier;
    UpdateData();
    _cardsPool->UpdateView();
    // With rifle A equipped and rifle B on show, keepSelection brings B back if it is still
    // listed; otherwise A stays selected.
    if (keepSelection && FindEntry(previousId, previousTier))
    {
        _selectedWeaponId = previousId;
        _selectedTier = previousTier;
    }
    if (!FindEntry(_selectedWeaponId, _selectedTier))
    {
        // Neither the equipped weapon nor the one shown before is listed: show the first weapon.
        if (_poolData.empty())
        {
            _selectedCardData.reset();
            return;
        }
        _selectedWeaponId = _poolData.front()->WeaponId;
        _selectedTier = _poolData.front()->Tier;
    }
    // This runs even when the selection is the same as before, because _selectedCardData must
    // point to the new snapshot and listeners must hear of changed data.
    SwitchWeaponCard(_selectedWeaponId, _selectedTier, useAutoScroll);
}

// Returns only the cards the pool has in use; a weapon may be in the list and have no card here.
std::vector<CWeaponListCard*> CArmoryWeaponsViewList::VisibleCards() const
{
    std::vector<CWeaponListCard*> cards;
    for (const auto& [data, view] : _itemsProvider->UsedItems())
    {
        if (auto* card = dynamic_cast<CWeaponListCard*>(view->Object))
        {
            cards.push_back(card);
        }
    }
    return cards;
}

// Expects a listed weapon and throws for any other. ScrollToWeaponCard and RepaintItems look the
// entry up before they call it.
void CArmoryWeaponsViewList::SwitchWeaponCard(EWeaponId weaponId, int tier, bool useAutoScroll)
{
    const auto* entry = FindEntry(weaponId, tier);
    if (!entry)
    {
        throw std::invalid_argument(Format("The weapon list has no {0} at tier {1}", EnumName(weaponId), tier));
    }
    _selectedWeaponId = weaponId;
    _selectedTier = tier;
    // Copying the shared pointer keeps the entry alive if a receiver of the signal sent by
    // Reselect rebuilds _poolData.
    _selectedCardData = *entry;
    Reselect();
    if (useAutoScroll)
    {
        ScrollToCard(_selectedCardData->SortIndex).Forget();
    }
}

void CArmoryWeaponsViewList::Reselect()
{
    // The selection is read once: a receiver of the signal may select again.
    const auto selected = _selectedCardData;
    bool matched = false;
    for (auto* card : VisibleCards())
    {
        if (card->Id() == selected->WeaponId && card->Tier() == selected->Tier)
        {
            card->Select();
            matched = true;
            EventBus->Send(CArmoryWeaponSelectedSignal(selected->WeaponId, selected->Tier));
        }
        else
        {
            card->Unselect();
        }
    }
    MarkersManager().SetSelected(selected->SortIndex);
    // The selected weapon may have no card in use at the moment. Listeners still have to learn of
    // it, so the signal is sent without one.
    if (!matched)
    {
        EventBus->Send(CArmoryWeaponSelectedSignal(selected->WeaponId, selected->Tier));
    }
}

// Gives the content offset that centers a card in the viewport, held within the scrollable range.
// With a card width of 200, spacing 20, viewport 600 and content 1000, index 3 gives 600 + 80 -
// 200 = 480, cut to 400; index 0 gives -180, raised to 0. Content narrower than the viewport
// always yields 0.
float CArmoryWeaponsViewList::ScrollOffset(int index, float spacing, float viewportWidth, float contentWidth)
{
    const float i = static_cast<float>(index);
    const float x = i * CardWidth + spacing * (i + 1) - (viewportWidth * 0.5f - CardWidth * 0.5f);
    return std::clamp(x, 0.0f, std::max(contentWidth - viewportWidth, 0.0f));
}

CTask<> CArmoryWeaponsViewList::ScrollToCard(int index)
{
    // Scrolls may overlap; the lock goes with the last of them.
    if (_scrollCount++ == 0)
    {
        _scrollHold.emplace(*_eventSystem, *_scrollInputLock);
    }
    // The guard runs however the coroutine ends. If a second scroll starts during the first, the
    // count goes 1, 2, 1, 0, and input is released only at 0.
    CScopeGuard unlock(
        [this]
        {
            if (--_scrollCount == 0)
            {
                _scrollHold.reset();
            }
        });
    // The sizes are read a frame later, so that the layout can take in cards that were just
    // rebuilt.
    co_await NextFrame();
    const float x = ScrollOffset(index, Spacing(), _rectTransform->Rect().Size.x, _cardsContainer->Rect().Size.x);
    auto* content = &*_cardsContainer;
    if (auto* scroll = _cardsPool->ScrollRect.Get())
    {
        // Leftover scroll movement would otherwise work against the tween.
        scroll->StopMovement();
    }
    _scrollTween.Kill();
    // The target is -x because the content moves left to reveal cards further right.
    _scrollTween = TweenFloat(*this, content->AnchoredPosition().x, -x, ScrollDuration,
                              [content](float value) { content->SetAnchoredPosition({value, content->AnchoredPosition().y}); })
                       .SetEase(EEase::InOutSine)
                       .SetUnscaled();
    // A newer scroll kills this tween, which ends this one where it stands.
    co_await _scrollTween;
}

// Scrolls without a new signal if the weapon is already selected, and selects it first if it is
// not. A weapon that is not listed is ignored.
void CArmoryWeaponsViewList::ScrollToWeaponCard(EWeaponId weaponId, int tier)
{
    if (_selectedCardData && _selectedCardData->WeaponId == weaponId && _selectedCardData->Tier == tier)
    {
        ScrollToCard(_selectedCardData->SortIndex).Forget();
    }
    else if (FindEntry(weaponId, tier))
    {
        SwitchWeaponCard(weaponId, tier, true);
    }
}

// Redraws the selected weapon's card as it would look at the given tier. The entry in _poolData
// and the selected tier stay as they are, and without a card in use nothing happens.
void CArmoryWeaponsViewList::RefreshSelectedCard(int weaponTier)
{
    if (!_selectedCardData)
    {
        return;
    }
    for (auto* card : VisibleCards())
    {
        // Only the id is compared, since the tier passed in may differ from the one the card
        // shows.
        if (card->Id() == _selectedWeaponId)
        {
            const auto& config = WeaponsConfig->GetWeaponConfig(_selectedWeaponId);
            auto data = BuildWeaponData({_selectedWeaponId, config.Rarity(), weaponTier}, _selectedCardData->SortIndex);
            card->Use(data);
            return;
        }
    }
}

} // namespace Morvik
