/*
 * Paints one contract on a card and plays out its claim. Repaint reads the contract's state afresh
 * and shows the in-progress, claimable or claimed panel from it. A tap reaches OnClaimClick, which
 * marks the contract, sends the economy signals, repaints and starts PlayClaimedReveal. While
 * _isClaiming is set, repaints leave the greyscale, the tint and the stamp to that reveal, and its
 * completion clears the flag and asks for a new sort. Inject has to run before Initialize, which
 * already uses the translation service.
 */
#include "game/ui/blacklist/contracts/BlacklistEventContractCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Slider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/contracts/Contract.h"

#include <string>
#include <utility>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventContractCard);

namespace BlacklistContractCardDetail
{
// Hides by alpha and interactability and leaves the object active, so both must change together:
// alpha alone would leave an invisible panel interactable.
void ShowPanel(OrvaneEngine::CUiComponentCanvasGroup& panel, bool shown)
{
    panel.SetAlpha(shown ? 1.0f : 0.0f);
    panel.SetInteractable(shown);
}
} // namespace BlacklistContractCardDetail

void CBlacklistEventContractCard::Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus)
{
    _translation = &translation;
    _eventBus = &eventBus;
}

void CBlacklistEventContractCard::Initialize()
{
    _claimButton->SetAction([this] { OnClaimClick(); });
    // The description is looked up while painting, so a language change needs a repaint; before
    // the first SetContract there is nothing to translate.
    _translation->OnLanguageChanged().Subscribe(*this,
                                                [this](const OrvaneEngine::ITranslation&)
                                                {
                                                    if (_contract)
                                                    {
                                                        Repaint();
                                                    }
                                                });
    // The pulse stays off until RepaintClaimable finds something to claim.
    _claimButtonTweener->Disable();
}

OrvaneEngine::CUiButton& CBlacklistEventContractCard::ClaimButton() const
{
    return *_claimButton;
}

OrvaneEngine::CUiComponentImage& CBlacklistEventContractCard::Fingerprint() const
{
    return *_claimedFingerprint;
}

OrvaneEngine::CUiComponentCanvasGroup& CBlacklistEventContractCard::InProgressPanel() const
{
    return *_inProgressPanel;
}

OrvaneEngine::CUiComponentCanvasGroup& CBlacklistEventContractCard::ClaimablePanel() const
{
    return *_claimablePanel;
}

OrvaneEngine::CUiComponentCanvasGroup& CBlacklistEventContractCard::ClaimedPanel() const
{
    return *_claimedPanel;
}

// Reads the scene object itself, so it is also true during the reveal, which greys the card ahead
// of any full repaint.
bool CBlacklistEventContractCard::IsGrayscale() const
{
    return _backgroundCardGrayscale->ActiveSelf();
}

SColor CBlacklistEventContractCard::CurrencyTagColor() const
{
    return _currencyTagBackground->Color();
}

void CBlacklistEventContractCard::SetContract(std::shared_ptr<CContract> contract)
{
    _contract = std::move(contract);
    Repaint();
}

void CBlacklistEventContractCard::Repaint()
{
    if (!_contract)
    {
        return;
    }
    RepaintBaseContent();
    RepaintInProgress();
    RepaintClaimable();
    RepaintClaimed();
}

void CBlacklistEventContractCard::RepaintBaseContent()
{
    const auto* points = dynamic_cast<const ServerData::CConsumableValueEntity*>(_contract->Reward().get());
    // Other kinds of reward leave the points text untouched.
    if (points && points->Id() == ServerData::EValueEntity::EventPoint)
    {
        _contractRewardPointsText->SetValue(points->Count());
    }
    // The enum's number is the last part of the key: a contract whose id is 7 looks up
    // "Contract.Description.7". With no translation the key itself is shown.
    const std::string key = Format("{0}.{1}", "Contract.Description", static_cast<int>(_contract->Id()));
    _contractDescriptionText->SetValue(_translation->GetText(key).value_or(key));
    // Set above the early return below, so the tag follows the contract during a claim too.
    _currencyTagBackground->SetColor(_contract->CanBeClaimed() ? _currencyTagClaimableColor : _currencyTagInProgressColor, true);
    if (_isClaiming)
    {
        // The reveal greys the card itself.
        return;
    }
    const bool claimed = _contract->IsClaimed();
    ShowGrayscale(claimed);
    // The tint and the reveal have separate authored durations, so a longer tint could still be
    // running once _isClaiming is cleared. Left alive, it would paint over the colours set next.
    if (_tint.IsActive())
    {
        _tint.Kill();
    }
    SetTint(claimed ? _claimedImagesTintColor : SColor::White());
    _claimedTintText->SetColor(claimed ? _claimedTextTintColor : SColor::White(), true);
}

// The normal and grey objects are switched as opposites, so exactly one icon and one background
// are active after the call.
void CBlacklistEventContractCard::ShowGrayscale(bool grayscale)
{
    _contractIconNormal->SetActive(!grayscale);
    _backgroundCardNormal->SetActive(!grayscale);
    _contractIconGrayscale->SetActive(grayscale);
    _backgroundCardGrayscale->SetActive(grayscale);
}

void CBlacklistEventContractCard::SetTint(const SColor& color)
{
    for (const auto& image : _claimedTintImages)
    {
        image->SetColor(color, true);
    }
}

