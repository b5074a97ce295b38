#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "game/tutorial/BaseTutorialProcess.h"

#include <optional>

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class CNewGamePlusProvider;
class IRemoteConfig;
enum class ETutorialRect : int;
struct CWeaponMissionNeededDialogSignal;

/// The weapon-upgrade tutorial: the first time a won player is told the next mission needs better parts on the rifle
/// held (not a rifle of another tier), it points at the dialog's upgrade button, follows the player into the armory to
/// the part's upgrade button and, once the rifle is ready, back to the mission's play button. The detailed variant has
/// the player walk the tabs by hand, with the tab to press blinking.
class CWeaponUpgradeTutorialProcess final : public CBaseTutorialProcess
{
public:
    static constexpr float DialogPointDelaySeconds = 0.2f;
    static constexpr float BlinkAlpha = 0.12f;
    static constexpr float BlinkSeconds = 0.5f;
    /// Real seconds after the last upgrade within which the ready dialog opens (the armory's go-to waits 0.8 s).
    static constexpr float ReadyDialogPatienceSeconds = 4.0f;

    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, IRemoteConfig& remoteConfig, const ServerData::CWeaponsConfigBase& weaponsConfig,
                const CNewGamePlusProvider& newGamePlus);

    ETutorialStateId State() const override { return _state; }
    ServerData::ETutorialType Type() const override;
    void Initialize() override;
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

    /// The variant of the current or last run; the weapon-needed dialog reads it to know whether to go to the
    /// armory by itself.
    bool IsDetailedVersion() const { return _isDetailedVersion; }
    bool IsBlinking() const { return _currentButtonTween.IsActive(); }

protected:
    void SetState(ETutorialStateId state) override { _state = state; }

private:
    /// Where a step points: the rect the touches may reach, the highlight (on another rect when given) and the hand.
    struct SPointing
    {
        ETutorialRect Rect;
        std::optional<ETutorialRect> HighlightRect;
        Platform::vec2 HighlightSize{0.0f};
        Platform::vec2 HighlightOffset{0.0f};
        Platform::vec2 HandOffset{0.0f};
        float HandRotation = 0.0f;
        /// Only this control takes touches while the hand points at it.
        bool LockTouches = true;
    };

    void QueueShortVariant();
    void QueueDetailedVariant();
    void TargetOnUpgradeDialogButton();
    void ShowHandToArmoryTabButton();
    void ShowHandToArmoryUpgradeButton();
    void TargetOnWeaponUpgradePartButton();
    void ShowHandToMapTabButton();
    void ShowHandToPlayButton();
    void OnWeaponUpgraded();
    void OnFurtherUpgrade();
    void WaitForReadyDialog();
    Platform::CTask<> ReleaseIfNoDialogComes();
    void PointAtUpgradeButton(bool lockTouches);
    void TargetOnDialogMenuPlayButton();
    void StartMission();
    void OnOtherMenuOpened(std::int32_t menuId);
    void ShowHandToTabButton(ETutorialRect tab);
    void StopBlink();
    /// Waits for the control to be pressable, so a step never locks the touches onto a control not there yet.
    Platform::CTask<> PointAt(SPointing pointing, float delaySeconds);
    void PointNow(const SPointing& pointing, Platform::CRectTransform& rect);
    /// The rect once its control is there to be pressed: registered, active, and not under a locked canvas group.
    Platform::CTask<Platform::CRef<Platform::CRectTransform>> WaitForPressable(ETutorialRect id);
    /// The dialog asks for part upgrades of the rifle held, not for a rifle of another tier.
    bool AsksForAnUpgrade(const CWeaponMissionNeededDialogSignal& signal) const;
    /// The equipped rifle still lacks an upgrade that the chapter's next mission asks for.
    bool HasUnmetRequirements() const;

    ETutorialStateId _state = ETutorialStateId::None;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<const CNewGamePlusProvider> _newGamePlus;
    /// Counts the pointings asked for: one still waiting for its rect gives way to any asked for after it.
    int _pointings = 0;
    bool _isDetailedVersion = false;
    /// The upgrade step is done but the mission still asks for more before the ready dialog comes.
    bool _isWaitingForLastUpgrade = false;
    bool _readyDialogOpened = false;
    /// Counts the starts, so that a wait of an earlier run does nothing to a later one.
    int _runs = 0;
    Platform::CTween _currentButtonTween;
};

} // namespace Morvik
