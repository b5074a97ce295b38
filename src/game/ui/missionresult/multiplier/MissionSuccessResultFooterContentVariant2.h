/*
 * Holds the state of a footer with a fixed multiplier and two ways to pay for it. The multiplier
 * is kept as a member that the label and both payouts read, and the ad flag guards the one step
 * that waits for an answer. Inject comes first, then Setup, then either show method, as each
 * relies on what the one before it stored or wired.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CMissionRewardMultiplierConfig;
}

namespace Morvik
{

class IRemoteConfig;

/// The footer that offers the default multiplier two ways, for a watched ad or for hard currency, beside a
/// continue button.
class CMissionSuccessResultFooterContentVariant2 final : public CMissionSuccessResultFooterContentBaseVariant
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation,
                const ServerData::CMissionRewardMultiplierConfig& multiplierConfig, OrvaneEngine::IEventBus& eventBus);
    /// Wires the buttons and paints the texts once the footer is known.
    void Setup(CMissionSuccessResultFooterContent& footer) override;
    // Called by Setup; calling it again replaces the button actions, rereads the default
    // multiplier and repaints the texts.
    void Initialize();

    // The offer is taken from the default at setup, with no pointer for the player to stop.
    bool HasCustomMultiplier() const override { return false; }
    Platform::CTask<> PlayShowAnimationAsync(Platform::CCancellationToken token) override;
    void ShowImmediately() override;

    OrvaneEngine::CUiButton& ContinueButton() const { return *_continue.ContinueButton; }
    CUiBuyButton& PriceButton() const { return *_priceMultiplierButton; }

private:
    // Shared by both show methods; the caller sets the scale first, because this makes the footer
    // visible.
    void PrepareShow();
    // Run at setup and again on every show, so the label follows the stored multiplier.
    void RepaintMultiplierText();
    Platform::CTask<> WatchAd();

    SFooterContinueButton _continue;
    Platform::CRef<OrvaneEngine::CUiComponentText> _multiplierText;
    Platform::CRef<OrvaneEngine::CUiButton> _adMultiplierButton;
    Platform::CRef<CUiBuyButton> _priceMultiplierButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardsText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _adRewardText;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<const ServerData::CMissionRewardMultiplierConfig> _multiplierConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Stands at 2, shown as 200%, until Initialize replaces it with the default.
    float _multiplier = 2.0f;
    // True while an ad request is open, to turn away further presses.
    bool _isWatchingAd = false;

    AUTHORED_FIELDS_EXTEND(CMissionSuccessResultFooterContentVariant2, CMissionSuccessResultFooterContentBaseVariant, _continue,
                           _multiplierText, _adMultiplierButton, _priceMultiplierButton, _rewardsText, _adRewardText)
};

} // namespace Morvik
