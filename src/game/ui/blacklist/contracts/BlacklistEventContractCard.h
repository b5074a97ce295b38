/*
 * Declares the card as a component with authored scene references and look values, and with
 * services, a contract and tweens that arrive at run time. A caller injects the services,
 * initializes the card and then hands it a contract; until then a repaint does nothing. The list
 * reads IsClaiming and Contract to leave a card alone while its stamp lands, and calls SetContract
 * again whenever the order changes.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <vector>

namespace Platform
{
class CSlider;
}

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiComponentCanvasGroup;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CContract;

/// One side contract of the blacklist event: what to do, the points it pays, and then its progress, a pulsing claim
/// button, or a stamp over a greyed card. Claiming books the points once, stamps the card where it stands and only
/// then asks the list to sort again.
class CBlacklistEventContractCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // Keeps the addresses of both services, so it must come before Initialize and before a
    // contract is shown.
    void Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// Shows this contract from now on.
    void SetContract(std::shared_ptr<CContract> contract);
    // Can be called at any time after Inject: without a contract it returns at once, and during a
    // claim it leaves the reveal's visuals alone.
    void Repaint();
    /// The claim button's action.
    void OnClaimClick();

    // Null until the first SetContract, so callers test it before use.
    const std::shared_ptr<CContract>& Contract() const { return _contract; }
    /// The stamp is still coming down: the card keeps its contract and its place until it has.
    bool IsClaiming() const { return _isClaiming; }
    OrvaneEngine::CUiButton& ClaimButton() const;
    OrvaneEngine::CUiComponentImage& Fingerprint() const;
    OrvaneEngine::CUiComponentCanvasGroup& InProgressPanel() const;
    OrvaneEngine::CUiComponentCanvasGroup& ClaimablePanel() const;
    OrvaneEngine::CUiComponentCanvasGroup& ClaimedPanel() const;
    bool IsGrayscale() const;
    Platform::SColor CurrencyTagColor() const;

private:
    void RepaintBaseContent();
    void RepaintInProgress();
    void RepaintClaimable();
    void RepaintClaimed();
    void ShowGrayscale(bool grayscale);
    void SetTint(const Platform::SColor& color);
    // Expects _isClaiming to be set already, since its completion is what clears the flag.
    void PlayClaimedReveal();

    Platform::CRef<OrvaneEngine::CUiComponentText> _contractDescriptionText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _contractRewardPointsText;
    // The normal and grey versions are separate objects, switched in pairs by ShowGrayscale.
    Platform::CRef<Platform::CObject> _contractIconNormal;
    Platform::CRef<Platform::CObject> _contractIconGrayscale;
    Platform::CRef<Platform::CObject> _backgroundCardNormal;
    Platform::CRef<Platform::CObject> _backgroundCardGrayscale;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _currencyTagBackground;
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _inProgressPanel;
    Platform::CRef<Platform::CSlider> _progressSlider;
    Platform::CRef<OrvaneEngine::CUiComponentText> _progressText;
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _claimablePanel;
    Platform::CRef<OrvaneEngine::CUiButton> _claimButton;
    Platform::CRef<OrvaneEngine::CTweener> _claimButtonTweener;
    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _claimedPanel;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _claimedFingerprint;
    // Tinted together, by index during the reveal, where each image blends from its own colour.
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _claimedTintImages;
    Platform::CRef<OrvaneEngine::CUiComponentText> _claimedTintText;

    // Channels run from 0 to 1, so 149 of 255 becomes about 0.58. The float literal keeps the
    // division from truncating to zero.
    Platform::SColor _currencyTagClaimableColor = {67.0f / 255, 149.0f / 255, 48.0f / 255, 1};
    Platform::SColor _currencyTagInProgressColor = {189.0f / 255, 8.0f / 255, 8.0f / 255, 1};
    // A scale factor: 1.5 starts the stamp half as large again as its resting size of 1.
    float _claimedFingerprintStartSize = 1.5f;
    float _claimedFingerprintAnimationDuration = 0.5f;
    // Seconds between the stamp coming to rest and the request to sort again; the card counts as
    // claiming during this pause too.
    float _reorderDelay = 0.15f;
    // Also the colour a claimed card is painted with directly, so the reveal ends on the same look
    // a later repaint gives.
    Platform::SColor _claimedImagesTintColor = {128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
    Platform::SColor _claimedTextTintColor = {128.0f / 255, 128.0f / 255, 128.0f / 255, 1};
    // Runs beside the stamp animation and does not hold back the reorder.
    float _claimedTintDuration = 0.3f;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    // Shared with the player's contracts, so a claim made here is seen by the list's next sort.
    std::shared_ptr<CContract> _contract;
    // True from the claim until the reveal completes; both the card's repaints and the panel's
    // depend on it.
    bool _isClaiming = false;
    // Kept apart from _tint so that a repaint can stop the colour blend without touching the
    // stamp.
    Platform::CTween _reveal;
    Platform::CTween _tint;

    // Holds the scene references and look values. The services, the contract, the claim flag and
    // the tweens are left out, as they are set while running.
    AUTHORED_FIELDS(CBlacklistEventContractCard, _contractDescriptionText, _contractRewardPointsText, _contractIconNormal,
                    _contractIconGrayscale, _backgroundCardNormal, _backgroundCardGrayscale, _currencyTagBackground, _inProgressPanel,
                    _progressSlider, _progressText, _claimablePanel, _claimButton, _claimButtonTweener, _claimedPanel, _claimedFingerprint,
                    _claimedTintImages, _claimedTintText, _currencyTagClaimableColor, _currencyTagInProgressColor,
                    _claimedFingerprintStartSize, _claimedFingerprintAnimationDuration, _reorderDelay, _claimedImagesTintColor,
                    _claimedTextTintColor, _claimedTintDuration)
};

} // namespace Morvik
