/*
 * Shows either a plain continue button or a video offer with a multiplier, whose rewards it spells
 * out and may count up. Each showing captures the multiplier state once and paints the old value
 * first; if the offer was just raised, a reveal then runs the numbers up to the new value and
 * settles into the tier's loop. The captured state is shared by the texts, the tier effects and
 * the final claim, so it has to be read before any of them. Hide drops it and puts the base look
 * back.
 */
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentVariant0.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/widgets/ValueFormatter.h"

#include <cmath>
#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

namespace FooterVariant0Detail
{
constexpr float NoAlpha = 0.0f;

// These helpers accept a reference that was left unset, as a layout need not have the effect.
void SetAlpha(COptionalRef<CCanvasGroup>& group, float alpha)
{
    if (auto* found = group.Get())
    {
        found->SetAlpha(alpha);
    }
}

void SetActive(COptionalRef<CObject>& object, bool active)
{
    if (auto* found = object.Get())
    {
        found->SetActive(active);
    }
}
} // namespace FooterVariant0Detail

CMissionSuccessResultFooterContentVariant0::CMissionSuccessResultFooterContentVariant0() = default;
CMissionSuccessResultFooterContentVariant0::~CMissionSuccessResultFooterContentVariant0() = default;

void CMissionSuccessResultFooterContentVariant0::Inject(ITranslation& translation, IRemoteConfig& remoteConfig, IEventBus& eventBus,
                                                        OrvaneFramework::COrvaneInstantiator& instantiator,
                                                        CMissionResultDynamicMultiplier* dynamicMultiplier)
{
    // May be null; IsDynamicMultiplierEnabled tests it before the multiplier is used.
    _dynamicMultiplier = dynamicMultiplier;
    _translation = &translation;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _instantiator = &instantiator;
}

void CMissionSuccessResultFooterContentVariant0::Setup(CMissionSuccessResultFooterContent& footer)
{
    // The base comes first because the default multiplier below is read through the footer it
    // stores.
    CMissionSuccessResultFooterContentBaseVariant::Setup(footer);
    // The plain button claims directly. The one beside the video offer goes through its own
    // handler, since it may have to report a skipped ad.
    _normalContinueButton->SetAction([this] { AddRewardAndContinue(); });
    _videoContinueButton->SetAction([this] { OnVideoContinueClicked(); });
    _videoRewardButton->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::MissionResultMultiplier,
                                                                                  ServerData::CAdvertisementValueEntity::RewardedAdType));
    // The multiplied claim hangs on the success of the ad purchase and not on the tap itself.
    _videoRewardButton->SetSuccessAction([this] { OnVideoRewardSuccess(); });
    // A fixed state to paint from until the first showing captures the real one.
    _multiplierState = SDynamicMultiplierState::CreateStatic(GetDefaultRewardMultiplier(), 0);
    _multiplier = _multiplierState.Multiplier;
    if (HasTierVisuals())
    {
        // Remembered before any tier effect has played, so ApplyBaseLook can bring the original
        // colour back.
        _videoRewardBackgroundDefaultColor = _videoRewardBackground->Color();
    }
    if (_addDividers)
    {
        // Fields and dividers are pooled because each repaint of the rewards takes a new set of
        // them. Layouts without dividers write one line of text and need no pools.
        _textFieldPool =
            CSimpleEnginePool::Create(*_instantiator, _textFieldTemplate.Get(), CRef<CObject>(_layoutGroupContentRoot->Object()));
        _dividerPool = CSimpleEnginePool::Create(*_instantiator, _dividerTemplate.Get(), CRef<CObject>(_layoutGroupContentRoot->Object()));
    }
    // A text-only miss-out button in the other layouts, and in one of them a label that shows late.
    VideoContinue().ApplyLayout(*_remoteConfig);
    RepaintTexts();
}

SFooterContinueButton& CMissionSuccessResultFooterContentVariant0::VideoContinue()
{
    // Filled on first use, so it does not matter which method asks first. Without an image of its
    // own for the button, the graphic on the button object stands in.
    if (!_videoContinue.ContinueButton)
    {
        _videoContinue.ContinueButton = _videoContinueButton;
        _videoContinue.ContinueButtonImage = _continueVideoButtonImage
                                                 ? CRef<CUiGraphic>(*_continueVideoButtonImage)
                                                 : CRef<CUiGraphic>(_videoContinueButton->Object().GetComponent<CUiGraphic>());
        _videoContinue.ContinueButtonText = _continueVideoButtonText;
    }
    return _videoContinue;
}

