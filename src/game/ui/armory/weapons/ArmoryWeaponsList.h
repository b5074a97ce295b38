#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/input/ScopedInputLock.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/IPooledViewDataItem.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "data/values/EValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/ui/armory/weapons/BaseWeaponViewList.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class CScrollRectPooledView;
class CPooledViewItemProvider;
class IEventBus;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CHorizontalLayoutGroup;
class CRectTransform;
class CSprite;
} // namespace Platform

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CInputLock;
class CResourceConfigs;
class CUser;
class CWeaponListCard;
struct CArmoryContentVisibleChangedSignal;
struct CArmoryWeaponEquippedSignal;
struct CWeaponAddedOrChangedSignal;

/// What one card of the weapon list shows.
struct CListViewWeaponData final : OrvaneEngine::IPooledViewDataItem
{
    ServerData::EWeaponId WeaponId = ServerData::EWeaponId::None;
    ServerData::EValueEntity ValueEntity{};
    ServerData::EWeaponRarity Rarity = ServerData::EWeaponRarity::None;
    std::string Name;
    /// The entry's place in the list, from 0.
    int SortIndex = 0;
    bool IsEventWeapon = false;
    std::shared_ptr<ServerData::IValueEntity> Price;
    int Tier = 0;
    std::shared_ptr<const Platform::CSprite> Icon;
    bool IsOwned = false;
    bool IsEquipped = false;
    bool IsOfferOnly = false;
};

/// The armory's weapon list: a pooled horizontal row of cards, one per listed weapon and tier, with a marker dot per
/// card. Choosing a card selects that weapon for the whole armory.
class CArmoryWeaponsViewList final : public CBaseWeaponViewList, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EWeaponId = ServerData::EWeaponId;
    static constexpr float ScrollDuration = 0.4f;
    static constexpr float CardWidth = 412;

    void Inject(const CResourceConfigs& resourceConfigs, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus, CUser& user, const CArmoryWeaponListing& listing,
                OrvaneEngine::CEventSystem& eventSystem);
    ~CArmoryWeaponsViewList() override;

    void Initialize() override;

    /// Rebuilds the cards and selects the equipped weapon; a rebuild after a part upgrade keeps the selection.
    void RepaintItems(bool useAutoScroll, bool keepSelection = false);
    void ScrollToWeaponCard(EWeaponId weaponId, int tier);
    /// Throws std::invalid_argument when the list has no such entry.
    void SwitchWeaponCard(EWeaponId weaponId, int tier, bool useAutoScroll);
    /// Shows the selected weapon's card at another tier, as after a purchase.
    void RefreshSelectedCard(int weaponTier);

    EWeaponId SelectedWeaponId() const { return _selectedWeaponId; }
    int SelectedTier() const { return _selectedTier; }
    const std::vector<std::shared_ptr<CListViewWeaponData>>& Entries() const { return _poolData; }
    /// The visible cards.
    std::vector<CWeaponListCard*> VisibleCards() const;
    /// Where the content scrolls to show the entry: card i's left edge less half the viewport, kept inside the content.
    static float ScrollOffset(int index, float spacing, float viewportWidth, float contentWidth);

private:
    void UpdateData();
    std::shared_ptr<CListViewWeaponData> BuildWeaponData(const CWeaponArmoryData& entry, int sortIndex) const;
    void Reselect();
    Platform::CTask<> ScrollToCard(int index);
    void OnWeaponEquipped(const CArmoryWeaponEquippedSignal& signal);
    void OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal& signal);
    void OnContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal);
    Platform::CTask<> SizeMarkersLater();
    const std::shared_ptr<CListViewWeaponData>* FindEntry(EWeaponId weaponId, int tier) const;

    Platform::CRef<OrvaneEngine::CScrollRectPooledView> _cardsPool;
    Platform::CRef<OrvaneEngine::CPooledViewItemProvider> _itemsProvider;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::SColor _selectEventMarkerColor{1.0f, 0.55f, 0.2f, 1};
    Platform::SColor _unselectEventMarkerColor{1.0f, 0.55f, 0.2f, 0.45f};
    Platform::SColor _selectOfferMarkerColor{1.0f, 0.78f, 0.25f, 1};
    Platform::SColor _unselectOfferMarkerColor{1.0f, 0.78f, 0.25f, 0.45f};
    Platform::SColor _selectRareOfferMarkerColor{0.62f, 0.45f, 1.0f, 1};
    Platform::SColor _unselectRareOfferMarkerColor{0.62f, 0.45f, 1.0f, 0.45f};

    Platform::CServiceRef<const CArmoryWeaponListing> _listing;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;

    OrvaneEngine::CPooledViewDataProvider _dataProvider;
    std::vector<std::shared_ptr<CListViewWeaponData>> _poolData;
    std::shared_ptr<CListViewWeaponData> _selectedCardData;
    EWeaponId _selectedWeaponId = EWeaponId::None;
    int _selectedTier = 0;
    std::unique_ptr<CInputLock> _scrollInputLock;
    std::optional<OrvaneEngine::CScopedInputLock> _scrollHold;
    int _scrollCount = 0;
    Platform::CTween _scrollTween;

    AUTHORED_FIELDS_EXTEND(CArmoryWeaponsViewList, CBaseWeaponViewList, _cardsPool, _itemsProvider, _rectTransform, _selectEventMarkerColor,
                           _unselectEventMarkerColor, _selectOfferMarkerColor, _unselectOfferMarkerColor, _selectRareOfferMarkerColor,
                           _unselectRareOfferMarkerColor)
};

} // namespace Morvik
