#pragma once

#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/player/globals/MissionResultDynamicMultiplier.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class IRemoteConfig;

/// The footer that offers a single continue, or, where the mission allows the ad offer, a watch-ad button that
/// multiplies the rewards beside a continue (or miss-out) button and the multiplied amounts.
class CMissionSuccessResultFooterContentVariant0 final : public CMissionSuccessResultFooterContentBaseVariant
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus,
                CMissionResultDynamicMultiplier* dynamicMultiplier);

    bool HasCustomMultiplier() const override { return false; }
    void Setup(CMissionSuccessResultFooterContent& footer) override;
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    void ShowImmediately() override;
    void HideWithAnimation(float delay) override;
    void Hide() override;
    /// The offer grows with declined ads only on this layout and under a screen that supports it.
    bool IsDynamicMultiplierEnabled() const;
    /// Counts the offer up to its raised value when the last skips raised it.
    void PlayPendingTierTransition();
    const SDynamicMultiplierState& MultiplierState() const { return _multiplierState; }

    void RefreshContent();
    void RepaintTexts();
    void RepaintVideoRewardCurrencies();
    void OnVideoContinueClicked();
    void OnVideoRewardSuccess();
    float Multiplier() const { return _multiplier; }

private:
    void SetContentActive(Platform::CCanvasGroup& content, bool active);
    void CaptureMultiplierState();
    /// The ad content's continue (or miss-out) button, as the shared continue-button looks see it.
    SFooterContinueButton& VideoContinue();
    void PaintPercentages(float multiplier);
    Platform::CTask<> WatchAd();

    Platform::CRef<Platform::CCanvasGroup> _normalContent;
    Platform::CRef<OrvaneEngine::CUiButton> _normalContinueButton;
    Platform::CRef<Platform::CCanvasGroup> _videoContent;
    Platform::CRef<OrvaneEngine::CUiButton> _videoContinueButton;
    Platform::CRef<OrvaneEngine::CUiButton> _videoRewardButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _videoRewardButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _videoRewardText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _continueButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _continueVideoButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardsVideoButtonText;
    OrvaneEngine::ITranslation* _translation = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    float _multiplier = 2.0f;
    bool _isWatchingAd = false;
    CMissionResultDynamicMultiplier* _dynamicMultiplier = nullptr;
    SFooterContinueButton _videoContinue;
    SDynamicMultiplierState _multiplierState;
    bool _isMultiplierStateCaptured = false;
    std::optional<Platform::CTween> _multiplierRevealTween;
    float _multiplierRevealFallbackDuration = 1.7f;
    Platform::EEase _multiplierRevealEase = Platform::EEase::OutQuad;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant0, CMissionSuccessResultFooterContentBaseVariant, _normalContent,
                           _normalContinueButton, _videoContent, _videoContinueButton, _videoRewardButton, _videoRewardButtonText,
                           _videoRewardText, _continueButtonText, _continueVideoButtonText, _rewardsVideoButtonText,
                           _multiplierRevealFallbackDuration, _multiplierRevealEase)
};

} // namespace Morvik
