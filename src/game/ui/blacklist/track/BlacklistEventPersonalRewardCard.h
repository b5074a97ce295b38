#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/events/LiveEvent.h"

#include <memory>
#include <optional>

namespace Platform
{
class CCanvasGroup;
class CObject;
} // namespace Platform

namespace OrvaneEngine
{
class CAudioClip;
class CTweener;
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IAudioManager;
class IEventBus;
struct CMenuCloseEndSignal;
struct CMenuCloseStartSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CBlacklistEventProgressBar;
class CEntityCurrencyReward;
class CUser;
struct CBlacklistEventContractUpdateSignal;

/// One reward of the blacklist track, standing over its slot on the bar: closed until the fill passes the slot, then
/// claimable through the claim-prize menu, then claimed, when its case shrinks away once that menu has closed. The
/// first card shows the tutorial hand while it waits to be claimed on the open blacklist menu.
class CBlacklistEventPersonalRewardCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, OrvaneEngine::IAudioManager& audioManager);
    void Initialize() override;

    void SetReward(const CLiveEventProgressReward& reward, std::shared_ptr<CLiveEvent> parentEvent, int index,
                   Platform::CRef<CBlacklistEventProgressBar> progressBar, float slotPosition);
    void Repaint();
    /// Reached by the bar's fill and not claimed yet.
    bool IsClaimable() const;
    /// Hands the reward to the claim-prize menu, once: nothing while a claim is under way, when the card is not
    /// claimable, or when the player has no reward drawn for it (the card then stays claimable).
    void OnClaimButtonClicked();

    int Index() const { return _index; }
    float SlotPosition() const { return _slotPosition; }
    bool IsClaimed() const;
    bool IsHandShown() const { return _isActiveHand; }
    bool IsPlayingClaimedAnimation() const { return _isPlayingClaimedAnimation; }
    OrvaneEngine::CUiButton& ClaimButton() const;
    Platform::CCanvasGroup& ClosedPanel() const;
    Platform::CCanvasGroup& ClaimablePanel() const;
    Platform::CCanvasGroup& ClaimedPanel() const;

private:
    std::shared_ptr<ServerData::IValueEntity> GeneratedReward() const;
    void RepaintRewardView();
    void RefreshClaimedVisuals();
    void PlayClaimedAnimation();
    void RefreshTutorialHand();
    void SetTweenerEnabled(OrvaneEngine::CTweener& tweener, bool enabled);
    void OnContractUpdate(const CBlacklistEventContractUpdateSignal& signal);
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);

    Platform::CRef<Platform::CCanvasGroup> _closedPanel;
    Platform::CRef<OrvaneEngine::CUiComponentText> _closedPriceText;
    Platform::CRef<Platform::CCanvasGroup> _claimablePanel;
    Platform::CRef<OrvaneEngine::CUiComponentText> _claimablePriceText;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;
    Platform::CRef<OrvaneEngine::CTweener> _claimableVFXTweener;
    Platform::CRef<OrvaneEngine::CTweener> _claimableCaseTweener;
    Platform::CRef<Platform::CCanvasGroup> _claimedPanel;
    Platform::CRef<OrvaneEngine::CUiComponentText> _claimedPriceText;
    /// Shrinks away when the reward is claimed.
    Platform::COptionalRef<Platform::CObject> _claimedAnimScaleTarget;
    /// Fades away when the reward is claimed.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _claimedAnimFadeImage;
    /// What the reward is: its currency and amount.
    Platform::COptionalRef<CEntityCurrencyReward> _rewardView;
    /// Chimes when the running fill reaches the card.
    std::shared_ptr<OrvaneEngine::CAudioClip> _reachedClip;
    Platform::vec2 _tutorialHandOffset{50, -10};
    Platform::EEase _claimedAnimScaleEase = Platform::EEase::InBack;
    Platform::EEase _claimedAnimFadeEase = Platform::EEase::InOutSine;
    float _claimedAnimDuration = 0.3f;
    float _claimedAnimStartDelay = 0.1f;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    std::optional<CLiveEventProgressReward> _reward;
    std::shared_ptr<CLiveEvent> _parentEvent;
    Platform::CRef<CBlacklistEventProgressBar> _progressBar;
    float _slotPosition = 0;
    int _index = -1;
    bool _isMenuOpen = false;
    bool _isActiveHand = false;
    bool _pendingClaimedAnimation = false;
    bool _isPlayingClaimedAnimation = false;
    bool _isClaimPrizeMenuOpen = false;
    bool _isClaimRequested = false;
    /// Reached at the last repaint, so that only the fill's passing chimes.
    bool _wasReached = false;
    Platform::CTween _scaleTween;
    Platform::CTween _fadeTween;

    AUTHORED_FIELDS(CBlacklistEventPersonalRewardCard, _closedPanel, _closedPriceText, _claimablePanel, _claimablePriceText, _claimButton,
                    _claimButtonTweener, _claimableVFXTweener, _claimableCaseTweener, _claimedPanel, _claimedPriceText,
                    _claimedAnimScaleTarget, _claimedAnimFadeImage, _rewardView, _reachedClip, _tutorialHandOffset, _claimedAnimScaleEase,
                    _claimedAnimFadeEase, _claimedAnimDuration, _claimedAnimStartDelay)
};

} // namespace Morvik
