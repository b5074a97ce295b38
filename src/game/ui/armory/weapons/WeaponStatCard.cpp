/*
 * Drives a weapon stat card from provider data to the screen. Repaint asks the provider for the
 * stat's progress, shows the value as text and passes the same data to the bar, which turns its
 * fractions into layer widths. An upgrade signal repaints the card and, if the upgraded part
 * carries the stat, plays the flourish with particles. The description tab runs beside this:
 * opening it tells the other cards to close theirs and starts a timer. The bar must measure its
 * width, and the card must receive its provider, before the first Repaint.
 */
#include "game/ui/armory/weapons/WeaponStatCard.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/WeaponTierConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/armory/widgets/ArmoryHudStatDescriptionTabAnimator.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CWeaponStatProgressbar);
REGISTER_COMPONENT(CWeaponStatProgressBarAnimator);
REGISTER_COMPONENT(CWeaponStatCard);

// The bar

void CWeaponStatProgressbar::Initialize()
{
    // The padding comes off both sides, so a background 200 wide leaves 196 for the layers. It is
    // measured once; until then the width is 0 and SetProgress would collapse each layer.
    _progressWidth = _mainBackground->Rect().Size.x - 2 * Padding;
    if (_glow)
    {
        _originalGlowWidth = _glow->SizeDelta().x;
    }
}

