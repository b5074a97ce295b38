/*
 * Shows the number of active perks as a gauge with a gradient fill, a glow and extra bars for the
 * extended levels. Perk, config and main-menu signals lead to UpdateSlider, which counts the perks
 * afresh and starts tweens towards the new look. Three tasks run beside it: a delayed reveal of
 * the extra bars, a reminder pulse while no perk runs, and a rainbow at the top level. The rainbow
 * paints the colours the tweens animate, so it is stopped before they start; OnDestroy cancels all
 * three.
 */
#include "game/ui/perks/PerkSlider.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "data/features/perks/PerkId.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/perks/PerksLevelsProvider.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;
using OrvaneEngine::CUiComponentTweenExtensions;

REGISTER_COMPONENT(CPerkSlider);

// Spreads the keys evenly over 0 to 1 and mixes neighbours linearly; t is clamped, and no keys
// give white. With three keys and t = 0.75, scaled is 1.5, so index 1 and local 0.5 give the
// middle of the last two keys.
SColor EvaluateGradient(const std::vector<SColor>& keys, float t)
{
    if (keys.empty())
    {
        return SColor::White();
    }
    if (keys.size() == 1)
    {
        return keys.front();
    }
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // Capped at the last pair. With three keys and t = 1, scaled is 2, index stays at 1 and local
    // becomes 1, which gives the last key without reading past the end.
    const auto index = std::min(static_cast<std::size_t>(scaled), keys.size() - 2);
    const float local = scaled - static_cast<float>(index);
    return SColor(glm::mix(vec4(keys[index]), vec4(keys[index + 1]), local));
}

// The offset counts whole turns, so 1 leads back to the same hue. Pure red turned by 0.5 lands in
// sector 3 with f = 0, p = 0 and q = 1, which gives {0, 1, 1}, cyan. The result has alpha 1
// whatever the input had.
SColor RotateHue(const SColor& color, float offset)
{
    // To hue, saturation and value with the hue in 0..1, turned, and back; values above 1 stay as they are.
    const float maxValue = std::max({color.r, color.g, color.b});
    const float minValue = std::min({color.r, color.g, color.b});
    const float delta = maxValue - minValue;
    float hue = 0;
    // A grey has no hue and would divide by zero here. Its saturation is 0 too, so the turn leaves
    // it grey.
    if (delta > 0)
    {
        if (maxValue == color.r)
        {
            // Negative when blue exceeds green: {1, 0, 0.5} gives -0.5, about -0.083 after the
            // division by 6, and the wrap below makes it about 0.917.
            hue = std::fmod((color.g - color.b) / delta, 6.0f);
        }
        else if (maxValue == color.g)
        {
            hue = (color.b - color.r) / delta + 2.0f;
        }
        else
        {
            hue = (color.r - color.g) / delta + 4.0f;
        }
        hue /= 6.0f;
    }
    const float saturation = maxValue > 0 ? delta / maxValue : 0.0f;
    hue += offset;
    // Wraps in both directions: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    hue -= std::floor(hue);
    const float sector = hue * 6.0f;
    // Rounding can turn a tiny negative hue into exactly 1, which makes the sector 6; the cap
    // keeps it in the last case, where f = 1 gives the same colour as hue 0.
    const int i = std::min(static_cast<int>(sector), 5);
    const float f = sector - static_cast<float>(i);
    const float v = maxValue;
    const float p = v * (1 - saturation);
    const float q = v * (1 - saturation * f);
    const float u = v * (1 - saturation * (1 - f));
    switch (i)
    {
    case 0:
        return {v, u, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, u, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {u, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

namespace PerkSliderDetail
{

// Stops the tweens filed under the wrapper's key, whatever property they move, so it has to run
// before new ones are started on that wrapper.
template <class T>
void KillTweens(T& wrapper)
{
    CTweenRunner::Current().KillTweensOf(CUiComponentTweenExtensions::TargetKey(&wrapper));
}

/// The colour painted with the target's own alpha kept.
SColor KeepingAlpha(const SColor& color, const SColor& own)
{
    return color.WithAlpha(own.a);
}

} // namespace PerkSliderDetail

void CPerkSlider::Inject(IUnlockConditionManager& unlockConditionManager, CPerksLevelsProvider& levelsProvider,
                         OrvaneEngine::ITranslation& translation, OrvaneEngine::ICtsProvider& ctsProvider,
                         OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _unlockConditionManager = &unlockConditionManager;
    _levelsProvider = &levelsProvider;
    _translation = &translation;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CPerkSlider::Initialize()
{
    // The backgrounds' own colours are stored before a pulse can paint over them, as the reminder
    // returns to these values.
    _reminderTargets.push_back({_sliderBackground, _sliderBackground->Color()});
    for (const auto& background : _extraBackgrounds)
    {
        _reminderTargets.push_back({background, background->Color()});
    }
    _eventBus->Subscribe(this, &CPerkSlider::OnGameModeActivated);
    _eventBus->Subscribe(this, &CPerkSlider::OnPerkStatusChanged);
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal&) { RefreshUnlocked(); });
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { UpdateText(); });
    // Comes last, because the first drawing may already restore the reminder targets and start the
    // tasks.
    RefreshUnlocked();
}

void CPerkSlider::OnDestroy()
{
    _reveal.Cancel();
    _reminder.Cancel();
    _rainbow.Cancel();
}

void CPerkSlider::RefreshUnlocked()
{
    // The flag is set first, since UpdateSlider reads it to decide whether to draw.
    SetActive(_unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock));
    UpdateSlider();
}

void CPerkSlider::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        RefreshUnlocked();
    }
}

