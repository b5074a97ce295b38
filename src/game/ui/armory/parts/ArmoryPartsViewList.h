#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "game/ui/armory/weapons/BaseWeaponViewList.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CHorizontalLayoutGroup;
class CRectTransform;
class CUiParticleEmitter;
} // namespace Platform

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CWeaponPartListCard;
struct CArmoryMaxUpgradesCompletedSignal;
struct CArmoryWeaponSelectedSignal;

/// The row of part cards of the parts panel, one a part type in the tier table's order, with a marker dot a card: it
/// keeps the chosen card, scrolls the row to centre it and plays the upgrade's particles over it.
class CArmoryPartsViewList final : public CBaseWeaponViewList, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float ScrollDuration = 0.4f;

    using CCardAction = std::function<void(CWeaponPartListCard&)>;

    void Initialize() override;

    /// Makes the cards, once.
    void Setup(CCardAction onCardClick);
    void Repaint(ServerData::EWeaponId weaponId, int tier);
    void SetSelectedDefaultCard();
    void SetFocusWeaponPart(ServerData::EWeaponPartType type);
    void SetVisibleMarker(ServerData::EWeaponPartType type, bool visible);
    void UpgradeSelectedCard();

    CWeaponPartListCard* SelectedCard() const { return _selectedCard.Get(); }
    const std::vector<Platform::CRef<CWeaponPartListCard>>& Cards() const { return _partItems; }
    CWeaponPartListCard* FindCard(ServerData::EWeaponPartType type) const;
    /// Where the row's start stands for a card to be centred in the viewport, kept inside the row.
    float ScrollTargetFor(const CWeaponPartListCard& card) const;

private:
    void OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnMaxUpgradesCompleted(const CArmoryMaxUpgradesCompletedSignal& signal);
    void SetFocusCard(CWeaponPartListCard& card);
    void OnCardClickAction(CWeaponPartListCard& card);
    void ScrollTo(const CWeaponPartListCard& card);

    Platform::CRef<Platform::CRectTransform> _rectTransform;
    /// The inactive card the others copy; it is the container's first child.
    Platform::CRef<CWeaponPartListCard> _cardTemplate;
    Platform::COptionalRef<Platform::CUiParticleEmitter> _upgradeParticle;

    std::vector<Platform::CRef<CWeaponPartListCard>> _partItems;
    CCardAction _onCardClickAction;
    Platform::CRef<CWeaponPartListCard> _selectedCard;
    ServerData::EWeaponId _currentWeaponId = ServerData::EWeaponId::None;
    int _currentTier = 0;
    Platform::CTween _scroll;

    AUTHORED_FIELDS_EXTEND(CArmoryPartsViewList, CBaseWeaponViewList, _rectTransform, _cardTemplate, _upgradeParticle)
};

} // namespace Morvik
