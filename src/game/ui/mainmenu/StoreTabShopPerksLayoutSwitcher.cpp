/*
 * Keeps the store tab's perk strip in step with two things: whether the shop perks are unlocked,
 * and which of them are running. The unlock state is re-read on signals through Refresh, which
 * switches the bar, the icon's scale and the badges' places together. The running perks are polled
 * in Tick, but only while unlocked: RefreshActivationOrder updates the start order, then
 * ApplySlots compares it with what each slot last showed and animates the slots that differ.
 * Inject must come before Initialize, which fills the slot pointers the rest relies on.
 */
#include "game/ui/mainmenu/StoreTabShopPerksLayoutSwitcher.h"

#include "platform/content/Template.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/perks/Perk.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EPerkId;

REGISTER_COMPONENT(CStoreTabShopPerksLayoutSwitcher);

const SColor CStoreTabShopPerksLayoutSwitcher::ScFillColor{66 / 255.0f, 217 / 255.0f, 59 / 255.0f, 1};
const SColor CStoreTabShopPerksLayoutSwitcher::HcFillColor{1, 184 / 255.0f, 36 / 255.0f, 1};

void CMarkerRelocation::Apply(bool unlocked) const
{
    if (auto* marker = _marker.Get())
    {
        marker->SetAnchoredPosition(unlocked ? _unlockedAnchoredPosition : _lockedAnchoredPosition);
    }
}

void CStoreTabShopPerksLayoutSwitcher::Inject(IUnlockConditionManager& unlockConditionManager, CUserShopPerks& shopPerks,
                                              OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditionManager = &unlockConditionManager;
    _shopPerks = &shopPerks;
    _eventBus = &eventBus;
}

void CStoreTabShopPerksLayoutSwitcher::Initialize()
{
    // The two references are kept as plain pointers, so slots can be indexed and the pointers can
    // serve as tween targets.
    _slotFills = {&*_firstSlotFill, &*_secondSlotFill};
    _appliedSlotPerkIds = {};
    // The locked positions are read from the badges themselves, so this must precede the first
    // Refresh: Apply may move the badges, and a later capture would take the moved place for the
    // locked one.
    _noticedMarkerOverridePosition.CaptureLockedPosition();
    _importantMarkerOverridePosition.CaptureLockedPosition();
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { Refresh(); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal&) { Refresh(); });
    Refresh();
}

void CStoreTabShopPerksLayoutSwitcher::Refresh()
{
    const bool unlocked = _unlockConditionManager->IsUnlocked(EUnlockConditionId::ShopPerkUnlock);
    // The applied state starts empty, which equals neither true nor false, so the first call goes
    // through whatever the unlock state is; later calls act on a change alone.
    if (_appliedIsUnlocked == unlocked)
    {
        return;
    }
    _appliedIsUnlocked = unlocked;
    _bar->Object().SetActive(unlocked);
    _storeTabButton->SetIconBaseScaleMultiplier(unlocked ? UnlockedIconScaleMultiplier : LockedIconScaleMultiplier);
    _noticedMarkerOverridePosition.Apply(unlocked);
    _importantMarkerOverridePosition.Apply(unlocked);
}

void CStoreTabShopPerksLayoutSwitcher::Tick()
{
    // Comparing with true also turns away the empty state, before any Refresh has run.
    if (_appliedIsUnlocked != true)
    {
        return;
    }
    RefreshActivationOrder();
    ApplySlots();
}

bool CStoreTabShopPerksLayoutSwitcher::IsPerkActive(EPerkId perkId) const
{
    const auto* perk = _shopPerks->GetPerkById(perkId);
    return perk && perk->IsActive();
}

void CStoreTabShopPerksLayoutSwitcher::RefreshActivationOrder()
{
    // Ended perks leave and the others keep their relative order, so a perk seen to stop and start
    // again goes to the back. With gold running first and cash second the list is gold, cash; when
    // gold ends, cash moves up to slot 0 and slot 1 empties.
    std::erase_if(_activationOrder, [this](EPerkId perkId) { return !IsPerkActive(perkId); });
    // Perks started in the same frame are listed cash first.
    for (EPerkId perkId : {EPerkId::ShopPerkCash, EPerkId::ShopPerkGold})
    {
        if (IsPerkActive(perkId) && std::find(_activationOrder.begin(), _activationOrder.end(), perkId) == _activationOrder.end())
        {
            _activationOrder.push_back(perkId);
        }
    }
}

void CStoreTabShopPerksLayoutSwitcher::ApplySlots()
{
    for (std::size_t slot = 0; slot < _slotFills.size(); ++slot)
    {
        std::optional<EPerkId> wanted;
        if (slot < _activationOrder.size())
        {
            wanted = _activationOrder[slot];
        }
        // Tick comes here again and again, so an animation starts just when the slot's perk
        // changes; restarting it on every call would keep it from finishing.
        if (wanted != _appliedSlotPerkIds[slot])
        {
            _appliedSlotPerkIds[slot] = wanted;
            ApplySlot(slot);
        }
    }
}

SColor CStoreTabShopPerksLayoutSwitcher::FillColor(EPerkId perkId)
{
    switch (perkId)
    {
    case EPerkId::ShopPerkCash:
        return ScFillColor;
    case EPerkId::ShopPerkGold:
        return HcFillColor;
    default:
        throw std::invalid_argument(Format("Unknown shop perk id: {0}", EnumName(perkId)));
    }
}

void CStoreTabShopPerksLayoutSwitcher::ApplySlot(std::size_t slot)
{
    auto* fill = _slotFills[slot];
    // Both tweens below have the fill as their target, so this one call stops an earlier fill and
    // an earlier colour blend before new ones write to the same image.
    CTweenRunner::Current().KillTweensOf(fill);
    const auto& perk = _appliedSlotPerkIds[slot];
    // Starting from the present amount lets an interrupted animation turn round without a jump. A
    // slot at 0.4 whose perk ends drains from 0.4 to 0; a full slot that changes perk stays at 1
    // and merely blends its colour.
    const float from = fill->FillAmount();
    const float to = perk ? 1.0f : 0.0f;
    TweenFloat(*this, from, to, _fillAnimationDuration, [fill](float amount) { fill->SetFill(amount); })
        .SetEase(EEase::OutCubic)
        .SetTarget(fill)
        .SetUnscaled();
    // An emptied slot keeps its last colour while it drains.
    if (!perk)
    {
        return;
    }
    const SColor start = fill->Color();
    const SColor target = FillColor(*perk);
    TweenFloat(*this, 0, 1, _fillAnimationDuration,
               [fill, start, target](float t)
               {
                   // The colour's alpha stays as it is.
                   SColor color(start.r + (target.r - start.r) * t, start.g + (target.g - start.g) * t, start.b + (target.b - start.b) * t,
                                start.a);
                   fill->SetColor(color, false);
               })
        .SetEase(EEase::OutCubic)
        .SetTarget(fill)
        .SetUnscaled();
}

void CStoreTabShopPerksLayoutSwitcher::OnDestroy()
{
    // The tween callbacks hold plain pointers to the fills, so they are stopped here. The pointers
    // are null if Initialize never ran.
    for (auto* fill : _slotFills)
    {
        if (fill)
        {
            CTweenRunner::Current().KillTweensOf(fill);
        }
    }
}

} // namespace Morvik