void CPerkSlider::OnPerkStatusChanged(const CPerkStatusChangedSignal&)
{
    // Sent by every card on screen and by the model for one change: the gauge only reads where the perks stand.
    UpdateSlider();
}

void CPerkSlider::SetActive(bool active)
{
    _isUpdating = active;
    // Hidden through alpha alone; the object itself is not switched off.
    _canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
}

float CPerkSlider::GradientPosition() const
{
    const int maxLevel = _levelsProvider->GetMaxLevel();
    // The level reached as a share of the highest: level 2 of 4 gives 0.5. It works from the
    // stored count, so _perksActive has to be fresh.
    return static_cast<float>(_levelsProvider->GetLevel(_perksActive)) / static_cast<float>(maxLevel);
}

const std::vector<SColor>& CPerkSlider::FillGradient() const
{
    return _levelsProvider->AreExtendedLevelsEnabled() ? _extendedSliderGradient : _sliderGradient;
}

const std::vector<SColor>& CPerkSlider::GlowGradient() const
{
    return _levelsProvider->AreExtendedLevelsEnabled() ? _extendedGlowGradient : _glowGradient;
}

void CPerkSlider::UpdateSlider()
{
    // Stopped ahead of the hidden check, so a gauge that has just been locked does not go on
    // cycling.
    _rainbow.Cancel();
    _perksActive = static_cast<int>(_user->Perks().GetActivePerks().size());
    // Also ahead of the hidden check: the extra bars depend on _isUpdating and have to be put away
    // when the gauge is hidden.
    RefreshExtraSlidersVisibility();
    if (!_isUpdating)
    {
        return;
    }
    CancelReminder();
    const float t = GradientPosition();
    AnimateBaseSlider(t);
    AnimateGlow(t);
    if (_levelsProvider->AreExtendedLevelsEnabled())
    {
        AnimateExtraBars(t);
    }
    if (_rainbowAtMaxLevel && _levelsProvider->AreExtendedLevelsEnabled() && _perksActive >= CPerksLevelsProvider::ExtendedMaxLevel)
    {
        // Started after the tweens, whose running time the task first waits out.
        _rainbow = RunRainbow(t);
        _rainbow.CancelledBy(_ctsProvider->Token()).OwnedBy(*this).Forget();
    }
    UpdateText();
    if (_perksActive == 0)
    {
        RestartReminder();
    }
}