// All four parts or none: PlayTierState and PlayTierReveal use the animator and the groups without
// further tests. The particles are not required, as they are tested one by one.
bool CMissionSuccessResultFooterContentVariant0::HasTierVisuals() const
{
    return _raysEffectCanvasGroup && _lightningEffectCanvasGroup && _videoRewardBackground && _videoContentAnimator;
}

void CMissionSuccessResultFooterContentVariant0::RepaintTexts()
{
    _continueButtonText->SetValue(ToUpper(_translation->GetText("Button.Continue").value_or("")));
    VideoContinue().PaintLabel(*_remoteConfig, *_translation);
    PaintPercentages(_multiplier);
}

void CMissionSuccessResultFooterContentVariant0::PaintPercentages(float multiplier)
{
    // Rounded down, so a count-up does not show a percentage before it is reached: 1.999 reads
    // 199%, and 2 reads 200%.
    const int percent = static_cast<int>(std::floor(multiplier * 100.0f));
    // The buttons' words are capitals, as on every other button.
    _videoRewardButton->SetAdText(ToUpper(Format("{0}% {1}", percent, _translation->GetText("General.Reward").value_or(""))));
    _rewardsVideoButtonText->SetValue(Format("{0}% {1}", percent, _translation->GetText("General.Rewards").value_or("")));
}

// The three settings go together, because content that is merely transparent would still take
// taps.
void CMissionSuccessResultFooterContentVariant0::SetContentActive(CCanvasGroup& content, bool active)
{
    content.SetAlpha(active ? 1.0f : 0.0f);
    content.SetInteractable(active);
    content.SetBlocksRaycasts(active);
}

void CMissionSuccessResultFooterContentVariant0::RefreshContent()
{
    // Both are switched off first, so the two contents are not shown together when the offer
    // changes between showings.
    SetContentActive(*_normalContent, false);
    SetContentActive(*_videoContent, false);
    if (!CanShowRewardedAd())
    {
        // Without an offer the multiplier state is not captured, so the dynamic multiplier is not
        // refreshed for an offer the player does not see.
        SetContentActive(*_normalContent, true);
        return;
    }
    SetContentActive(*_videoContent, true);
    // The capture has to precede the repaint, which takes its amounts from the captured state.
    CaptureMultiplierState();
    RepaintVideoRewardCurrencies();
}

bool CMissionSuccessResultFooterContentVariant0::IsDynamicMultiplierEnabled() const
{
    // Needs layout key 0, a controller that supports it and the injected object; if one is
    // lacking, the default multiplier is used.
    return AbTestVariant() == 0 && IsDynamicMultiplierSupported() && _dynamicMultiplier;
}

void CMissionSuccessResultFooterContentVariant0::CaptureMultiplierState()
{
    // Later calls within one showing keep the state first read, so the offer on the screen and the
    // claim agree. Hide clears the flag.
    if (_isMultiplierStateCaptured)
    {
        return;
    }
    _isMultiplierStateCaptured = true;
    // A count-up still running would go on writing the multiplier of the state replaced here.
    KillRevealTween();
    _multiplierState = IsDynamicMultiplierEnabled() ? _dynamicMultiplier->RefreshAndGetDisplayState()
                                                    : SDynamicMultiplierState::CreateStatic(GetDefaultRewardMultiplier(), 0);
    // A raised offer first shows its old value, and counts up once the footer is in.
    _multiplier = _multiplierState.PreviousMultiplier;
    PaintPercentages(_multiplier);
}

void CMissionSuccessResultFooterContentVariant0::KillRevealTween()
{
    if (_multiplierRevealTween)
    {
        _multiplierRevealTween->Kill();
        _multiplierRevealTween.reset();
    }
}

