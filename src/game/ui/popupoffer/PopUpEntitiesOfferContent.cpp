/*
 * Spreads an offer's rewards over the pop-up's cards and keeps two lists in step: the cards to lay
 * out and the places particles fly from. Setup rebuilds both from nothing for each offer: it hides
 * the cards, fills them in reward order, drops currencies that do not fit beside a weapon, and
 * then lets the layout manager place what is left. Initialize has to come before the first Setup,
 * since it hands the cards their colours.
 */
#include "game/ui/popupoffer/PopUpEntitiesOfferContent.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/player/IOffer.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpEntitiesOfferContent);

void CPopUpEntitiesOfferContent::Initialize()
{
    for (auto& card : _rewardCards)
    {
        card->SetVisualSettings(*_visualSettings);
    }
    HideCards();
}

// A null offer is accepted: the cards stay hidden, both lists end up empty and the layout stays
// None.
void CPopUpEntitiesOfferContent::Setup(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    _activeRewards.clear();
    _layout = EPopUpOfferLayoutType::None;
    HideCards();
    RepaintRewards();
    // Has to precede the layout, which would otherwise be chosen for cards that are about to be
    // dropped.
    LeaveOutRewardsBesideWeapon();
    if (!_activeRewards.empty())
    {
        _layout = _layoutsManager->Repaint(ActiveRewards());
    }
    if (auto* subtitle = _titleText.Get())
    {
        subtitle->SetAlpha(0);
    }
}

std::vector<IPopUpOfferLayoutItem*> CPopUpEntitiesOfferContent::ActiveRewards() const
{
    std::vector<IPopUpOfferLayoutItem*> items;
    for (const auto& active : _activeRewards)
    {
        // Item is a raw pointer into the card, so it is used only while the reference beside it
        // still finds the card.
        if (active.Card)
        {
            items.push_back(active.Item);
        }
    }
    return items;
}

void CPopUpEntitiesOfferContent::HideCards()
{
    _weaponCard->SetVisible(false);
    for (auto& card : _rewardCards)
    {
        card->SetVisible(false);
    }
}

void CPopUpEntitiesOfferContent::RepaintRewards()
{
    _rewardsWithVisual.clear();
    if (!_offer)
    {
        return;
    }
    // Counts filled cards, not rewards: it moves on only after a successful Setup, so a currency
    // that was turned down leaves its card to the next one.
    std::size_t nextCard = 0;
    bool weaponPlaced = false;
    for (const auto& reward : _offer->Rewards())
    {
        if (!reward)
        {
            continue;
        }
        if (std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
        {
            // More currencies than cards, or one the pop-up has no colours for, is left out rather than half shown:
            // the rest of the offer still shows, and no particles fly for what the player cannot see.
            if (nextCard >= _rewardCards.size())
            {
                LogError("The offer pop-up has no card left for {} of offer {}", EnumName(reward->Id()), _offer->Guid());
                continue;
            }
            CPopUpOfferRewardCard& card = *_rewardCards[nextCard];
            if (!card.Setup(reward))
            {
                continue;
            }
            ++nextCard;
            _activeRewards.push_back({CRef<CComponent>(card), &card});
            _rewardsWithVisual.push_back({reward, CRef<CObject>(card.Object())});
        }
        else if (std::dynamic_pointer_cast<const ServerData::CTagValueEntity>(reward))
        {
            if (weaponPlaced)
            {
                LogError(SecondWeaponError);
                // Ends the whole pass, not just this reward: for currency, weapon, weapon,
                // currency, the last currency is not shown either.
                return;
            }
            // Set before the card is filled, so a weapon whose Setup fails still uses up the one
            // weapon place.
            weaponPlaced = true;
            if (_weaponCard->Setup(reward))
            {
                // The weapon gets no entry in _rewardsWithVisual, so no particles start from its
                // card.
                _activeRewards.push_back({CRef<CComponent>(*_weaponCard), _weaponCard.Get()});
            }
        }
    }
}

void CPopUpEntitiesOfferContent::LeaveOutRewardsBesideWeapon()
{
    const bool weaponShown = std::ranges::any_of(_activeRewards, [this](const SActiveItem& active)
                                                 { return active.Item == static_cast<IPopUpOfferLayoutItem*>(_weaponCard.Get()); });
    if (!weaponShown)
    {
        return;
    }
    // Beside the weapon card the layouts have room for fewer currencies than there are cards: the ones past that are
    // left out as a currency past the last card is, so no card covers another and nothing flies from a hidden one.
    int currencies = 0;
    // The counter is captured by reference because the algorithm may copy the predicate. The
    // weapon's test comes first and short-circuits, so the weapon is never counted. If there were
    // room for two, weapon, A, B, C would keep the weapon, A and B, and drop C.
    std::erase_if(_activeRewards,
                  [this, &currencies](const SActiveItem& active)
                  {
                      if (active.Item == static_cast<IPopUpOfferLayoutItem*>(_weaponCard.Get()) ||
                          ++currencies <= CPopUpRewardsLayoutManager::MaxRewardsBesideWeapon)
                      {
                          return false;
                      }
                      LogError("The offer pop-up has no room beside the weapon for {} of offer {}", EnumName(active.Item->Entity()->Id()),
                               _offer->Guid());
                      CObject& card = active.Card->Object();
                      // Particle sources hold the card's object, not the card, so the entry to
                      // remove is found by the object's address.
                      std::erase_if(_rewardsWithVisual,
                                    [&card](const CRewardWithVisualSource& source) { return source.Source.Get() == &card; });
                      for (auto& rewardCard : _rewardCards)
                      {
                          if (&rewardCard->Object() == &card)
                          {
                              rewardCard->SetVisible(false);
                          }
                      }
                      return true;
                  });
}

} // namespace Morvik
