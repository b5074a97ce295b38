#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>
#include <memory>

namespace Platform
{
class CCanvasGroup;
class CObject;
class CRectTransform;
class CUiParticleEmitter;
} // namespace Platform

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CEntityCurrencyReward;
class CLiveEvent;
class CResourceConfigs;
class CUser;
class CWeaponGotoArmoryButton;

/// One milestone of the live event's track: its reward, the event points it needs and the stretch of bar that leads
/// to it from the milestone before. Once the points reach it, it glows, sparkles and can be claimed, once.
class CLiveEventProgressRewardCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The first card's bar reaches this far to the left, under the start of the track.
    static constexpr int FirstBarLead = 800;

    void Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    void Setup(std::shared_ptr<CLiveEvent> parentEvent, std::shared_ptr<ServerData::IValueEntity> reward, int requiredPoints,
               int startAmountPoints, int index, std::function<void()> onClaimed);
    /// Paints the reward and the threshold, and the bar and claim state for the points the player owns.
    void Repaint();
    /// The same at the points the track shows, which hold back those still flying to its counter.
    void Repaint(int points);
    void UpdateReward();
    void UpdateRequiredPoints();
    void UpdateProgressBar(int points);
    void UpdateClaimStatus(int points, bool force);
    /// The bar, then the claim state if it changed.
    void UpdateProgress(int points);
    float CalculateProgress(int points) const;
    bool CanBeClaimed(int points) const;
    /// Books the reward when the points reach it and it is not claimed yet; anything else does nothing, so a second
    /// tap books nothing more. A milestone whose reward was never drawn stays claimable.
    void TryClaim();
    /// Fades the card as its right edge nears the viewport's.
    void UpdateVisibility(const Platform::CRectTransform& content, const Platform::CRectTransform& viewport);
    /// How far the card's right edge lies inside the viewport's right edge (negative beyond it).
    float GetDistanceFromRightSide(const Platform::CRectTransform& content, const Platform::CRectTransform& viewport) const;
    void SetSiblingIndex(int index);

    /// How full a stretch of the track is at these points. A milestone that needs no more than the one before has no
    /// stretch to fill: it is full once reached and empty before.
    static float SegmentProgress(int points, int startPoints, int requiredPoints);

    bool IsClaimed() const;
    float Width() const;
    int Index() const { return _index; }
    int RequiredPoints() const { return _requiredPoints; }
    bool IsReached() const { return _isReached; }
    bool IsStaticInstance() const { return _isStaticInstance; }
    const std::shared_ptr<ServerData::IValueEntity>& Reward() const { return _reward; }
    float ProgressBarWidth() const;
    float RewardAlpha() const;
    bool IsClaimMarkerShown() const;
    OrvaneEngine::CUiButton& ClaimButton() const;
    Platform::CRectTransform& RectTransform() const;

private:
    int OwnedPoints() const;
    std::shared_ptr<ServerData::IValueEntity> GrantedEntity() const;

    Platform::CRef<Platform::CRectTransform> _rectTransform;
    bool _isStaticInstance = false;
    bool _casShowProgress = true;
    Platform::CRef<CEntityCurrencyReward> _currencyReward;
    Platform::CRef<Platform::CCanvasGroup> _rewardCanvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rewardIconBg;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _weaponIconImage;
    Platform::CRef<Platform::CUiParticleEmitter> _claimParticle;
    Platform::CRef<OrvaneEngine::CTweener> _claimTweener;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<Platform::CObject> _claimMarker;
    /// The claim ribbon, shown only while the reward waits; it claims as the card does.
    Platform::COptionalRef<OrvaneEngine::CUiButton> _claimMarkerButton;
    Platform::SColor _availableRewardToClaimColor = Platform::SColor::White();
    Platform::SColor _normalRewardColor = Platform::SColor::White();
    /// A claimed reward greys out, so that the track shows what is taken.
    Platform::SColor _claimedRewardColor = Platform::SColor::White();
    Platform::CRef<OrvaneEngine::CUiComponentText> _requiredPointsText;
    Platform::CRef<Platform::CRectTransform> _progressBarTransform;
    float _normalProgressBarWidth = 180;
    float _fullProgressBarWidth = 190;
    Platform::COptionalRef<CWeaponGotoArmoryButton> _gotoArmoryButton;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    std::shared_ptr<CLiveEvent> _parentEvent;
    std::shared_ptr<ServerData::IValueEntity> _reward;
    int _requiredPoints = 0;
    int _startAmountPoints = 0;
    int _index = 0;
    int _progressBarOffset = 0;
    std::function<void()> _onClaimed;
    bool _lastSeenClaimedStatus = false;
    bool _isReached = false;

    AUTHORED_FIELDS(CLiveEventProgressRewardCard, _rectTransform, _isStaticInstance, _casShowProgress, _currencyReward, _rewardCanvasGroup,
                    _rewardIconBg, _weaponIconImage, _claimParticle, _claimTweener, _claimButton, _claimMarker, _claimMarkerButton,
                    _availableRewardToClaimColor, _normalRewardColor, _claimedRewardColor, _requiredPointsText, _progressBarTransform,
                    _normalProgressBarWidth, _fullProgressBarWidth, _gotoArmoryButton)
};

} // namespace Morvik