void CBlacklistEventContractCard::RepaintInProgress()
{
    const bool open = !_contract->IsClaimed() && !_contract->CanBeClaimed();
    BlacklistContractCardDetail::ShowPanel(*_inProgressPanel, open);
    // The slider and text keep their old values behind the hidden panel.
    if (!open)
    {
        return;
    }
    const int target = _contract->MaxProgress();
    // Progress 3 of 10 gives 0.3; without the casts integer division would give 0. A target of
    // zero or less shows a full bar and avoids dividing by it.
    _progressSlider->SetValueWithoutNotify(target > 0 ? static_cast<float>(_contract->Progress()) / static_cast<float>(target) : 1.0f);
    _progressText->SetValue(Format("{0}/{1}", _contract->Progress(), target));
}

void CBlacklistEventContractCard::RepaintClaimable()
{
    const bool claimable = _contract->CanBeClaimed();
    BlacklistContractCardDetail::ShowPanel(*_claimablePanel, claimable);
    if (claimable)
    {
        _claimButtonTweener->Enable();
    }
    else
    {
        _claimButtonTweener->Disable();
    }
}

void CBlacklistEventContractCard::RepaintClaimed()
{
    const bool claimed = _contract->IsClaimed();
    BlacklistContractCardDetail::ShowPanel(*_claimedPanel, claimed);
    // During a claim the reveal drives scale and alpha, and setting them here would make the stamp
    // jump to its end. Otherwise they are put back to rest, since the card may have been handed a
    // contract that was claimed earlier.
    if (claimed && !_isClaiming)
    {
        _claimedFingerprint->Object().Transform().SetLocalScale(vec3(1));
        _claimedFingerprint->SetAlpha(1);
    }
}

void CBlacklistEventContractCard::OnClaimClick()
{
    if (!_contract || !_contract->CanBeClaimed())
    {
        return;
    }
    // Marked before anything is booked, so a second tap, or a subscriber that taps again, finds nothing to claim.
    const auto contract = _contract;
    // The local shared pointer keeps this contract alive and the same through all the sends, even
    // if a subscriber gives the card another one.
    contract->SetAsClaimed();
    // Raised before the first send, so a list repaint set off by a subscriber already leaves this
    // card in place.
    _isClaiming = true;
    _eventBus->Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::Contracts, std::string(), contract->Reward()));
    _eventBus->Send(CContractRewardClaimedSignal(contract->Type(), contract->Id(), contract->Slot(), false));
    // Switches the panels to the claimed contract before the update signal goes out; the stamp's
    // starting pose follows in PlayClaimedReveal.
    Repaint();
    _eventBus->Send(CBlacklistEventContractUpdateSignal{});
    PlayClaimedReveal();
}

void CBlacklistEventContractCard::PlayClaimedReveal()
{
    auto& fingerprint = *_claimedFingerprint;
    auto& transform = fingerprint.Object().Transform();
    // The stamp starts enlarged and transparent, then shrinks to scale 1 as it fades in.
    transform.SetLocalScale(vec3(_claimedFingerprintStartSize));
    fingerprint.SetAlpha(0);
    ShowGrayscale(true);

    if (_tint.IsActive())
    {
        _tint.Kill();
    }
    // Start colours are read after the old tint is stopped, so the blend continues from what is on
    // screen.
    std::vector<SColor> fromImages;
    for (const auto& image : _claimedTintImages)
    {
        fromImages.push_back(image->Color());
    }
    const SColor fromText = _claimedTintText->Color();
    _tint =
        TweenFloat(*this, 0, 1, _claimedTintDuration,
                   [this, fromImages, fromText](float t)
                   {
                       // Blends from each image's own start colour: a channel at 1 heading for 0.5
                       // stands at 0.75 when t is 0.5. The second bound guards the copied colours
                       // should the image list have grown.
                       for (std::size_t i = 0; i < _claimedTintImages.size() && i < fromImages.size(); ++i)
                       {
                           _claimedTintImages[i]->SetColor(SColor(glm::mix(vec4(fromImages[i]), vec4(_claimedImagesTintColor), t)), true);
                       }
                       _claimedTintText->SetColor(SColor(glm::mix(vec4(fromText), vec4(_claimedTextTintColor), t)), true);
                   })
            .SetUnscaled();

    if (_reveal.IsActive())
    {
        _reveal.Kill();
    }
    CSequence reveal = MakeSequence(*this);
    // Scale and fade run together, then the delay holds the finished stamp. With the default
    // values that is 0.5 + 0.15 = 0.65 seconds before the list may reorder.
    reveal.Append(TweenScale(transform, 1.0f, _claimedFingerprintAnimationDuration).SetEase(EEase::InOutBack));
    reveal.Join(TweenFade(fingerprint, 0, 1, _claimedFingerprintAnimationDuration).SetEase(EEase::InOutBack));
    reveal.AppendInterval(_reorderDelay);
    reveal.OnComplete(
        [this]
        {
            // Cleared before the send, because the panel's repaint skips cards that are still
            // claiming and would leave this one with its old contract.
            _isClaiming = false;
            _eventBus->Send(CBlacklistContractsResortSignal{});
        });
    reveal.SetUnscaled();
    _reveal = reveal;
}

} // namespace Morvik
