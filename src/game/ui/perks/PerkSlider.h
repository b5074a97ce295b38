/*
 * Sets out the perk gauge as one component whose state outlives a single refresh, with two colour
 * helpers that work on plain values and need no slider. Work comes in through the public update
 * and activation calls and through two signal handlers, and is split into private steps for the
 * bar, the glow, the extra bars and the text. The visual steps take a float position, the form in
 * which EvaluateGradient reads a gradient. Reveal, reminder and rainbow are tasks held in members,
 * and the last two can be asked about from outside.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentSlider.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

// Forward declarations are enough because this header touches these types only through references
// and service refs; code that uses their members has to include the definitions.
class CPerksLevelsProvider;
class CUser;
class IUnlockConditionManager;
struct CGameModeActivatedSignal;
struct CPerkStatusChangedSignal;

/// Colours spread evenly from 0 to 1, read at a fraction between them.
Platform::SColor EvaluateGradient(const std::vector<Platform::SColor>& keys, float t);
/// The colour with its hue turned on by a fraction of the wheel; the alpha comes out as 1.
Platform::SColor RotateHue(const Platform::SColor& color, float offset);

/// The main menu's gauge of the running perks: a bar that fills and warms with each perk, extra bars past the
/// third with the extended levels, a line that says how many run, a slow rainbow at the top level, and a pulse
/// that reminds the player now and then while none runs. It only reads the perks.
class CPerkSlider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float ExtraSlidersRevealFill = 0.95f;
    static constexpr int BaseSliderMaxLevel = 3;

    void Inject(IUnlockConditionManager& unlockConditionManager, CPerksLevelsProvider& levelsProvider,
                OrvaneEngine::ITranslation& translation, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user);
    void Initialize() override;

    void SetActive(bool active);
    void UpdateSlider();

    bool IsUpdating() const { return _isUpdating; }
    int PerksActive() const { return _perksActive; }
    // Empty means that no choice is recorded yet, which differs from a recorded false. Test the
    // held value: an optional that holds false still converts to true in a plain condition.
    std::optional<bool> ExtraSlidersVisible() const { return _extraSlidersVisible; }
    // The validity test comes first, so a handle that was never given a task counts as not running
    // and is not asked whether it is done.
    bool IsRainbowRunning() const { return _rainbow.IsValid() && !_rainbow.IsDone(); }
    bool IsReminderRunning() const { return _reminder.IsValid() && !_reminder.IsDone(); }

protected:
    void OnDestroy() override;

private:
    // Keeps an image and a colour together. The colour is held by value, so it does not follow
    // later changes to the image's own colour.
    struct SReminderTarget
    {
        Platform::CRef<OrvaneEngine::CUiComponentImage> Image;
        Platform::SColor Color;
    };

    void RefreshUnlocked();
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnPerkStatusChanged(const CPerkStatusChangedSignal& signal);
    float GradientPosition() const;
    // Both gradient pickers return a reference, so the list behind it must outlive the call, as a
    // member does and a local would not.
    const std::vector<Platform::SColor>& FillGradient() const;
    const std::vector<Platform::SColor>& GlowGradient() const;
    void AnimateBaseSlider(float t);
    void AnimateGlow(float t);
    void AnimateExtraBars(float t);
    void RefreshExtraSlidersVisibility();
    Platform::CTask<> RevealExtraSliders();
    void FadeExtraGroups(float alpha, float duration);
    // The position is passed by value, so the task has its own copy and does not lean on a
    // variable of the caller.
    Platform::CTask<> RunRainbow(float t);
    void UpdateText();
    void RestartReminder();
    void CancelReminder();
    Platform::CTask<> RunReminder();
    Platform::CTask<> PlayReminderPulse();
    void RestoreReminderColours();

    // The four colour lists have no default, unlike the times below, and are empty until they are
    // filled.
    std::vector<Platform::SColor> _sliderGradient;
    std::vector<Platform::SColor> _extendedSliderGradient;
    std::vector<Platform::SColor> _glowGradient;
    std::vector<Platform::SColor> _extendedGlowGradient;
    float _sliderAnimationTime = 0.5f;
    float _noPerksReminderTime = 5.0f;
    float _reminderAnimationTime = 0.25f;
    Platform::SColor _reminderAnimationColor{1.0f, 0.69f, 0.125f, 1.0f};
    bool _rainbowAtMaxLevel = false;
    float _rainbowCycleTime = 3.0f;
    bool _enableText = true;
    float _extraSliderFadeTime = 0.5f;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentSlider> _slider;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _sliderBackground;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _sliderFill;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _glow;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _extraFills;
    std::vector<Platform::CRef<Platform::CCanvasGroup>> _extraGroups;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _extraBackgrounds;

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<CPerksLevelsProvider> _levelsProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;

    std::optional<bool> _extraSlidersVisible;
    bool _isUpdating = false;
    int _perksActive = 0;
    std::vector<SReminderTarget> _reminderTargets;
    // The tasks are declared after the targets and the services, and members are destroyed in
    // reverse order, so the task handles go first.
    Platform::CTask<> _reveal;
    Platform::CTask<> _reminder;
    Platform::CTask<> _rainbow;

    // Fields are listed by name, so a renamed one must change here too. The services and the
    // running state are left out on purpose of this split: only the settings and scene references
    // above them are authored.
    AUTHORED_FIELDS(CPerkSlider, _sliderGradient, _extendedSliderGradient, _glowGradient, _extendedGlowGradient, _sliderAnimationTime,
                    _noPerksReminderTime, _reminderAnimationTime, _reminderAnimationColor, _rainbowAtMaxLevel, _rainbowCycleTime,
                    _enableText, _extraSliderFadeTime, _canvasGroup, _slider, _sliderBackground, _sliderFill, _text, _glow, _extraFills,
                    _extraGroups, _extraBackgrounds)
};

} // namespace Morvik