void CPerkSlider::AnimateBaseSlider(float t)
{
    PerkSliderDetail::KillTweens(*_slider);
    PerkSliderDetail::KillTweens(*_sliderFill);
    // The base slider is full at BaseSliderMaxLevel perks; further ones show in the extra bars
    // alone.
    const float value = static_cast<float>(std::clamp(_perksActive, 0, BaseSliderMaxLevel)) / static_cast<float>(BaseSliderMaxLevel);
    CUiComponentTweenExtensions::DOValue(*_slider, value, _sliderAnimationTime).SetEase(EEase::OutCubic);
    CUiComponentTweenExtensions::DOColor(*_sliderFill, EvaluateGradient(FillGradient(), t), _sliderAnimationTime, true)
        .SetEase(EEase::OutCubic);
}

void CPerkSlider::AnimateGlow(float t)
{
    PerkSliderDetail::KillTweens(*_glow);
    CUiComponentTweenExtensions::DOColor(*_glow, EvaluateGradient(GlowGradient(), t), _sliderAnimationTime, false).SetEase(EEase::OutCubic);
}

void CPerkSlider::AnimateExtraBars(float t)
{
    const SColor color = EvaluateGradient(FillGradient(), t);
    for (std::size_t j = 0; j < _extraFills.size(); ++j)
    {
        auto& bar = *_extraFills[j];
        // One call clears both the fill and the colour tween, so it must stand before either new
        // one.
        PerkSliderDetail::KillTweens(bar);
        // Each bar is either full or empty, and bar j needs BaseSliderMaxLevel + 1 + j perks. With
        // a base of 3, bar 0 fills at four perks and bar 1 at five.
        const float fill = _perksActive >= BaseSliderMaxLevel + 1 + static_cast<int>(j) ? 1.0f : 0.0f;
        CUiComponentTweenExtensions::DOFill(bar, fill, _sliderAnimationTime).SetEase(EEase::OutCubic);
        CUiComponentTweenExtensions::DOColor(bar, color, _sliderAnimationTime, true).SetEase(EEase::OutCubic);
    }
}

void CPerkSlider::RefreshExtraSlidersVisibility()
{
    const bool visible = _perksActive > 2 && _levelsProvider->AreExtendedLevelsEnabled() && _isUpdating;
    if (_extraSlidersVisible == visible)
    {
        return;
    }
    // The optional is empty until the first call, which sets the groups at once instead of fading
    // them.
    const bool first = !_extraSlidersVisible.has_value();
    // A reveal still waiting would otherwise fade the bars in after they were hidden.
    _reveal.Cancel();
    _extraSlidersVisible = visible;
    if (!visible)
    {
        FadeExtraGroups(0, first ? 0.0f : _extraSliderFadeTime);
    }
    else if (first)
    {
        FadeExtraGroups(1, 0);
    }
    else
    {
        _reveal = RevealExtraSliders();
        _reveal.CancelledBy(_ctsProvider->Token()).OwnedBy(*this).Forget();
    }
}

CTask<> CPerkSlider::RevealExtraSliders()
{
    // Reads the value the slider shows, which a tween is moving, so the extra bars appear only
    // once the base gauge has filled that far.
    co_await Until([this] { return _slider->Value() >= ExtraSlidersRevealFill; });
    FadeExtraGroups(1, _extraSliderFadeTime);
}

void CPerkSlider::FadeExtraGroups(float alpha, float duration)
{
    for (const auto& group : _extraGroups)
    {
        // Needed for the immediate case as well: a fade still running would overwrite the alpha
        // set below.
        CTweenRunner::Current().KillTweensOf(CUiComponentTweenExtensions::TargetKey(group.Get()));
        if (duration <= 0)
        {
            group->SetAlpha(alpha);
        }
        else
        {
            CUiComponentTweenExtensions::DOFade(*group, alpha, duration);
        }
    }
}

