#pragma once

#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/missionresult/MissionSuccessResultFooterContentBaseVariant.h"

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
    void Inject(OrvaneEngine::ITranslation& translation, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);

    bool HasCustomMultiplier() const override { return false; }
    void Setup(CMissionSuccessResultFooterContent& footer) override;
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    void ShowImmediately() override;
    void HideWithAnimation(float delay) override;

    void RefreshContent();
    void RepaintTexts();
    void RepaintVideoRewardCurrencies();
    void OnVideoContinueClicked();
    void OnVideoRewardSuccess();
    float Multiplier() const { return _multiplier; }

private:
    void SetContentActive(Platform::CCanvasGroup& content, bool active);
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

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant0, CMissionSuccessResultFooterContentBaseVariant, _normalContent,
                           _normalContinueButton, _videoContent, _videoContinueButton, _videoRewardButton, _videoRewardButtonText,
                           _videoRewardText, _continueButtonText, _continueVideoButtonText, _rewardsVideoButtonText)
};

} // namespace Morvik
