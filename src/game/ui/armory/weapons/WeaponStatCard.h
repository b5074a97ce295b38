#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponStatId.h"
#include "game/ui/armory/weapons/WeaponStatProviders.h"

#include <functional>
#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CArmoryHudStatDescriptionTabAnimator;
struct CArmoryWeaponUpgradedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CWeaponStatDescriptionOpenedSignal;

/// A stat's bar in three layers over one fixed scale: the weapon's value now, the gain of the selected part's next
/// upgrade, and the value with every part at its last level. A newer call stops an older animation where it stands.
class CWeaponStatProgressbar final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float BarMoveDuration = 0.16f;
    static constexpr float Padding = 2.0f;
    static constexpr float MinBonusBarWidth = 15.0f;

    void Initialize() override;
    void SetProgress(const CWeaponStatProgressData& data);

    /// The widths the layers are heading for.
    float CurrentTarget() const { return _currentTarget; }

private:
    void SetWidth(Platform::CRectTransform& rect, float width) const;
    void Animate(Platform::CRectTransform& rect, float width, float duration, float delay = 0);
    void KillTweens();
    Platform::CTask<> RecomputeGlowNextFrame();

    Platform::CRef<Platform::CRectTransform> _mainBackground;
    Platform::CRef<Platform::CRectTransform> _generalSlider;
    Platform::CRef<Platform::CRectTransform> _nextSlider;
    Platform::CRef<Platform::CRectTransform> _maxSlider;
    Platform::CRef<Platform::CCanvasGroup> _bonusGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _bonusText;
    Platform::COptionalRef<Platform::CRectTransform> _glow;

    float _progressWidth = 0;
    float _originalGlowWidth = 0;
    float _currentTarget = 0;
    float _nextTarget = 0;
    float _maxTarget = 0;
    bool _bonusShown = false;
    std::vector<Platform::CTween> _tweens;

    AUTHORED_FIELDS(CWeaponStatProgressbar, _mainBackground, _generalSlider, _nextSlider, _maxSlider, _bonusGroup, _bonusText, _glow)
};

/// The flourish a stat card plays when an upgrade raised its stat: the card bounces and a flash runs over it.
class CWeaponStatProgressBarAnimator final : public Platform::CComponent
{
public:
    void PlayAnimation(std::function<void()> onComplete);
    void OnAnimationComplete();
    bool IsPlaying() const { return _playing; }

private:
    Platform::CTask<> Play();

    Platform::CRef<Platform::CRectTransform> _target;
    Platform::COptionalRef<Platform::CCanvasGroup> _flash;
    float _duration = 0.45f;
    std::function<void()> _onComplete;
    Platform::CTask<> _playTask;
    bool _playing = false;

    AUTHORED_FIELDS(CWeaponStatProgressBarAnimator, _target, _flash, _duration)
};

class CResourceConfigs;

/// One stat of the viewed weapon: its name, icon, value and bar. Tapping it opens a short description for ten
/// seconds; only one card's description is open at a time.
class CWeaponStatCard final : public Platform::CComponent
{
public:
    using EWeaponId = ServerData::EWeaponId;
    using EWeaponPartType = ServerData::EWeaponPartType;
    static constexpr float DescriptionTabRemainTime = 10;

    void Inject(OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, const CResourceConfigs& resourceConfigs);
    /// Once, by the info panel, with the provider of the card's stat; the stat's icon comes from the resource configs.
    void Initialize(CWeaponStatProgressProvider& provider);
    void Repaint(EWeaponId weaponId, int tier, EWeaponPartType selectedPart);

    ServerData::EWeaponStatId Id() const { return _statId; }
    bool IsDescriptionOpen() const;
    const CWeaponStatProgressbar& ProgressBar() const { return *_progressBar; }
    const OrvaneEngine::CUiComponentText& ValueText() const;
    void ToggleDescription();
    Platform::CTask<> CloseDescription();

private:
    void LoadTexts();
    void OpenDescription();
    Platform::CTask<> CloseAfterTimeout();
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);
    void OnDescriptionOpened(const CWeaponStatDescriptionOpenedSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);

    ServerData::EWeaponStatId _statId = ServerData::EWeaponStatId::None;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    Platform::CRef<CWeaponStatProgressbar> _progressBar;
    Platform::CRef<CWeaponStatProgressBarAnimator> _upgradeAnimator;
    Platform::CRef<Platform::CObject> _particleRoot;
    Platform::CRef<Platform::CObject> _descriptionTab;
    Platform::CRef<CArmoryHudStatDescriptionTabAnimator> _descriptionTabAnimator;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    /// A tap on the open description counts as a tap on the card.
    Platform::COptionalRef<OrvaneEngine::CUiButton> _descriptionButton;

    CWeaponStatProgressProvider* _provider = nullptr;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CTask<> _timer;
    bool _isClosing = false;

    AUTHORED_FIELDS(CWeaponStatCard, _statId, _iconImage, _nameText, _valueText, _progressBar, _upgradeAnimator, _particleRoot,
                    _descriptionTab, _descriptionTabAnimator, _descriptionText, _button, _descriptionButton)
};

} // namespace Morvik