// Returns five texts in a fixed order: build, boss, normal reward, headshots, league. A missing
// one is an empty string and keeps its place, since the callers address the texts by index.
std::vector<std::string> CMissionSuccessResultFooterContentVariant0::RewardTexts(float multiplier) const
{
    auto& rewards = GetRewards();
    // Each reward is rounded down by itself: 5 at 1.5 shows 7.
    auto amount = [multiplier](int count) { return static_cast<int>(std::floor(static_cast<float>(count) * multiplier)); };
    auto text = [&](const std::shared_ptr<ServerData::CConsumableValueEntity>& reward) -> std::string
    {
        // Emptiness is judged by the unmultiplied count. It therefore does not change while the
        // multiplier runs up, and the same texts stay filled from the first frame of a count-up to
        // the last.
        if (!reward || reward->Count() == 0)
        {
            return "";
        }
        const std::string value = CValueFormatter::GetValueShort(amount(reward->Count()));
        const std::string icon = RewardTextIcon(reward->Id());
        return _addDividers ? icon + " " + value : value + " " + icon;
    };
    std::string headshots;
    const CMissionResultsData* results = Footer().ResultsData();
    // Headshots are listed as a multiplied reward just when the bonus is on, the same setting that
    // lets the footer multiply them in AddEventPoints. Their panel must also be showing and at
    // least one headshot scored.
    if (_remoteConfig->GetValue(ERemoteConfigKey::MissionRewardHeadshotBonusEnabled).BoolValue && _headshotsRewardPanel &&
        _headshotsRewardPanel->ActiveInHierarchy() && results && results->HeadshotProgress.second > 0)
    {
        const std::string value = std::to_string(amount(results->HeadshotProgress.second));
        headshots = _addDividers ? HeadshotTextIcon() + " " + value : value + " " + HeadshotTextIcon();
    }
    return {text(rewards.BuildReward()), text(rewards.BossReward()), text(rewards.Reward()), headshots, text(rewards.LeagueReward())};
}

void CMissionSuccessResultFooterContentVariant0::RepaintVideoRewardCurrencies()
{
    // The previous multiplier, so a raised offer starts from its old amounts and the reveal has
    // something to count up from.
    const auto texts = RewardTexts(_multiplierState.PreviousMultiplier);
    if (auto* button = _videoButtonTransform.Get())
    {
        // Boss reward and headshots together need the wide button; with one of them or neither,
        // the narrow one is enough.
        const bool wide = !texts[1].empty() && !texts[3].empty();
        button->SetSizeDelta(vec2(wide ? _videoButtonWideWidth : _videoButtonNarrowWidth, button->SizeDelta().y));
    }
    if (!_addDividers)
    {
        PaintRewardTexts(texts);
        return;
    }
    // Everything handed out last time goes back to the pools before the lists are cleared.
    // Clearing first would leave the old fields in the layout with nothing to return them by.
    for (auto it = _spawnedRewardFields.rbegin(); it != _spawnedRewardFields.rend(); ++it)
    {
        _textFieldPool->Return(**it);
    }
    for (auto it = _spawnedDividers.rbegin(); it != _spawnedDividers.rend(); ++it)
    {
        _dividerPool->Return(**it);
    }
    _spawnedRewardFields.clear();
    _spawnedDividers.clear();
    for (const std::string& text : texts)
    {
        if (text.empty())
        {
            continue;
        }
        // A divider goes before each text but the first: three filled texts get two dividers, and
        // a single one gets none.
        if (!_spawnedRewardFields.empty())
        {
            CPooledObject& divider = _dividerPool->Get();
            // A pooled object may still sit where it was last used. Moving each one to the end as
            // it is taken gives the order text, divider, text.
            divider.Object().SetAsLastSibling();
            _spawnedDividers.emplace_back(divider);
        }
        auto& field = _textFieldPool->Get<CUiComponentText>();
        field.Object().SetAsLastSibling();
        field.SetValue(text);
        _spawnedRewardFields.emplace_back(field);
    }
}

// Changes the wording without rebuilding the fields, so it can run on each step of a count-up.
// With dividers, RepaintVideoRewardCurrencies must have spawned the fields before.
void CMissionSuccessResultFooterContentVariant0::PaintRewardTexts(const std::vector<std::string>& texts)
{
    if (_addDividers)
    {
        // During a count-up the fields keep their places and take the non-empty texts in order.
        std::size_t field = 0;
        for (const std::string& text : texts)
        {
            if (!text.empty() && field < _spawnedRewardFields.size())
            {
                _spawnedRewardFields[field++]->SetValue(text);
            }
        }
        return;
    }
    const std::string& build = texts[0];
    // Build and headshots bring their own spacing and add nothing when absent, while the gaps
    // around the other texts stay.
    std::string line = build.empty() ? "" : build + "  ";
    line += texts[1] + "  " + texts[2];
    if (!texts[3].empty())
    {
        line += "  " + texts[3];
    }
    line += "  " + texts[4];
    _videoRewardText->SetValue(line);
}

void CMissionSuccessResultFooterContentVariant0::SetWinnerStatus(bool)
{
    // The status itself makes no difference here. The repaint uses the state captured last and
    // does not capture a new one.
    RepaintVideoRewardCurrencies();
}

void CMissionSuccessResultFooterContentVariant0::SetAttentionAnimation(bool enabled)
{
    // The same test as in RefreshContent, so the animation falls on the button that is visible.
    auto& tweener = CanShowRewardedAd() ? _videoButtonTweener : _normalContinueTweener;
    if (auto* found = tweener.Get())
    {
        enabled ? found->Enable() : found->Disable();
    }
}