void CWeaponStatProgressbar::SetWidth(CRectTransform& rect, float width) const
{
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

// Starts from the width the layer has now, so a bar stopped halfway moves on from there without a
// jump. The tween is added at the end of _tweens, which SetProgress relies on.
void CWeaponStatProgressbar::Animate(CRectTransform& rect, float width, float duration, float delay)
{
    auto* target = &rect;
    _tweens.push_back(TweenFloat(*this, rect.SizeDelta().x, width, duration, [this, target](float w) { SetWidth(*target, w); })
                          .SetDelay(delay)
                          .SetUnscaled());
}

void CWeaponStatProgressbar::KillTweens()
{
    for (auto& tween : _tweens)
    {
        tween.Kill();
    }
    _tweens.clear();
}

void CWeaponStatProgressbar::SetProgress(const CWeaponStatProgressData& data)
{
    // Old tweens must stop first, or they would keep writing widths over the ones set below.
    KillTweens();
    const float width = _progressWidth;
    // Fractions become widths on one scale: with 196 available, 0.5 gives 98 and 0.8 gives 156.8.
    const float current = width * data.CurrentProgress;
    const float full = width * data.MaxProgress;
    _currentTarget = current;
    _maxTarget = full;
    _bonusShown = data.CanShowBonus;

    if (data.IsPartsMode)
    {
        SetWidth(*_generalSlider, current);
    }
    else
    {
        Animate(*_generalSlider, current, 0.1f);
        // back() is the tween that Animate has just added, so nothing may be pushed between the
        // two lines. The recompute at the end of this method runs while the slider is still
        // moving; this one picks up its final width.
        _tweens.back().OnComplete([this] { RecomputeGlowNextFrame().Forget(); });
    }

    auto* group = &*_bonusGroup;
    if (data.CanShowBonus)
    {
        // Even a small gain stays visible, but it never reaches past the fully upgraded value.
        const float next = std::min(full, std::max(width * data.NextUpgradeProgress, current + MinBonusBarWidth));
        // With 196 available, a current width of 98 and a next progress of 0.52, the raw 101.92 is
        // lifted to 113. If the full width were 105, the result would be 105.
        _nextTarget = next;
        _nextSlider->Object().SetActive(true);
        if (data.IsPartsMode)
        {
            // Put back to the current width first, so the gain grows out of the present value
            // whatever the previously viewed part showed.
            SetWidth(*_nextSlider, current);
            Animate(*_nextSlider, next, BarMoveDuration, 0.05f);
            _tweens.push_back(TweenFloat(*this, group->Alpha(), 1, 0.05f, [group](float a) { group->SetAlpha(a); }).SetUnscaled());
        }
        else
        {
            SetWidth(*_nextSlider, next);
            group->SetAlpha(1);
        }
        _bonusText->SetValue(data.NextUpgradeDifferencePercent);
    }
    else if (data.IsPartsMode)
    {
        // The layer stays active here so that it can be seen shrinking. The fade ends after 0.13
        // seconds, just before the 0.16 second shrink does.
        _nextTarget = current;
        _tweens.push_back(
            TweenFloat(*this, group->Alpha(), 0, 0.05f, [group](float a) { group->SetAlpha(a); }).SetDelay(0.08f).SetUnscaled());
        Animate(*_nextSlider, current, BarMoveDuration);
    }
    else
    {
        _nextTarget = current;
        _nextSlider->Object().SetActive(false);
        group->SetAlpha(0);
        SetWidth(*_nextSlider, current);
    }

    if (data.IsPartsMode)
    {
        SetWidth(*_maxSlider, full);
    }
    else
    {
        Animate(*_maxSlider, full, BarMoveDuration);
    }
    RecomputeGlowNextFrame().Forget();
}

// The glow is twice as wide as the value bar but never wider than its original width. With an
// original width of 120, a bar of 30 gives 60 and a bar of 98 gives 120.
CTask<> CWeaponStatProgressbar::RecomputeGlowNextFrame()
{
    co_await NextFrame();
    if (_glow)
    {
        SetWidth(*_glow, std::min(_originalGlowWidth, 2 * _generalSlider->SizeDelta().x));
    }
}

// The upgrade flourish

void CWeaponStatProgressBarAnimator::PlayAnimation(std::function<void()> onComplete)
{
    // A replay drops the earlier callback without calling it and restarts the wait. If a second
    // upgrade comes 0.2 seconds into a 0.45 second flourish, completion is reported once, at 0.65
    // seconds.
    _onComplete = std::move(onComplete);
    _playTask.Cancel();
    _playTask = Play();
}

CTask<> CWeaponStatProgressBarAnimator::Play()
{
    _playing = true;
    auto& transform = _target->Transform();
    transform.SetLocalScale(vec3(1));
    TweenPunchScale(transform, vec3(0.08f), _duration * 0.6f, {.Vibrato = 2, .Elasticity = 0.4f}).SetUnscaled();
    if (_flash)
    {
        auto* flash = &*_flash;
        flash->SetAlpha(0.9f);
        TweenFloat(*this, 0.9f, 0, _duration, [flash](float a) { flash->SetAlpha(a); }).SetEase(EEase::OutSine).SetUnscaled();
    }
    // Waits for the flash, the longer of the two effects: at 0.45 seconds in all, the bounce is
    // over after 0.27.
    co_await DelayUnscaled(_duration);
    OnAnimationComplete();
}

void CWeaponStatProgressBarAnimator::OnAnimationComplete()
{
    _playing = false;
    // The callback is taken out before it runs, so it may start a new animation with its own
    // callback, and a repeated call here finds nothing left to run.
    if (auto done = std::exchange(_onComplete, nullptr))
    {
        done();
    }
}

// The card

const OrvaneEngine::CUiComponentText& CWeaponStatCard::ValueText() const
{
    return *_valueText;
}

void CWeaponStatCard::Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus,
                             const CResourceConfigs& resourceConfigs)
{
    _translation = &translation;
    _eventBus = &eventBus;
    _resourceConfigs = &resourceConfigs;
}

