#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"
#include "game/ui/missionresult/multiplier/MissionResultRewardMultiplier.h"

namespace OrvaneEngine
{
class ITranslation;
}

namespace Platform
{
class CTransform;
}

namespace Morvik
{

class IRemoteConfig;

/// What the two footers with the multiplier slider share: the slider, whose stopping zone multiplies the rewards,
/// and a continue button that pops in with it and takes the plain rewards.
class CSliderFooterVariant : public CMissionSuccessResultFooterContentBaseVariant
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation);
    /// Wires the buttons and paints the texts once the footer is known.
    void Setup(CMissionSuccessResultFooterContent& footer) override;
    void Initialize();

    bool HasCustomMultiplier() const override { return true; }
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    void ShowImmediately() override;
    void HideWithAnimation(float delay) override;

    CMissionResultRewardMultiplier& Multiplier() const { return *_multiplier; }
    OrvaneEngine::CUiButton& ContinueButton() const { return *_continue.ContinueButton; }

protected:
    /// What scales in with the continue button.
    virtual Platform::CTransform& PopInTransform() const = 0;
    /// Paints what the variant adds, once the buttons are wired.
    virtual void InitializeVariant() {}

    OrvaneEngine::ITranslation& Translation() const { return *_translation; }

    SFooterContinueButton _continue;

private:
    void PrepareShow();

    Platform::CRef<CMissionResultRewardMultiplier> _multiplier;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CSliderFooterVariant, CMissionSuccessResultFooterContentBaseVariant, _continue, _multiplier)
};

} // namespace Morvik
