/*
 * Builds a row of cards, one for each weapon part type in the config, and keeps one of them
 * selected. Setup must run first, as it creates the cards and stores the caller's click action.
 * Player clicks and focus set from code both end in OnCardClickAction, which informs the caller,
 * moves the marker, scrolls the row and sends the selection signal. The weapon last announced by
 * signal is remembered so that the cards can be repainted when its upgrades are completed.
 */
#include "game/ui/armory/parts/ArmoryPartsViewList.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/translation/ITranslation.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/player/User.h"
#include "game/ui/armory/parts/WeaponPartListCard.h"
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::EWeaponPartType;

REGISTER_COMPONENT(CArmoryPartsViewList);

void CArmoryPartsViewList::Initialize()
{
    EventBus->Subscribe(this, &CArmoryPartsViewList::OnWeaponSelected);
    EventBus->Subscribe(this, &CArmoryPartsViewList::OnMaxUpgradesCompleted);
}

// Meant to be called once, since each call adds a full set of cards to _partItems.
void CArmoryPartsViewList::Setup(CCardAction onCardClick)
{
    _onCardClickAction = std::move(onCardClick);
    _cardTemplate->Object().SetActive(false);
    const auto& types = WeaponsConfig->Tiers().GetAllPartTypes();
    MarkersManager().RefreshMarkers(static_cast<int>(types.size()));
    for (auto type : types)
    {
        auto& card = Instantiator->Instantiate(*_cardTemplate, &_cardsContainer->Object());
        card.Object().SetName(Format("Part{0}", EnumName(type)));
        card.Object().SetActive(true);
        // Clicks go through this class's own handler, so a repeated click is filtered out before
        // the caller's action runs.
        card.Initialize(type, [this](CWeaponPartListCard& clicked) { OnCardClickAction(clicked); });
        _partItems.emplace_back(card);
    }
}

// Just remembers the weapon; painting is left to Repaint and OnMaxUpgradesCompleted.
void CArmoryPartsViewList::OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal)
{
    _currentWeaponId = signal.WeaponId;
    _currentTier = signal.WeaponTier;
}

void CArmoryPartsViewList::OnMaxUpgradesCompleted(const CArmoryMaxUpgradesCompletedSignal&)
{
    for (const auto& card : _partItems)
    {
        card->Repaint(_currentWeaponId, _currentTier);
    }
}

void CArmoryPartsViewList::Repaint(ServerData::EWeaponId weaponId, int tier)
{
    // A scroll still running would drag the row away again after the reset to the start.
    _scroll.Kill();
    _cardsContainer->SetAnchoredPosition({0, _cardsContainer->AnchoredPosition().y});
    for (const auto& card : _partItems)
    {
        card->Repaint(weaponId, tier);
    }
}

void CArmoryPartsViewList::SetSelectedDefaultCard()
{
    if (!_partItems.empty())
    {
        SetFocusCard(*_partItems.front());
    }
}

CWeaponPartListCard* CArmoryPartsViewList::FindCard(EWeaponPartType type) const
{
    auto found = std::find_if(_partItems.begin(), _partItems.end(), [type](const auto& card) { return card->Type() == type; });
    return found == _partItems.end() ? nullptr : found->Get();
}

// Unlike SetFocusCard, does nothing when the part is already selected or has no card.
void CArmoryPartsViewList::SetFocusWeaponPart(EWeaponPartType type)
{
    auto* card = FindCard(type);
    if (!card || card == SelectedCard())
    {
        return;
    }
    SetFocusCard(*card);
}

void CArmoryPartsViewList::SetVisibleMarker(EWeaponPartType type, bool visible)
{
    if (auto* card = FindCard(type))
    {
        card->SetVisibleMarker(visible);
    }
}

// The old card is unselected here because _selectedCard is cleared below, which leaves
// OnCardClickAction nothing to unselect.
void CArmoryPartsViewList::SetFocusCard(CWeaponPartListCard& card)
{
    if (_selectedCard)
    {
        _selectedCard->Unselect();
    }
    card.Select();
    // Forgotten, so that the click below is taken even for the same part.
    _selectedCard = nullptr;
    OnCardClickAction(card);
}

void CArmoryPartsViewList::OnCardClickAction(CWeaponPartListCard& card)
{
    if (_selectedCard && _selectedCard->Type() == card.Type())
    {
        return;
    }
    if (_onCardClickAction)
    {
        // Called while _selectedCard is still the previous card; the signal at the end goes out
        // once the new one is in place.
        _onCardClickAction(card);
    }
    MarkersManager().SetSelected(card.ViewIndex());
    ScrollTo(card);
    if (_selectedCard)
    {
        _selectedCard->Unselect();
    }
    _selectedCard = card;
    card.Select();
    EventBus->Send(CArmoryWeaponPartSelectedSignal(card.Type()));
}

// Finds the offset that centres the card, counting a gap before the first card as well. With width
// 200, spacing 20 and viewport 500, index 3 gives 600 + 80 - 150 = 530. Index 0 gives -130, which
// is clamped to 0, so the row never scrolls past its start.
float CArmoryPartsViewList::ScrollTargetFor(const CWeaponPartListCard& card) const
{
    const float width = card.Width();
    const float index = static_cast<float>(card.ViewIndex());
    const float viewport = _rectTransform->Rect().Width();
    const float target = width * index + Spacing() * (index + 1) - (viewport / 2 - width / 2);
    // A row narrower than the viewport gives 0 and stays put; this also keeps the upper bound of
    // the clamp from falling below the lower.
    const float overflow = std::max(_cardsContainer->Rect().Width() - viewport, 0.0f);
    return std::clamp(target, 0.0f, overflow);
}

void CArmoryPartsViewList::ScrollTo(const CWeaponPartListCard& card)
{
    // Negative because the container moves left to bring later cards into view.
    const float target = -ScrollTargetFor(card);
    _scroll.Kill();
    auto& container = *_cardsContainer;
    _scroll = TweenFloat(*this, container.AnchoredPosition().x, target, ScrollDuration,
                         [&container](float x) { container.SetAnchoredPosition({x, container.AnchoredPosition().y}); })
                  .SetEase(EEase::InOutSine);
}

void CArmoryPartsViewList::UpgradeSelectedCard()
{
    if (!_selectedCard)
    {
        return;
    }
    _selectedCard->Upgrade();
    if (_upgradeParticle)
    {
        auto& particleRect = CRectTransform::Of(_upgradeParticle->Object());
        // The card's position is relative to the container, so the container's own scroll offset
        // is added: a card at 660 in a row scrolled to -530 puts the effect at 130.
        particleRect.SetAnchoredPosition(_selectedCard->RectTransform().AnchoredPosition() + _cardsContainer->AnchoredPosition());
        _upgradeParticle->Play();
    }
}

} // namespace Morvik