void CMissionSuccessResultFooterContentVariant0::PlayPendingTierTransition()
{
    if (_multiplierState.JustIncreased)
    {
        PlayMultiplierPresentation();
    }
}

// A raised tier gets its reveal, which passes into the loop by itself; otherwise the loop starts
// directly.
void CMissionSuccessResultFooterContentVariant0::PlayMultiplierPresentation()
{
    if (!IsDynamicMultiplierEnabled() || !CanShowRewardedAd())
    {
        return;
    }
    if (_multiplierState.JustIncreased)
    {
        PlayTierReveal(_multiplierState.Tier);
    }
    else
    {
        ShowTierLoop(_multiplierState.Tier);
    }
}

void CMissionSuccessResultFooterContentVariant0::ShowTierLoop(int tier)
{
    if (!HasTierVisuals())
    {
        return;
    }
    if (tier == 2)
    {
        PlayTierState(LegendaryLoopStateName, 2, _legendaryLoopParticle.Get());
    }
    else if (tier == 1)
    {
        PlayTierState(RareLoopStateName, 1, _rareLoopParticle.Get());
    }
    else
    {
        // Tiers other than 1 and 2 have no effects of their own and show the plain look.
        ApplyBaseLook();
    }
}

// Expects HasTierVisuals to have been checked by the caller.
void CMissionSuccessResultFooterContentVariant0::PlayTierState(const char* stateName, int tier, CObject* particle)
{
    _videoContentAnimator->SetEnabled(true);
    _videoContentAnimator->Play(stateName, 0, 0);
    _videoContentAnimator->Advance(0);
    // Tier 1 lights the rays, tier 2 the rays and the lightning.
    _raysEffectCanvasGroup->SetAlpha(tier >= 1 ? 1.0f : FooterVariant0Detail::NoAlpha);
    _lightningEffectCanvasGroup->SetAlpha(tier == 2 ? 1.0f : FooterVariant0Detail::NoAlpha);
    for (auto* each : {&_rareRevealParticle, &_rareLoopParticle, &_legendaryRevealParticle, &_legendaryLoopParticle})
    {
        if (auto* object = each->Get())
        {
            // At most one of the four particles stays on. If the wanted one is missing, the rest
            // are still switched off, so no effect of an earlier tier remains.
            object->SetActive(object == particle);
        }
    }
}

void CMissionSuccessResultFooterContentVariant0::ApplyBaseLook()
{
    if (!HasTierVisuals())
    {
        return;
    }
    // The animator is stopped before the colour and the alphas are set, so that it does not write
    // over them.
    _videoContentAnimator->SetEnabled(false);
    _videoRewardBackground->SetColor(_videoRewardBackgroundDefaultColor);
    FooterVariant0Detail::SetAlpha(_raysEffectCanvasGroup, 0);
    FooterVariant0Detail::SetAlpha(_lightningEffectCanvasGroup, 0);
    for (auto* each : {&_rareRevealParticle, &_rareLoopParticle, &_legendaryRevealParticle, &_legendaryLoopParticle})
    {
        FooterVariant0Detail::SetActive(*each, false);
    }
}

void CMissionSuccessResultFooterContentVariant0::PlayTierReveal(int tier)
{
    // Without tier visuals the numbers still count up, over this set time; with them, the clip's
    // length takes its place.
    float duration = _multiplierRevealFallbackDuration;
    if (HasTierVisuals())
    {
        // The caller has to pass 1 or 2 when the visuals exist, since there is no other reveal
        // state to play.
        if (tier != 1 && tier != 2)
        {
            throw std::runtime_error(Format("No reveal animation for multiplier tier: {0}", tier));
        }
        const char* state = tier == 1 ? RareRevealStateName : LegendaryRevealStateName;
        CObject* particle = tier == 1 ? _rareRevealParticle.Get() : _legendaryRevealParticle.Get();
        PlayTierState(state, tier, particle);
        const CAnimationClip* clip = nullptr;
        if (const auto& graph = _videoContentAnimator->Graph(); graph && !graph->Layers().empty())
        {
            // Looks through the first layer, the one PlayTierState plays on. If several states
            // share the name, the last one with a clip counts.
            for (const SAnimatorState& each : graph->Layers().front().States)
            {
                if (each.Name == state && each.Clip)
                {
                    clip = each.Clip.get();
                }
            }
        }
        if (!clip)
        {
            throw std::runtime_error(std::string("Animation clip not found: ") + state);
        }
        // Numbers and animation end together this way.
        duration = clip->Length();
    }
    KillRevealTween();
    // Percentage and amounts move in step. From 2 to 2.5 the label goes from 200% to 250%, and a
    // reward of 10 goes from 20 to 25.
    _multiplierRevealTween = TweenFloat(*this, _multiplierState.PreviousMultiplier, _multiplierState.Multiplier, duration,
                                        [this](float shown)
                                        {
                                            _multiplier = shown;
                                            PaintPercentages(shown);
                                            PaintRewardTexts(RewardTexts(shown));
                                        })
                                 .SetEase(_multiplierRevealEase)
                                 .SetUnscaled()
                                 .OnComplete(
                                     [this, tier]
                                     {
                                         // Settles on the exact captured value before the loop of
                                         // the new tier takes over from the reveal.
                                         _multiplier = _multiplierState.Multiplier;
                                         ShowTierLoop(tier);
                                     });
}

