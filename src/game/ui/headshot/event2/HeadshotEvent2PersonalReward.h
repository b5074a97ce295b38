#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IPooledViewObject.h"

#include <memory>
#include <vector>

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
struct CMenuCloseEndSignal;
struct CMenuCloseStartSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class CEntityCurrencyReward;
class CHeadshotEvent2PersonalRewardData;
class CHeadshotManiaEventHandler;
class CPersonalRewardsProgressbar;
class CSoftCurrencyInflationHandler;
struct CFakeEventEndSignal;
struct CHeadshotEventPersonalRewardClaimedSignal;
struct CProgressbarValueChangedSignal;

/// One milestone card of the headshot event's strip: its reward, the headshots it needs and a bar of the way there.
/// A reached milestone glows and can be claimed, but only the first unclaimed one pays; a later one asks for that
/// one first.
class CHeadshotEvent2PersonalReward final : public Platform::CComponent,
                                            public OrvaneEngine::IPooledViewObject,
                                            public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const CSoftCurrencyInflationHandler& inflationHandler, CPersonalRewardsProgressbar& progressbar,
                CHeadshotManiaEventHandler& eventHandler, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void ForceInstantRecycle() override {}
    void CancelRecycle() override {}
    void SetPosition(Platform::vec3 position) override;
    void SetParent(Platform::CObject& parent) override;
    void SetSiblingIndex(int index);
    void SetActive(bool active);

    /// Pays the milestone when it is the first unclaimed one and reached; a later reached one is refused with a
    /// tooltip. Anything else does nothing, so a second tap on a paid card pays nothing.
    void TryClaim();
    /// Reached at the count the strip is showing (the count-up's while it runs).
    bool CanBeClaimed() const;
    /// Fills the bar for a headshot count; -1 stands for the card's own.
    void UpdateProgressBar(int count);
    void UpdateClaimStatus();
    /// Draws the eye to the card: it swells and settles twice.
    void DoublePulse();

    int Tier() const;
    const std::shared_ptr<CHeadshotEvent2PersonalRewardData>& Data() const { return _data; }
    float ProgressBarWidth() const { return _progressBarWidth; }
    bool IsHandActive() const { return _isActiveHand; }
    OrvaneEngine::CUiButton& ClaimButton() const;

    /// How full a milestone's bar is for the headshots made towards it. A milestone that needs no more than the one
    /// before it has no range to fill: it is full once the count reaches its requirement and empty before.
    static float Progress(int kills, int span, int count, int maxCountKills);

private:
    void OnProgressbarValueChanged(const CProgressbarValueChangedSignal& signal);
    void OnRewardClaimed(const CHeadshotEventPersonalRewardClaimedSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    void OnEventEnd(const CFakeEventEndSignal& signal);
    void TryShowTutorialHand(bool canClaim);
    void HideTutorialHand();
    void SendTutorialHand();
    void ClaimCurrentTier();

    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<Platform::CRectTransform> _cardHolder;
    std::vector<Platform::CRef<Platform::CCanvasGroup>> _viewCards;
    Platform::CRef<CEntityCurrencyReward> _currencyReward;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rewardIconBg;
    Platform::CRef<Platform::CRectTransform> _rewardHolder;
    Platform::CRef<Platform::CUiParticleEmitter> _claimParticle;
    Platform::CRef<OrvaneEngine::CTweener> _claimTweener;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CUiButton> _claimCardButton;
    Platform::CRef<Platform::CObject> _claimMarker;
    Platform::SColor _availableRewardToClaimColor = Platform::SColor::White();
    Platform::SColor _lastNormalRewardColor = Platform::SColor::White();
    Platform::SColor _normalRewardColor = Platform::SColor::White();
    Platform::CRef<OrvaneEngine::CUiComponentText> _maxCountKillsText;
    Platform::CRef<Platform::CRectTransform> _progressBarTransform;
    float _normalProgressBarWidth = 200;
    float _fullProgressBarWidth = 260;
    Platform::CRef<Platform::CUiParticleEmitter> _uiParticle;

    Platform::CServiceRef<const CSoftCurrencyInflationHandler> _inflationHandler;
    Platform::CServiceRef<CPersonalRewardsProgressbar> _progressbar;
    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    std::shared_ptr<CHeadshotEvent2PersonalRewardData> _data;
    Platform::CTween _pulseTween;
    float _progressBarWidth = 0;
    /// The tutorial hand points at this card's claim button now.
    bool _isActiveHand = false;
    /// The hand came to this card once already.
    bool _wasHandShown = false;
    /// Claimable at the count last shown.
    bool _canClaimPrev = false;

    AUTHORED_FIELDS(CHeadshotEvent2PersonalReward, _rectTransform, _cardHolder, _viewCards, _currencyReward, _rewardIconBg, _rewardHolder,
                    _claimParticle, _claimTweener, _claimButton, _claimCardButton, _claimMarker, _availableRewardToClaimColor,
                    _lastNormalRewardColor, _normalRewardColor, _maxCountKillsText, _progressBarTransform, _normalProgressBarWidth,
                    _fullProgressBarWidth, _uiParticle)
};

} // namespace Morvik
