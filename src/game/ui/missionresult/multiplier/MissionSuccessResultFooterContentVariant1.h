#pragma once

#include "game/ui/missionresult/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"
#include "game/ui/missionresult/multiplier/MissionResultRewardMultiplier.h"

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class IRemoteConfig;

/// The footer with the multiplier slider above a continue button that pops in with it; the zone the player stops
/// the pointer on multiplies the rewards.
class CMissionSuccessResultFooterContentVariant1 final : public CMissionSuccessResultFooterContentBaseVariant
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

private:
    void PrepareShow();

    SFooterContinueButton _continue;
    Platform::CRef<CMissionResultRewardMultiplier> _multiplier;
    Platform::CRef<Platform::CRectTransform> _continueButtonHolder;
    IRemoteConfig* _remoteConfig = nullptr;
    OrvaneEngine::ITranslation* _translation = nullptr;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant1, CMissionSuccessResultFooterContentBaseVariant, _continue,
                           _multiplier, _continueButtonHolder)
};

} // namespace Morvik