void CMissionSuccessResultFooterContentVariant0::Hide()
{
    // Lets the next showing read a new multiplier state.
    _isMultiplierStateCaptured = false;
    KillRevealTween();
    ApplyBaseLook();
    CMissionSuccessResultFooterContentBaseVariant::Hide();
}

CTask<> CMissionSuccessResultFooterContentVariant0::PlayShowAnimationAsync(CCancellationToken token)
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    // Scaled to nothing before the panel becomes visible, so it does not flash at full size ahead
    // of the pop.
    Object().Transform().SetLocalScale(vec3(0));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    RefreshContent();
    SetVisible(true);
    VideoContinue().PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
    // The effects start on the same condition as the offer itself, with the pop still to come.
    if (IsDynamicMultiplierEnabled() && CanShowRewardedAd())
    {
        // A just-raised tier first shows at its old level.
        ShowTierLoop(_multiplierState.JustIncreased ? _multiplierState.Tier - 1 : _multiplierState.Tier);
    }
    // The pop starts after 0.46 seconds and takes 0.22, so the footer stands at full size after
    // 0.68.
    auto pop = TweenScale(Object().Transform(), 1.0f, 0.22f).SetEase(EEase::OutBack).SetDelay(0.46f).SetUnscaled();
    // The tween is passed as a parameter because parameters are copied into the coroutine's frame.
    // A capture would live in the temporary lambda, which is gone before the task ends.
    auto popTask = [](CTween tween) -> CTask<> { co_await tween; }(pop);
    co_await popTask.CancelledBy(token);
    SetAttentionAnimation(true);
    // Held back until the pop is over, so the count-up is not spent while the footer is still
    // small.
    PlayPendingTierTransition();
}

void CMissionSuccessResultFooterContentVariant0::ShowImmediately()
{
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
    Object().Transform().SetLocalScale(vec3(1));
    Group().SetInteractable(true);
    Group().SetBlocksRaycasts(true);
    RefreshContent();
    SetVisible(true);
    SetAttentionAnimation(true);
    VideoContinue().PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
    // No pop to wait for, so a raised tier goes straight into its reveal without first showing the
    // loop of the old one.
    PlayMultiplierPresentation();
}

void CMissionSuccessResultFooterContentVariant0::HideWithAnimation(float delay)
{
    // The count-up stops at once, while the slide itself starts after the delay. The captured
    // state stays, as only Hide drops it.
    KillRevealTween();
    SetAttentionAnimation(false);
    Group().SetInteractable(false);
    CMissionSuccessResultFooterContentBaseVariant::HideWithAnimation(delay);
}

void CMissionSuccessResultFooterContentVariant0::OnVideoContinueClicked()
{
    // Tested here as well as in AddRewardAndContinue, because a second tap would otherwise report
    // another skipped ad before being turned away.
    if (IsClickedBefore())
    {
        return;
    }
    if (IsDynamicMultiplierEnabled())
    {
        _dynamicMultiplier->RegisterAdSkipped();
    }
    AddRewardAndContinue();
}

void CMissionSuccessResultFooterContentVariant0::OnVideoRewardSuccess()
{
    // Keeps one claim from reporting the ad as watched twice.
    if (IsClickedBefore())
    {
        return;
    }
    if (IsDynamicMultiplierEnabled())
    {
        _dynamicMultiplier->RegisterAdWatched();
    }
    // Claims the captured multiplier and not the one being displayed, so a player who finishes the
    // ad during a count-up from 2 to 2.5 still gets 2.5.
    AddMultiplierRewardAndContinue(_multiplierState.Multiplier, EMissionRewardMultiplyMethod::RewardedVideo);
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant0);

} // namespace Morvik
