#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/menus/IMenuPart.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/MonoPanel.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class CTweener;
class CUiTextBgResizer;
class CUiButton;
class CUiComponentText;
class ITranslation;
class CUiComponentImage;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CObject;
class CUiGraphic;
} // namespace Platform

namespace ServerData
{
class CLuckyWheelsConfig;
}

namespace Morvik
{

class CLuckyWheelMenu;
class CUiBuyButton;
class CUser;
class IRemoteConfig;

/// The lucky wheel's buttons: the free spin, the paid or advertised boosted spin and its claim, and the miss button
/// that goes on to the mission. It chooses which of them the player sees for the normal and the boosted wheel under
/// the remote variants, and hands each press to the menu. The premium group holds three rows of buy buttons: the
/// advert alone, the advert beside gold (while paying with gold is switched on), and the pair of the layout whose
/// miss button fades in late; the remote variants pick one row at each opening.
class CLuckyWheelFooter final : public CMonoPanel,
                                public IMenuInitializePart,
                                public OrvaneEngine::IMenuOpenStart,
                                public OrvaneEngine::IMenuCloseEnd
{
public:
    static constexpr float HiddenY = -130;

    void Inject(const ServerData::CLuckyWheelsConfig& config, IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation,
                CUser& user);

    /// Binds the buttons; the menu is the wheel's.
    void Initialize(CMorvikMenuCore& menu) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Shows the normal wheel's free spin, or what the boosted spin costs.
    void RepaintButtons(bool isFree);
    /// Repaints for the footer's own count of spins.
    void Repaint() { RepaintButtons(_countSpins == 0); }

    std::vector<Platform::CTask<>> PlayShowAnimationTasks(Platform::CCancellationToken token);
    std::vector<Platform::CTask<>> PlayHideAnimationTasks(Platform::CCancellationToken token);
    void OnShowAnimationInterrupted();
    void OnHideAnimationInterrupted();

    /// The preview variants' claim choice once the boosted wheel has stopped.
    void ShowPremiumContentAfterSpin();
    /// The boosted spin is turned for free and only its claim is paid for.
    bool CanPreviewPremiumSpin() const;

    void StartSpin();
    void StartSpinForAd();
    void StartMission();

    int CountSpins() const { return _countSpins; }
    /// The miss button can be pressed now.
    bool IsMissButtonClickable() const;

private:
    void BindBuyButtons();
    void BindPayment(CUiBuyButton& button, bool byAdvert);
    bool TryStartPayment();
    void OnPremiumPaid(bool byAdvert);
    void SetupMissButton();
    void ShowPremiumRow();
    /// The label over every price: the boosted spin while it is offered, the claim once it has turned.
    void SetPremiumActionText(const char* key);
    void ShowFreeSpinButton(const std::string& key);
    static void SetGroup(Platform::CCanvasGroup& group, bool shown);
    void StopAttentionTweens();
    void StartMissButtonReveal();
    void CancelMissButtonReveal();
    Platform::CTask<> RevealMissButton(Platform::CCancellationToken token);
    int LuckyWheelsVariant() const;
    bool IsClaimWithHcVariant() const;
    std::string Translate(const std::string& key) const;

    Platform::CRef<Platform::CCanvasGroup> _freeSpinGroup;
    Platform::CRef<Platform::CCanvasGroup> _premiumSpinGroup;
    Platform::CRef<CUiBuyButton> _videoWheelButton;
    Platform::CRef<CUiBuyButton> _videoWheelButtonWithHc;
    Platform::CRef<CUiBuyButton> _hcWheelButton;
    Platform::CRef<CUiBuyButton> _videoWheelButtonWithHcVariant;
    Platform::CRef<CUiBuyButton> _hcWheelButtonVariant;
    Platform::COptionalRef<OrvaneEngine::CTweener> _videoWheelButtonTweener;
    Platform::COptionalRef<OrvaneEngine::CTweener> _videoWheelButtonWithHcVariantTweener;
    Platform::COptionalRef<OrvaneEngine::CTweener> _freeWheelButtonTweener;
    Platform::CRef<OrvaneEngine::CUiButton> _freeWheelButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _freeWheelButtonText;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _freeWheelButtonResizer;
    Platform::CRef<OrvaneEngine::CUiButton> _missButton;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _missButtonImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _missButtonText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _claimRewardAnim;
    Platform::CRef<Platform::CObject> _claimRewardHolder;
    Platform::CRef<Platform::CObject> _videoOnlyRow;
    Platform::CRef<Platform::CObject> _videoWithHcRow;
    Platform::CRef<Platform::CObject> _variantRow;
    float _missButtonRevealDelay = 1;
    float _missButtonFadeDuration = 0.5f;

    Platform::CServiceRef<const ServerData::CLuckyWheelsConfig> _config;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;

    Platform::CRef<CLuckyWheelMenu> _parentMenu;
    int _countSpins = 0;
    bool _isPaymentRunning = false;
    bool _isPaymentTaken = false;
    std::unique_ptr<Platform::CCancellationSource> _missButtonCts;

    AUTHORED_FIELDS_EXTEND(CLuckyWheelFooter, CMonoPanel, _freeSpinGroup, _premiumSpinGroup, _videoWheelButton, _videoWheelButtonWithHc,
                           _hcWheelButton, _videoWheelButtonWithHcVariant, _hcWheelButtonVariant, _videoWheelButtonTweener,
                           _videoWheelButtonWithHcVariantTweener, _freeWheelButtonTweener, _freeWheelButton, _freeWheelButtonText,
                           _freeWheelButtonResizer, _missButton, _missButtonImage, _missButtonText, _claimRewardAnim, _claimRewardHolder,
                           _videoOnlyRow, _videoWithHcRow, _variantRow, _missButtonRevealDelay, _missButtonFadeDuration)
};

} // namespace Morvik
