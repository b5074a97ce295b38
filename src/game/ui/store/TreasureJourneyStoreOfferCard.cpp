/*
 * Paints one step of the treasure chain and connects its buy button to the strip that owns it. The
 * strip calls Setup, then SetPositionIndex, then RepaintVisual, and each relies on what the one
 * before has stored. The button first asks the strip for permission, and reports back to it on
 * failure or success. Cards are pooled, so every call must overwrite whatever the previous step
 * left behind.
 */
#include "game/ui/store/TreasureJourneyStoreOfferCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/store/TreasureJourneyStoreContent.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CTreasureJourneyStoreOfferCard);

void CTreasureJourneyStoreOfferCard::Inject(CSoftCurrencyInflationHandler& softCurrencyInflationHandler)
{
    _softCurrencyInflationHandler = &softCurrencyInflationHandler;
}

void CTreasureJourneyStoreOfferCard::Setup(CTreasureJourneyStoreContent& parentContent, std::shared_ptr<CTreasureJourneyOffer> step)
{
    // The parent and the step are stored first because the two setup methods below read them.
    _parentContent = CRef<CTreasureJourneyStoreContent>(&parentContent);
    _data = std::move(step);
    SetupReward();
    SetupBuyButton();
    _analyticsSender->Setup(_data->Offer());
}

void CTreasureJourneyStoreOfferCard::SetupReward()
{
    const auto& reward = _data->Reward();
    if (!reward)
    {
        // A step the catalogue gave no reward shows its number and button alone.
        _rewardVisual->Object().SetActive(false);
        _rewardAmountText->SetValue("");
        return;
    }
    // The inflation handler may change the reward, so the picture and the amount are both taken
    // from its result and not from the catalogue's entity.
    const auto modified = _softCurrencyInflationHandler->GetModifiedReward(reward);
    _rewardVisual->Object().SetActive(true);
    _rewardVisual->Set(modified->Id(), false);
    const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(modified.get());
    // Only a consumable has a count to show; any other reward gets an empty text, which also
    // clears the amount of a card used before.
    _rewardAmountText->SetValue(consumable ? CValueFormatter::GetValueShort(consumable->Count()) : std::string());
}

void CTreasureJourneyStoreOfferCard::SetupBuyButton()
{
    std::vector<CRewardWithVisualSource> particles;
    if (const auto& reward = _data->Reward())
    {
        // Uses the same modified reward as the picture, with the icon as the place the particles
        // start from. A step without a reward passes an empty list.
        particles.push_back(CRewardWithVisualSource{_softCurrencyInflationHandler->GetModifiedReward(reward),
                                                    CRef<CObject>(_rewardVisual->Icon().Object())});
    }
    _buyButton->SetOffer(_data->Offer(), std::move(particles), ServerData::EEntityModificationSource::TreasureJourney,
                         EGotoDataSource::Shop);
    // The callbacks hold references to the strip and the card, not the bare this pointer, so they
    // can test whether each still exists when the button calls them much later.
    CRef<CTreasureJourneyStoreContent> parent = _parentContent;
    _buyButton->SetCondition(CUiBuyButton::CCondition([parent](CCancellationToken token) -> CTask<bool>
                                                      { return parent->RequestTreasureJourneyPurchaseAsync(std::move(token)); }),
                             [parent]
                             {
                                 if (parent)
                                 {
                                     parent->ShowTooltipOnFailedPurchase();
                                 }
                             });
    CRef<CTreasureJourneyStoreOfferCard> self(this);
    // Both ends are tested, since the purchase finishes some time after the tap and the store may
    // be gone by then.
    _buyButton->SetSuccessAction(
        [parent, self]
        {
            if (parent && self)
            {
                parent->PlayClaimRewardAnimation(*self);
            }
        });
}

void CTreasureJourneyStoreOfferCard::SetPositionIndex(int index)
{
    _positionIndex = index;
    // The arrow points from the step before, so the first card has none.
    _arrowSwapper->Object().SetActive(index > 0);
    _counterText->SetValue(std::to_string(index + 1));
    // The order among the siblings is set outright, because a pooled card may come back in any
    // place.
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
    // Named by its place, so that a script finds the step and its button as a player counts them.
    Object().SetName(Format("TreasureStep{0}", index + 1));
    _buyButton->Object().SetName(Format("TreasureBuy{0}", index + 1));
    // The sheet name is optional on the card; where there is one, it gets the strip's text for
    // this place, counted from 0.
    if (auto* name = _sheetName.Get(); name && _parentContent)
    {
        name->SetValue(_parentContent->StepName(index));
    }
}

bool CTreasureJourneyStoreOfferCard::ShowsNoticeMarker(int markerVariant, int positionIndex, bool isActive)
{
    // As unsigned, a negative variant becomes a very large number, so -1 is treated like 3 and not
    // like 0.
    const auto variant = static_cast<unsigned>(markerVariant);
    // Variants 0 and 1 mark nothing, 2 marks the first card alone and 3 or more marks whichever
    // card is active. With variant 2 an active card at index 1 stays unmarked, while with variant
    // 3 it is marked.
    return isActive && variant >= 2 && (variant != 2 || positionIndex == 0);
}

void CTreasureJourneyStoreOfferCard::RepaintNoticeMarker()
{
    // Needs the parent, the position and the step, so it may run only after Setup and
    // SetPositionIndex.
    _noticeMarkerTweener->Object().SetActive(
        ShowsNoticeMarker(_parentContent->Journey().MarkerVariant(), _positionIndex, _data->IsActive()));
}

void CTreasureJourneyStoreOfferCard::RepaintVisual()
{
    // Read once, so that everything below paints the same state. With the second of three steps
    // open, the first card shows as claimed, the second has the button and glow, and the third
    // asks for the previous step.
    const bool active = _data->IsActive();
    const bool purchased = _data->IsPurchased();
    RepaintNoticeMarker();
    _claimPreviousHolder->SetActive(!active && !purchased);
    _importantMarkerTweener->Object().SetActive(_positionIndex == 0 && active);
    _buyButton->Object().SetActive(active);
    _claimedHolder->SetActive(purchased);
    _arrowSwapper->SetSprite(active ? 1 : 0);
    _glowEffect->SetActive(active);
    for (const auto& image : _graphics)
    {
        // Written in both cases, because a pooled card may still carry the grey material from a
        // purchased step.
        image->SetMaterialName(purchased ? _grayScaleMaterial : std::string());
    }
    // Active is tested before purchased, so a step that reports both gets the active colour.
    const int color = active ? Active : (purchased ? Purchased : Locked);
    _cardColorSwapper->SetColor(color);
    _tierColorSwapper->SetColor(color);
    for (auto* tweener : {&*_importantMarkerTweener, &*_noticeMarkerTweener})
    {
        // The tweeners run only on the active card; whether their markers are visible was settled
        // above, separately for each.
        active ? tweener->Enable() : tweener->Disable();
    }
}

} // namespace Morvik
