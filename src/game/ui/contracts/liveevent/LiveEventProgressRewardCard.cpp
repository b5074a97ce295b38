/*
 * Draws one milestone on the live event's track and pays out its reward. Setup stores the
 * milestone's data and must be followed by Repaint, which draws the reward, the points, the bar
 * and the claim state; UpdateProgress later refreshes just the bar and the claim state. A press on
 * either claim button goes to TryClaim, which checks the player's current points, books the claim
 * on the user's live events, announces it on the event bus and then calls the callback. The
 * claimed state is not stored here but asked of the user's live events by event instance and
 * milestone index.
 */
#include "game/ui/contracts/liveevent/LiveEventProgressRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/buttons/WeaponGotoArmoryButton.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CLiveEventProgressRewardCard);

namespace LiveEventProgressRewardCardDetail
{
/// A card is fully shown this far inside the viewport's right edge and fades out over the last stretch.
constexpr float FadeStart = 90;
// Opacity climbs from 0 at a distance of 90 to 1 at 210.
constexpr float FadeLength = 120;
/// The pinned card hides once it would stand this far beyond the edge.
constexpr float StaticHideDistance = -42;
} // namespace LiveEventProgressRewardCardDetail

void CLiveEventProgressRewardCard::Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                          OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _eventBus = &eventBus;
    _user = &user;
}

void CLiveEventProgressRewardCard::Initialize()
{
    _claimButton->SetAction([this] { TryClaim(); });
    // The marker's button is optional; where present it claims exactly as the main button does.
    if (_claimMarkerButton)
    {
        _claimMarkerButton->SetAction([this] { TryClaim(); });
    }
}

void CLiveEventProgressRewardCard::Setup(std::shared_ptr<CLiveEvent> parentEvent, std::shared_ptr<ServerData::IValueEntity> reward,
                                         int requiredPoints, int startAmountPoints, int index, std::function<void()> onClaimed)
{
    // Holds whether the card was last drawn as claimable, not whether it was claimed. Resetting it
    // keeps a reused card from comparing against its previous milestone.
    _lastSeenClaimedStatus = false;
    _parentEvent = std::move(parentEvent);
    _reward = std::move(reward);
    _requiredPoints = requiredPoints;
    _startAmountPoints = startAmountPoints;
    _index = index;
    _onClaimed = std::move(onClaimed);
    // The first milestone's bar starts further left by the lead, and UpdateProgressBar adds the
    // same amount to its width. Other cards get offset 0 and x 0, which also undoes the shift on a
    // reused card.
    _progressBarOffset = index == 0 ? FirstBarLead : 0;
    const vec2 at = _progressBarTransform->AnchoredPosition();
    _progressBarTransform->SetAnchoredPosition({index == 0 ? -static_cast<float>(FirstBarLead) : 0.0f, at.y});
    _rewardCanvasGroup->SetAlpha(1);
}

void CLiveEventProgressRewardCard::Repaint()
{
    Repaint(OwnedPoints());
}

void CLiveEventProgressRewardCard::Repaint(int points)
{
    UpdateReward();
    UpdateRequiredPoints();
    UpdateProgressBar(points);
    // Forced, because after Setup an unclaimable card equals the remembered false and would
    // otherwise keep its old marker, particles and colours.
    UpdateClaimStatus(points, true);
}

// Hides both reward views first, so a missing, unknown or unmatched reward leaves neither the
// previous icon nor the previous currency behind.
void CLiveEventProgressRewardCard::UpdateReward()
{
    if (_weaponIconImage)
    {
        _weaponIconImage->Object().SetActive(false);
    }
    _currencyReward->SetVisible(false);
    if (!_reward)
    {
        return;
    }
    if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_reward))
    {
        _currencyReward->Setup(std::move(consumable), true, true, false);
        return;
    }
    if (!std::dynamic_pointer_cast<const ServerData::CTagValueEntity>(_reward))
    {
        return;
    }
    // A tag reward is drawn as a weapon, found by the reward's own id.
    const auto* weapon = _weaponsConfig->TryGetWeaponConfig(_reward->Id());
    if (!weapon)
    {
        LogWarning("The live event's milestone {} names no rifle ({})", _index, EnumName(_reward->Id()));
        return;
    }
    if (_gotoArmoryButton)
    {
        _gotoArmoryButton->SetWeaponId(weapon->Id());
    }
    if (_weaponIconImage)
    {
        const auto* resource = _resourceConfigs->GetWeaponConfig(weapon->Id());
        _weaponIconImage->Object().SetActive(true);
        _weaponIconImage->SetSprite(resource ? LoadSpriteOrDefault(resource->Icon) : nullptr);
    }
}

