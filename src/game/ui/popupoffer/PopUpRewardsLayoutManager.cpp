/*
 * Places the cards of an offer pop-up into authored slots. Repaint keeps the cards in
 * _processItems for the length of one call, a layout is chosen from their number and kind, and
 * ProcessLayout finds its slots and moves the cards there. The chooser and ProcessLayout's caller
 * both work on that shared list, so it must be filled before either runs. None as the result means
 * that no card was moved.
 */
#include "game/ui/popupoffer/PopUpRewardsLayoutManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/ui/popupoffer/PopUpOfferLayoutItem.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpRewardsLayoutManager);

namespace PopUpLayoutDetail
{

// The kind is read from the card's entity, not from the card's class. A null card or a card
// without an entity counts as neither weapon nor consumable.
bool IsWeapon(const IPopUpOfferLayoutItem* item)
{
    return item && dynamic_cast<const ServerData::CTagValueEntity*>(item->Entity().get()) != nullptr;
}

bool IsConsumable(const IPopUpOfferLayoutItem* item)
{
    return item && dynamic_cast<const ServerData::CConsumableValueEntity*>(item->Entity().get()) != nullptr;
}

bool AnyWeapon(const std::vector<IPopUpOfferLayoutItem*>& items)
{
    return std::ranges::any_of(items, IsWeapon);
}

} // namespace PopUpLayoutDetail

bool HasWeapon(EPopUpOfferLayoutType layout)
{
    return layout == EPopUpOfferLayoutType::OnlyWeapon || layout == EPopUpOfferLayoutType::OneRewardAndWeapon ||
           layout == EPopUpOfferLayoutType::TwoRewardsAndWeapon;
}

EPopUpOfferLayoutType CPopUpRewardsLayoutManager::ChooseLayout(const std::vector<IPopUpOfferLayoutItem*>& items)
{
    using enum EPopUpOfferLayoutType;
    switch (items.size())
    {
    // A lone card is tested for being a consumable, not a weapon, so anything else takes the
    // OnlyWeapon layout. Two and three cards are tested the other way round: without a weapon
    // among them they count as plain rewards.
    case 1:
        return PopUpLayoutDetail::IsConsumable(items.front()) ? OneReward : OnlyWeapon;
    case 2:
        return PopUpLayoutDetail::AnyWeapon(items) ? OneRewardAndWeapon : TwoRewards;
    case 3:
        return PopUpLayoutDetail::AnyWeapon(items) ? TwoRewardsAndWeapon : ThreeRewards;
    case 4:
        // Four cards share one layout whatever their kinds; a weapon among them still gets the
        // first slot in ProcessLayout.
        return FourRewards;
    default:
        return None;
    }
}

// Fills entries 1 to MaxItems, so a card count serves directly as the index and entry 0 stays
// empty. Each action reads _processItems when it is called, not when it is made here.
void CPopUpRewardsLayoutManager::Construct()
{
    for (int count = 1; count <= MaxItems; ++count)
    {
        _processActions[static_cast<std::size_t>(count)] = [this]
        {
            const EPopUpOfferLayoutType layout = ChooseLayout(_processItems);
            return ProcessLayout(layout) ? layout : EPopUpOfferLayoutType::None;
        };
    }
}

EPopUpOfferLayoutType CPopUpRewardsLayoutManager::Repaint(const std::vector<IPopUpOfferLayoutItem*>& items)
{
    _processItems = items;
    EPopUpOfferLayoutType layout = EPopUpOfferLayoutType::None;
    const std::size_t count = _processItems.size();
    // This test also guards the array access below, whose last valid index is MaxItems.
    if (count == 0 || count > MaxItems)
    {
        LogError("An offer pop-up cannot lay out {} cards", count);
    }
    else if (const auto& action = _processActions[count])
    {
        layout = action();
    }
    else
    {
        // Not constructed (a card laid out before the framework ran): choose on the spot.
        layout = ChooseLayout(_processItems);
        layout = ProcessLayout(layout) ? layout : EPopUpOfferLayoutType::None;
    }
    // The pointers are not owned, so they are dropped once the cards are placed.
    _processItems.clear();
    return layout;
}

const SPopUpOfferLayoutData* CPopUpRewardsLayoutManager::FindLayout(EPopUpOfferLayoutType layout) const
{
    const auto found = std::ranges::find(_layoutsData, layout, &SPopUpOfferLayoutData::Layout);
    return found == _layoutsData.end() ? nullptr : &*found;
}

// Both checks come before the first SetHolder, so a failure leaves all cards where they were.
// Spare slots are allowed and stay unused.
bool CPopUpRewardsLayoutManager::ProcessLayout(EPopUpOfferLayoutType layout)
{
    const SPopUpOfferLayoutData* data = FindLayout(layout);
    if (!data)
    {
        LogError("The offer pop-up has no layout {}", EnumName(layout));
        return false;
    }
    // A copy, because the weapon's slot is erased from it below while the authored layout must
    // stay whole for the next offer.
    std::vector<CRef<CRectTransform>> holders = data->Holders;
    if (holders.size() < _processItems.size())
    {
        LogError("The offer pop-up's layout {} has {} slots for {} cards", EnumName(layout), holders.size(), _processItems.size());
        return false;
    }
    // Only the first weapon found gets the front slot. With cards A, weapon, B and slots 0, 1, 2,
    // the weapon takes slot 0, which is then erased, and A and B take slots 1 and 2.
    const auto weapon = std::ranges::find_if(_processItems, PopUpLayoutDetail::IsWeapon);
    if (weapon != _processItems.end())
    {
        (*weapon)->SetHolder(*holders.front());
        holders.erase(holders.begin());
    }
    auto next = holders.begin();
    for (IPopUpOfferLayoutItem* item : _processItems)
    {
        // The end test comes first because without a weapon the iterator must not be dereferenced.
        if (weapon != _processItems.end() && item == *weapon)
        {
            continue;
        }
        item->SetHolder(**next);
        ++next;
    }
    return true;
}

} // namespace Morvik
