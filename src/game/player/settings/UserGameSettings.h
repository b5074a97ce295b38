#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "engine/locale/LanguageCodes.h"
#include "game/messages/account/EGraphicsQuality.h"
#include "game/player/settings/GameSettingsRecord.h"

#include <string>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
class IHapticsService;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

struct CBulletTimeSignal;
struct CDebugConfig;

/// The player's game settings. Each setter stores the value, applies it at once to the service concerned and asks
/// for a local save, so that a choice is not lost when the game closes before some other save.
class CUserGameSettings final : public Platform::CLifetimeOwner
{
public:
    static constexpr float AimSensitivityMinValue = 0.0f;
    static constexpr float AimSensitivityMaxValue = 1.0f;
    static constexpr float AimSensitivityDefaultValue = 0.5f;

    CUserGameSettings(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, OrvaneEngine::IAudioManager& audioManager,
                      OrvaneEngine::IHapticsService& haptics, const CDebugConfig& debugConfig);

    bool IsMusicOn() const { return _record.IsMusicOn; }
    bool IsSoundOn() const { return _record.IsSoundOn; }
    bool CanShowFps() const { return _record.CanShowFps; }
    bool CanVibrate() const { return _record.CanVibrate; }
    float AimSensitivity() const { return _record.AimSensitivity; }
    bool IsNotificationOn() const { return _record.IsNotificationOn; }
    EGameFrameRate FrameRate() const { return _record.FrameRate; }
    OrvaneEngine::ELanguageCode Language() const { return _record.Language; }
    EGraphicsQuality GraphicQuality() const { return _record.GraphicQuality; }
    /// All nine values, as the save mapper writes them.
    const SGameSettingsRecord& Record() const { return _record; }

    void SetEnableMusic(bool on);
    void SetEnableSound(bool on);
    void SetEnableShowFps(bool on);
    void SetEnableVibration(bool on);
    void SetAimSensitivity(float value);
    void SetEnableNotification(bool on);
    void SetFrameRate(EGameFrameRate rate);
    void SetLanguage(OrvaneEngine::ELanguageCode language);
    void SetGraphicQuality(EGraphicsQuality quality);

    /// The defaults of a new player.
    void FirstSetup();
    /// The settings of the local save.
    void Setup(const SGameSettingsRecord& data);

    /// The mixer groups set on the component in the scene.
    std::string MusicGroup = "Music";
    std::string SoundGroup = "Sounds";

private:
    void ApplyMusic(bool on);
    void ApplySound(bool on);
    void ApplyShowFps(bool on);
    // The kill camera is a picture of its own: the frame counter steps aside while it flies and comes back after.
    void OnBulletTime(const CBulletTimeSignal& signal);
    void ApplyNotification(bool on);
    void ApplyFrameRate(EGameFrameRate rate);
    void ApplyLanguage(OrvaneEngine::ELanguageCode language);
    void ApplyGraphicQuality(EGraphicsQuality quality);
    void RequestLocalSave();
    Platform::CTask<> SetFpsCounterNextFrame(bool on);
    Platform::CTask<> SetNotificationsNextFrame(bool on);

    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::ITranslation& _translation;
    OrvaneEngine::IAudioManager& _audioManager;
    OrvaneEngine::IHapticsService& _haptics;
    const CDebugConfig& _debugConfig;
    SGameSettingsRecord _record;
};

} // namespace Morvik