CTask<> CPerkSlider::RunRainbow(float t)
{
    // Lets the tweens from UpdateSlider finish, since they write to the same images.
    co_await Delay(_sliderAnimationTime);
    // The start colours are taken once and turned by the total offset each frame, so rounding
    // errors do not pile up.
    const SColor fill = EvaluateGradient(FillGradient(), t);
    const SColor glow = EvaluateGradient(GlowGradient(), t);
    float elapsed = 0;
    // Has no end of its own and stops by cancellation: from UpdateSlider, OnDestroy or the token.
    while (true)
    {
        // One full turn takes _rainbowCycleTime, so half of that time gives 0.5. RotateHue drops
        // whole turns, and elapsed can simply grow.
        const float offset = elapsed / _rainbowCycleTime;
        const SColor rotatedFill = RotateHue(fill, offset);
        _sliderFill->SetColor(PerkSliderDetail::KeepingAlpha(rotatedFill, _sliderFill->Color()), true);
        for (const auto& bar : _extraFills)
        {
            bar->SetColor(PerkSliderDetail::KeepingAlpha(rotatedFill, bar->Color()), true);
        }
        _glow->SetColor(PerkSliderDetail::KeepingAlpha(RotateHue(glow, offset), _glow->Color()), true);
        co_await NextFrame();
        elapsed += CScheduler::Current().DeltaTime();
    }
}

void CPerkSlider::UpdateText()
{
    if (!_enableText)
    {
        _text->SetValue("");
        return;
    }
    if (_perksActive == 0)
    {
        _text->SetValue(_translation->GetText("PerkSlider.NoPerksActive").value_or(""));
        return;
    }
    // With three perks active this gives "3x " followed by the translated text.
    _text->SetValue(Format("{0}x {1}", _perksActive, _translation->GetText("PerkSlider.PerksActive").value_or("")));
}

void CPerkSlider::CancelReminder()
{
    // The task is stopped before the colours are restored, so it cannot start another pulse over
    // them.
    _reminder.Cancel();
    RestoreReminderColours();
}

void CPerkSlider::RestartReminder()
{
    _reminder.Cancel();
    if (_perksActive != 0)
    {
        return;
    }
    _reminder = RunReminder();
    _reminder.CancelledBy(_ctsProvider->Token()).OwnedBy(*this).Forget();
}

CTask<> CPerkSlider::RunReminder()
{
    while (_perksActive == 0)
    {
        co_await Delay(_noPerksReminderTime);
        // Checked again after the wait, in which a perk may have started.
        if (_perksActive != 0)
        {
            co_return;
        }
        // Two pulses run back to back, and then the loop waits the full reminder time again.
        co_await PlayReminderPulse();
        co_await PlayReminderPulse();
    }
}

CTask<> CPerkSlider::PlayReminderPulse()
{
    // Cut short, the pulse leaves every target in its own colour.
    bool finished = false;
    // The guard reads finished by reference, so that variable is declared before it and outlives
    // it. IsAlive keeps it from touching the images of a destroyed component.
    CScopeGuard restore(
        [this, &finished]
        {
            if (!finished && IsAlive())
            {
                RestoreReminderColours();
            }
        });
    for (auto& target : _reminderTargets)
    {
        PerkSliderDetail::KillTweens(*target.Image);
        CUiComponentTweenExtensions::DOColor(*target.Image, _reminderAnimationColor, _reminderAnimationTime, true).SetEase(EEase::InCubic);
    }
    co_await Delay(_reminderAnimationTime);
    for (auto& target : _reminderTargets)
    {
        PerkSliderDetail::KillTweens(*target.Image);
        // Returns to the stored colour; the image itself holds the reminder's colour by now.
        CUiComponentTweenExtensions::DOColor(*target.Image, target.Color, _reminderAnimationTime, true).SetEase(EEase::InCubic);
    }
    co_await Delay(_reminderAnimationTime);
    // Set only after the way back has had its full time, so the guard leaves a complete pulse
    // alone.
    finished = true;
}

void CPerkSlider::RestoreReminderColours()
{
    for (auto& target : _reminderTargets)
    {
        // An image that no longer exists is skipped.
        if (target.Image)
        {
            // A tween left running would paint over the colour set on the next line.
            PerkSliderDetail::KillTweens(*target.Image);
            target.Image->SetColor(target.Color, true);
        }
    }
}

} // namespace Morvik
