#pragma once

#include "platform/content/Fields.h"
#include "engine/locale/LanguageCodes.h"
#include "engine/prices/PriceTypes.h"
#include "engine/utils/AssetPathAttribute.h"
#include "data/campaign/MissionId.h"
#include "data/weapons/EWeaponId.h"
#include "game/messages/account/EGraphicsQuality.h"

namespace Morvik
{

/// What a mouse button does while the promotional-video controls are on.
enum class EMarketingControlAction : int
{
    HipLookAround = 0,
    AimLookAround = 1,
    Shoot = 2,
};
ENUM_NAMES(EMarketingControlAction, HipLookAround, AimLookAround, Shoot)

/// The promotional-video switch of how far enemies notice shots.
struct SAlertRangeDebug
{
    bool OverrideAlertRange() const { return _overrideAlertRange; }
    float AlertRangeOverride() const { return _alertRangeOverride; }

private:
    bool _overrideAlertRange = false;
    float _alertRangeOverride = 0;

    AUTHORED_FIELDS(SAlertRangeDebug, _overrideAlertRange, _alertRangeOverride)
};

/// The promotional-video switches of the enemies.
struct SEnemyDebug
{
    bool IdleEnemies() const { return _idleEnemies; }
    bool DisableBloodAndGore() const { return _disableBloodAndGore; }
    const SAlertRangeDebug& AlertRange() const { return _alertRange; }

private:
    bool _idleEnemies = false;
    bool _disableBloodAndGore = false;
    SAlertRangeDebug _alertRange;

    AUTHORED_FIELDS(SEnemyDebug, _idleEnemies, _disableBloodAndGore, _alertRange)
};

/// The promotional-video mouse controls.
struct SControlsDebug
{
    bool OverrideControls() const { return _overrideControls; }
    EMarketingControlAction LeftMouseButton() const { return _leftMouseButton; }
    EMarketingControlAction RightMouseButton() const { return _rightMouseButton; }

private:
    bool _overrideControls = false;
    EMarketingControlAction _leftMouseButton = EMarketingControlAction::HipLookAround;
    EMarketingControlAction _rightMouseButton = EMarketingControlAction::HipLookAround;

    AUTHORED_FIELDS(SControlsDebug, _overrideControls, _leftMouseButton, _rightMouseButton)
};

/// The promotional-video switches of the rifle.
struct SWeaponDebug
{
    bool StopIdleAnimation() const { return _stopIdleAnimation; }
    bool AimWithoutZooming() const { return _aimWithoutZooming; }
    bool AlwaysBulletTimeOverride() const { return _alwaysBulletTimeOverride; }
    const SControlsDebug& Controls() const { return _controls; }

private:
    bool _stopIdleAnimation = false;
    bool _aimWithoutZooming = false;
    bool _alwaysBulletTimeOverride = false;
    SControlsDebug _controls;

    AUTHORED_FIELDS(SWeaponDebug, _stopIdleAnimation, _aimWithoutZooming, _alwaysBulletTimeOverride, _controls)
};

/// The promotional-video switches of the mission screen.
struct SUiDebug
{
    bool HideGameplayHud() const { return _hideGameplayHud; }
    bool ShowPauseButton() const { return _showPauseButton; }
    bool ShowAgentMarkers() const { return _showAgentMarkers; }
    bool ShowCrosshair() const { return _showCrosshair; }
    bool HideCursor() const { return _hideCursor; }

private:
    bool _hideGameplayHud = false;
    bool _showPauseButton = false;
    bool _showAgentMarkers = false;
    bool _showCrosshair = false;
    bool _hideCursor = false;

    AUTHORED_FIELDS(SUiDebug, _hideGameplayHud, _showPauseButton, _showAgentMarkers, _showCrosshair, _hideCursor)
};

/// Every switch for recording promotional videos, as the debug config holds them.
struct SMarketingDebug
{
    bool IdleEnemies() const { return _enemy.IdleEnemies(); }
    bool DisableBloodAndGore() const { return _enemy.DisableBloodAndGore(); }
    bool OverrideAlertRange() const { return _enemy.AlertRange().OverrideAlertRange(); }
    float AlertRangeOverride() const { return _enemy.AlertRange().AlertRangeOverride(); }
    bool StopIdleAnimation() const { return _weapon.StopIdleAnimation(); }
    bool AimWithoutZooming() const { return _weapon.AimWithoutZooming(); }
    bool AlwaysBulletTimeOverride() const { return _weapon.AlwaysBulletTimeOverride(); }
    bool OverrideControls() const { return _weapon.Controls().OverrideControls(); }
    EMarketingControlAction LeftMouseButtonAction() const { return _weapon.Controls().LeftMouseButton(); }
    EMarketingControlAction RightMouseButtonAction() const { return _weapon.Controls().RightMouseButton(); }
    bool HideGameplayHud() const { return _ui.HideGameplayHud(); }
    bool ShowPauseButton() const { return _ui.ShowPauseButton(); }
    bool ShowAgentMarkers() const { return _ui.ShowAgentMarkers(); }
    bool ShowCrosshair() const { return _ui.ShowCrosshair(); }
    bool HideCursor() const { return _ui.HideCursor(); }

private:
    SEnemyDebug _enemy;
    SWeaponDebug _weapon;
    SUiDebug _ui;