void CLiveEventProgressRewardCard::UpdateRequiredPoints()
{
    _requiredPointsText->SetValue(std::to_string(_requiredPoints));
}

// The share of the stretch between two milestones: from 100 to 300, 150 points give 0.25, 50
// points give 0 and 450 points give 1. A stretch without length would divide by zero, so it is
// either empty or full.
float CLiveEventProgressRewardCard::SegmentProgress(int points, int startPoints, int requiredPoints)
{
    const int span = requiredPoints - startPoints;
    if (span <= 0)
    {
        return points >= requiredPoints ? 1.0f : 0.0f;
    }
    const int made = std::max(0, points - startPoints);
    return std::clamp(static_cast<float>(made) / static_cast<float>(span), 0.0f, 1.0f);
}

float CLiveEventProgressRewardCard::CalculateProgress(int points) const
{
    return SegmentProgress(points, _startAmountPoints, _requiredPoints);
}

void CLiveEventProgressRewardCard::UpdateProgressBar(int points)
{
    const float progress = CalculateProgress(points);
    // A finished segment uses its own full width instead of the scaled normal one. The first
    // card's lead is added only to a bar that has some width, so zero progress stays at zero and
    // the bar is hidden below.
    float width = progress * (progress >= 1 ? _fullProgressBarWidth : _normalProgressBarWidth);
    if (width > 0)
    {
        width += static_cast<float>(_progressBarOffset);
    }
    const vec2 size = _progressBarTransform->SizeDelta();
    _progressBarTransform->SetSizeDelta({width, size.y});
    // An empty bar draws nothing: a sliced fill narrower than its ends would show a sliver.
    _progressBarTransform->Object().SetActive(width > 0);
}

void CLiveEventProgressRewardCard::UpdateClaimStatus(int points, bool force)
{
    if (!_casShowProgress)
    {
        return;
    }
    const bool claimable = !IsClaimed() && points >= _requiredPoints;
    // Unless forced, the visuals are touched only when claimability flips, so repeated point
    // updates do not restart the particles and the tween.
    if (!force && claimable == _lastSeenClaimedStatus)
    {
        return;
    }
    _lastSeenClaimedStatus = claimable;
    _claimMarker->SetActive(claimable);
    _claimParticle->Object().SetActive(claimable);
    // Three cases: ready to claim, already claimed, and not yet reached.
    _rewardIconBg->SetColor(claimable ? _availableRewardToClaimColor : IsClaimed() ? _claimedRewardColor : _normalRewardColor, false);
    _isReached = points >= _requiredPoints;
    if (claimable)
    {
        _claimParticle->Play();
        _claimTweener->Enable();
    }
    else
    {
        _claimParticle->Stop();
        _claimTweener->Disable();
    }
}

void CLiveEventProgressRewardCard::UpdateProgress(int points)
{
    UpdateProgressBar(points);
    UpdateClaimStatus(points, false);
}

// Uses the same conditions as UpdateClaimStatus, so a card that does not show progress cannot be
// claimed either.
bool CLiveEventProgressRewardCard::CanBeClaimed(int points) const
{
    return _casShowProgress && !IsClaimed() && points >= _requiredPoints;
}

std::shared_ptr<ServerData::IValueEntity> CLiveEventProgressRewardCard::GrantedEntity() const
{
    // A null reward fails the cast and is returned as null, which TryClaim handles. If the
    // currency view holds no entity, the configured reward is paid instead.
    if (std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(_reward))
    {
        // The amount the card shows, grown with the player's chapter.
        const auto& shown = _currencyReward->Entity();
        return shown ? std::const_pointer_cast<ServerData::CConsumableValueEntity>(shown) : _reward;
    }
    return _reward;
}

