#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "game/player/globals/MissionResultDynamicMultiplier.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CPooledObject;
class CSimpleEnginePool;
class CTweener;
class CUiButton;
class CUiComponentText;
class IEventBus;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CAnimator;
class CObject;
class CUiGraphic;
} // namespace Platform

namespace Morvik
{

class CUiBuyButton;
class IRemoteConfig;

/// The footer that offers a single continue, or, where the mission allows the ad offer, a watch-ad button that
/// multiplies the rewards beside a continue (or miss-out) button and the multiplied amounts. Where the offer grows
/// with skipped ads, a raised tier counts its percentage up and lights the rays (and at the top tier the lightning).
class CMissionSuccessResultFooterContentVariant0 final : public CMissionSuccessResultFooterContentBaseVariant
{
public:
    static constexpr const char* RareLoopStateName = "250_Rare";
    static constexpr const char* RareRevealStateName = "250_Rare_Reveal";
    static constexpr const char* LegendaryLoopStateName = "300_Legendary";
    static constexpr const char* LegendaryRevealStateName = "300_Legendary_Reveal";

    CMissionSuccessResultFooterContentVariant0();
    ~CMissionSuccessResultFooterContentVariant0() override;

    void Inject(OrvaneEngine::ITranslation& translation, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CMissionResultDynamicMultiplier* dynamicMultiplier);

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
    /// The duel result menu calls it once the footer has its results; the amounts are painted anew.
    // PENDING: the duel result menu is to come with the duels.
    void SetWinnerStatus(bool isWinner);
    float Multiplier() const { return _multiplier; }
    /// The rays, the lightning, the background and the animator are all there.
    bool HasTierVisuals() const;

private:
    void SetContentActive(Platform::CCanvasGroup& content, bool active);
    void CaptureMultiplierState();
    /// The ad content's continue (or miss-out) button, as the shared continue-button looks see it.
    SFooterContinueButton& VideoContinue();
    void PaintPercentages(float multiplier);
    /// The build, boss, main, headshot and league texts for the amounts times the multiplier; empty where none.
    std::vector<std::string> RewardTexts(float multiplier) const;
    void PaintRewardTexts(const std::vector<std::string>& texts);
    void SetAttentionAnimation(bool enabled);
    void PlayMultiplierPresentation();
    void ShowTierLoop(int tier);
    void PlayTierState(const char* stateName, int tier, Platform::CObject* particle);
    void PlayTierReveal(int tier);
    void ApplyBaseLook();
    void KillRevealTween();

    Platform::CRef<Platform::CCanvasGroup> _normalContent;
    Platform::CRef<OrvaneEngine::CUiButton> _normalContinueButton;
    Platform::COptionalRef<OrvaneEngine::CTweener> _normalContinueTweener;
    Platform::CRef<Platform::CCanvasGroup> _videoContent;
    Platform::CRef<OrvaneEngine::CUiButton> _videoContinueButton;
    Platform::CRef<CUiBuyButton> _videoRewardButton;
    Platform::COptionalRef<OrvaneEngine::CTweener> _videoButtonTweener;
    Platform::CRef<OrvaneEngine::CUiComponentText> _videoRewardText;
    Platform::COptionalRef<Platform::CObject> _headshotsRewardPanel;
    Platform::COptionalRef<Platform::CRectTransform> _videoButtonTransform;
    // The watch-ad button's two widths: for up to one of the boss and headshot lines, and for both.
    float _videoButtonNarrowWidth = 100;
    float _videoButtonWideWidth = 165;
    bool _addDividers = false;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _textFieldTemplate;
    Platform::COptionalRef<Platform::CRectTransform> _layoutGroupContentRoot;
    Platform::COptionalRef<OrvaneEngine::CPooledObject> _dividerTemplate;
    Platform::COptionalRef<Platform::CUiGraphic> _continueButtonImage;
    Platform::COptionalRef<Platform::CUiGraphic> _continueVideoButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _continueButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _continueVideoButtonText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardsVideoButtonText;
    Platform::COptionalRef<Platform::CCanvasGroup> _lightningEffectCanvasGroup;
    Platform::COptionalRef<Platform::CCanvasGroup> _raysEffectCanvasGroup;
    Platform::COptionalRef<Platform::CObject> _rareRevealParticle;
    Platform::COptionalRef<Platform::CObject> _rareLoopParticle;
    Platform::COptionalRef<Platform::CObject> _legendaryRevealParticle;
    Platform::COptionalRef<Platform::CObject> _legendaryLoopParticle;
    Platform::COptionalRef<Platform::CUiGraphic> _videoRewardBackground;
    Platform::COptionalRef<Platform::CAnimator> _videoContentAnimator;

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _textFieldPool;
    std::unique_ptr<OrvaneEngine::CSimpleEnginePool> _dividerPool;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentText>> _spawnedRewardFields;
    std::vector<Platform::CRef<OrvaneEngine::CPooledObject>> _spawnedDividers;
    Platform::SColor _videoRewardBackgroundDefaultColor;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _multiplier = 2.0f;
    Platform::CServiceRef<CMissionResultDynamicMultiplier> _dynamicMultiplier;
    SFooterContinueButton _videoContinue;
    SDynamicMultiplierState _multiplierState;
    bool _isMultiplierStateCaptured = false;
    std::optional<Platform::CTween> _multiplierRevealTween;
    float _multiplierRevealFallbackDuration = 1.7f;
    Platform::EEase _multiplierRevealEase = Platform::EEase::OutQuad;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant0, CMissionSuccessResultFooterContentBaseVariant, _normalContent,
                           _normalContinueButton, _normalContinueTweener, _videoContent, _videoContinueButton, _videoRewardButton,
                           _videoButtonTweener, _videoRewardText, _headshotsRewardPanel, _videoButtonTransform, _videoButtonNarrowWidth,
                           _videoButtonWideWidth, _addDividers, _textFieldTemplate, _layoutGroupContentRoot, _dividerTemplate,
                           _continueButtonImage, _continueVideoButtonImage, _continueButtonText, _continueVideoButtonText,
                           _rewardsVideoButtonText, _multiplierRevealEase, _multiplierRevealFallbackDuration, _lightningEffectCanvasGroup,
                           _raysEffectCanvasGroup, _rareRevealParticle, _rareLoopParticle, _legendaryRevealParticle, _legendaryLoopParticle,
                           _videoRewardBackground, _videoContentAnimator)
};

} // namespace Morvik