// Needs Inject first, as it uses all three services. The provider is kept by pointer and must
// outlive the card's use of it.
void CWeaponStatCard::Initialize(CWeaponStatProgressProvider& provider)
{
    _provider = &provider;
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { LoadTexts(); });
    _eventBus->Subscribe(this, &CWeaponStatCard::OnWeaponUpgraded);
    _eventBus->Subscribe(this, &CWeaponStatCard::OnDescriptionOpened);
    _eventBus->Subscribe(this, &CWeaponStatCard::OnTabSwitched);
    LoadTexts();
    const auto* config = _resourceConfigs->GetWeaponStatConfig(_statId);
    _iconImage->SetSprite(config ? LoadSpriteOrDefault(config->Icon) : nullptr);
    _descriptionTab->SetActive(false);
    _particleRoot->SetActive(false);
    _button->SetAction([this] { ToggleDescription(); });
    if (_descriptionButton)
    {
        _descriptionButton->SetAction([this] { ToggleDescription(); });
    }
}

// Also runs on each language change. A key without a translation is shown as the key itself.
void CWeaponStatCard::LoadTexts()
{
    const auto name = CWeaponStatResourceConfig::NameKey(_statId);
    const auto description = CWeaponStatResourceConfig::DescriptionKey(_statId);
    _nameText->SetValue(ToUpper(_translation->GetText(name).value_or(name)));
    _descriptionText->SetValue(_translation->GetText(description).value_or(description));
}

void CWeaponStatCard::Repaint(EWeaponId weaponId, int tier, EWeaponPartType selectedPart)
{
    const auto progress = _provider->GetProgress(weaponId, tier, selectedPart);
    _valueText->SetValue(progress.VisualValue);
    _progressBar->SetProgress(progress);
}

void CWeaponStatCard::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal)
{
    Repaint(signal.WeaponId, signal.Tier, signal.PartType);
    // Each initialized card hears the signal and repaints, but only those whose stat the upgraded
    // part carries go on to the flourish.
    if (!_provider->WeaponTierConfig().HasStatId(_statId, signal.PartType))
    {
        return;
    }
    _particleRoot->SetActive(true);
    _upgradeAnimator->PlayAnimation([this] { _particleRoot->SetActive(false); });
}

bool CWeaponStatCard::IsDescriptionOpen() const
{
    return _descriptionTab->ActiveSelf();
}

void CWeaponStatCard::ToggleDescription()
{
    if (IsDescriptionOpen())
    {
        CloseDescription().Forget();
        return;
    }
    // Sent with this card as the sender, so that OnDescriptionOpened closes the other cards and
    // leaves this one alone.
    _eventBus->Send(CWeaponStatDescriptionOpenedSignal(this));
    OpenDescription();
}

void CWeaponStatCard::OpenDescription()
{
    _descriptionTab->SetActive(true);
    _descriptionTabAnimator->PlayOpen().Forget();
    // Drops any earlier timeout, so a newly opened tab gets its full ten seconds.
    _timer.Cancel();
    _timer = CloseAfterTimeout();
}

CTask<> CWeaponStatCard::CloseAfterTimeout()
{
    co_await DelayUnscaled(DescriptionTabRemainTime);
    // Started as a task of its own because CloseDescription cancels _timer, which is the task
    // running here.
    CloseDescription().Forget();
}

CTask<> CWeaponStatCard::CloseDescription()
{
    // The tab stays active until its closing animation ends, so IsDescriptionOpen() is still true
    // meanwhile. A tap in that time lands here and changes nothing.
    if (_isClosing || !IsDescriptionOpen())
    {
        co_return;
    }
    _isClosing = true;
    // Clears the flag however the coroutine ends; left set, it would block every later close.
    CScopeGuard done([this] { _isClosing = false; });
    _timer.Cancel();
    co_await _descriptionTabAnimator->PlayClose();
    _descriptionTab->SetActive(false);
}

void CWeaponStatCard::OnDescriptionOpened(const CWeaponStatDescriptionOpenedSignal& signal)
{
    if (signal.Sender != this)
    {
        CloseDescription().Forget();
    }
}

void CWeaponStatCard::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Leaving the armory closes the description too, so it is not left open for the next visit.
    if (signal.ClosedTab == EMainMenuHudTabId::Armoury)
    {
        CloseDescription().Forget();
    }
}

} // namespace Morvik