void CLiveEventProgressRewardCard::TryClaim()
{
    // The event is checked separately because IsClaimed answers false without one, so CanBeClaimed
    // alone could still pass.
    if (!_parentEvent || !CanBeClaimed(OwnedPoints()))
    {
        return;
    }
    auto entity = GrantedEntity();
    if (!entity)
    {
        // Nothing was drawn for this milestone: booking the flag would pay nothing and lose the claim for good.
        LogWarning("The live event's milestone {} has no reward to pay; it stays claimable", _index);
        return;
    }
    // A copy, so the id stays valid for the second signal even if a listener calls Setup and
    // replaces the event.
    const std::string instanceId = _parentEvent->InstanceId();
    // Booked before the signals go out, so a listener that leads back into TryClaim finds the
    // milestone already claimed.
    _user->LiveEvents().SetProgressRewardClaimState(instanceId, _index, true);
    CRewardWithVisualSource particle;
    particle.Entity = entity;
    particle.Source = CRef<CObject>(_currencyReward->Object());
    _eventBus->Send(CEntitiesGainedSignal(EEntityModificationSource::LiveEventProgressReward, "", particle, entity));
    // The signal counts milestones from one while the claim flag uses the zero-based index: index
    // 0 is booked as 0 and announced as 1.
    _eventBus->Send(CLiveEventProgressRewardClaimedSignal(instanceId, entity, _index + 1));
    UpdateClaimStatus(OwnedPoints(), true);
    if (_onClaimed)
    {
        _onClaimed();
    }
}

// Positive while the card's right edge is inside the viewport, negative once it is beyond. With a
// viewport 1000 wide, content at -200 and a card at 950 that is 200 wide with pivot 0.5, the right
// edge is 1050 and the distance 1000 - 850 = 150.
float CLiveEventProgressRewardCard::GetDistanceFromRightSide(const CRectTransform& content, const CRectTransform& viewport) const
{
    const float cardX = _rectTransform->AnchoredPosition().x;
    const float right = cardX + Width() * (1 - _rectTransform->Pivot().x);
    return viewport.Rect().Width() - (content.AnchoredPosition().x + right);
}

void CLiveEventProgressRewardCard::UpdateVisibility(const CRectTransform& content, const CRectTransform& viewport)
{
    using namespace LiveEventProgressRewardCardDetail;
    const float distance = GetDistanceFromRightSide(content, viewport);
    // The pinned card switches at once instead of fading, and is already hidden at exactly -42.
    if (_isStaticInstance)
    {
        _rewardCanvasGroup->SetAlpha(distance > StaticHideDistance ? 1.0f : 0.0f);
        return;
    }
    // A distance of 150 gives (150 - 90) / 120 = 0.5; the clamp holds cards further in at 1 and
    // those nearer the edge or past it at 0.
    _rewardCanvasGroup->SetAlpha(std::clamp((distance - FadeStart) / FadeLength, 0.0f, 1.0f));
}

void CLiveEventProgressRewardCard::SetSiblingIndex(int index)
{
    // Clamped before the cast, since a negative index would become a huge unsigned value.
    Object().SetSiblingIndex(static_cast<std::size_t>(std::max(0, index)));
}

bool CLiveEventProgressRewardCard::IsClaimed() const
{
    return _parentEvent && _user->LiveEvents().IsProgressRewardClaimed(_parentEvent->InstanceId(), _index);
}

float CLiveEventProgressRewardCard::Width() const
{
    return _rectTransform->Rect().Width();
}

float CLiveEventProgressRewardCard::ProgressBarWidth() const
{
    return _progressBarTransform->SizeDelta().x;
}

float CLiveEventProgressRewardCard::RewardAlpha() const
{
    return _rewardCanvasGroup->Alpha();
}

bool CLiveEventProgressRewardCard::IsClaimMarkerShown() const
{
    return _claimMarker->ActiveSelf();
}

OrvaneEngine::CUiButton& CLiveEventProgressRewardCard::ClaimButton() const
{
    return *_claimButton;
}

CRectTransform& CLiveEventProgressRewardCard::RectTransform() const
{
    return *_rectTransform;
}

// Read afresh on each call, so TryClaim tests the current balance and not the points last drawn.
int CLiveEventProgressRewardCard::OwnedPoints() const
{
    return _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count();
}

} // namespace Morvik