    AUTHORED_FIELDS(SMarketingDebug, _enemy, _weapon, _ui)
};

/// What gameplay asks about promotional-video recording. This build records none, so every switch is off whatever
/// the debug config holds.
class CMarketingDebug final
{
public:
    CMarketingDebug() = delete;

    static bool IdleEnemies() { return false; }
    static bool DisableBloodAndGore() { return false; }
    static bool OverrideAlertRange() { return false; }
    static float AlertRangeOverride() { return 0; }
    static bool StopIdleAnimation() { return false; }
    static bool AimWithoutZooming() { return false; }
    static bool AlwaysBulletTimeOverride() { return false; }
    static bool OverrideControls() { return false; }
    static EMarketingControlAction LeftMouseButtonAction() { return EMarketingControlAction::HipLookAround; }
    static EMarketingControlAction RightMouseButtonAction() { return EMarketingControlAction::HipLookAround; }
    static bool HideGameplayHud() { return false; }
    static bool ShowPauseButton() { return false; }
    static bool ShowAgentMarkers() { return false; }
    static bool ShowCrosshair() { return false; }
    static bool HideCursor() { return false; }
};

/// The build's debug configuration, read from the settings: a forced language, currency and graphics quality, the
/// pop-up switch and the promotional-video switches. The defaults here are what a build without the file gets.
struct CDebugConfig
{
    static constexpr OrvaneEngine::AssetPathAttribute AssetPath{"Configs/DebugConfig", "DebugConfig"};

    /// With the editor, the quality used instead of the one detected from the device; a built game never uses it.
    EGraphicsQuality GraphicsQuality() const { return _graphicsQuality; }
    /// A language that replaces the player's at every start; None for the player's own.
    OrvaneEngine::ELanguageCode LanguageToDebug() const { return _languageToDebug; }
    /// The pop-up triggers act only while it is set, and while it is off the privacy-policy step counts as accepted;
    /// the game's pop-ups need it set.
    bool ShowPopUps() const { return _showPopUps; }
    void SetShowPopUps(bool showPopUps) { _showPopUps = showPopUps; }
    /// Whether the pop-up triggers act, for those that take the configuration as optional: a build without it shows
    /// its pop-ups.
    static bool PopUpsShown(const CDebugConfig* debugConfig) { return !debugConfig || debugConfig->ShowPopUps(); }
    /// A copy of the promotional-video switches as authored; gameplay reads CMarketingDebug instead.
    SMarketingDebug MarketingDebug() const { return _marketingDebug; }
    /// Play-testing choices of the editor.
    ServerData::EMissionVariant MissionVariant() const { return _missionVariant; }
    ServerData::EWeaponId ForceWeaponId() const { return _weaponId; }

private:
    EGraphicsQuality _graphicsQuality = EGraphicsQuality::High;
    OrvaneEngine::ELanguageCode _languageToDebug = OrvaneEngine::ELanguageCode::None;
    OrvaneEngine::ECurrencyType _currencyToDebug = OrvaneEngine::ECurrencyType::USD;
    bool _showPopUps = true;
    bool _pauseGameOnLostFocus = false;
    SMarketingDebug _marketingDebug;
    bool _playFromCurrentScenes = false;
    ServerData::EMissionVariant _missionVariant = ServerData::EMissionVariant::Default;
    ServerData::EWeaponId _weaponId = ServerData::EWeaponId::None;

    AUTHORED_FIELDS(CDebugConfig, _graphicsQuality, _languageToDebug, _currencyToDebug, _showPopUps, _pauseGameOnLostFocus, _marketingDebug,
                    _playFromCurrentScenes, _missionVariant, _weaponId)
};

} // namespace Morvik
