/*
 * Holds the current settings in one record and pushes each change to audio, translation, the
 * device or the event bus. The Apply methods store and apply a value without calling
 * RequestLocalSave; the setters for the player's choices add that call, except aim sensitivity and
 * graphic quality, which send signals of their own. FirstSetup and Setup run through the same
 * steps with default or loaded values.
 */
#include "game/player/settings/UserGameSettings.h"

#include "platform/device/Device.h"
#include "engine/audio/AudioManager.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "engine/services/HapticsService.h"
#include "engine/translation/Translation.h"
#include "game/config/DebugConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

using OrvaneEngine::CPlatform;
using OrvaneEngine::ELanguageCode;

namespace
{
constexpr const char* MusicVolumeParameter = "musicVolume";
constexpr const char* SoundVolumeParameter = "soundsVolume";
// The phones the game targets refresh at this rate; desktops leave the pace to the platform.
constexpr int MobileScreenRefreshRate = 60;
} // namespace

void CUserGameSettings::RequestLocalSave()
{
    _eventBus.Send(CLocalSaveRequestedSignal());
}

void CUserGameSettings::ApplyMusic(bool on)
{
    _record.IsMusicOn = on;
    // Switching off sets the volume to 0 and does not stop playback here. The group name is read
    // at each call, so a changed MusicGroup counts only from the next one.
    _audioManager.SetVolume(MusicGroup, MusicVolumeParameter, on ? 1.0f : 0.0f);
}

void CUserGameSettings::ApplySound(bool on)
{
    _record.IsSoundOn = on;
    _audioManager.SetVolume(SoundGroup, SoundVolumeParameter, on ? 1.0f : 0.0f);
}

CUserGameSettings::CUserGameSettings(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation,
                                     OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IHapticsService& haptics,
                                     const CDebugConfig& debugConfig)
    : _eventBus(eventBus), _translation(translation), _audioManager(audioManager), _haptics(haptics), _debugConfig(debugConfig)
{
    _eventBus.Subscribe(this, &CUserGameSettings::OnBulletTime);
}

void CUserGameSettings::OnBulletTime(const CBulletTimeSignal& signal)
{
    // The counter shows only if the setting is on and no bullet time is active, so the end of
    // bullet time does not bring back a counter the player switched off.
    _eventBus.ProcessTask(CSetActiveFpsCounterTask(_record.CanShowFps && !signal.IsActive));
}

Platform::CTask<> CUserGameSettings::SetFpsCounterNextFrame(bool on)
{
    // The value is a by-value parameter, so it is kept across the wait, and two quick switches
    // each send their own value.
    co_await Platform::NextFrame();
    _eventBus.ProcessTask(CSetActiveFpsCounterTask(on));
}

Platform::CTask<> CUserGameSettings::SetNotificationsNextFrame(bool on)
{
    co_await Platform::NextFrame();
    _eventBus.ProcessTask(CSetNotificationsActiveTask(on));
}

void CUserGameSettings::ApplyShowFps(bool on)
{
    _record.CanShowFps = on;
    // The record changes at once, but the counter follows a frame later because the task is
    // started here and not awaited.
    SetFpsCounterNextFrame(on).Forget();
}

void CUserGameSettings::ApplyNotification(bool on)
{
    _record.IsNotificationOn = on;
    SetNotificationsNextFrame(on).Forget();
}

void CUserGameSettings::ApplyFrameRate(EGameFrameRate rate)
{
    // Returning before the record is written keeps the earlier rate, both stored and on the
    // device.
    if (rate == EGameFrameRate::None)
    {
        return;
    }
    _record.FrameRate = rate;
    switch (rate)
    {
    case EGameFrameRate::FrameRate30:
        Platform::CDevice::SetTargetFrameRate(30);
        break;
    case EGameFrameRate::FrameRate60:
        Platform::CDevice::SetTargetFrameRate(60);
        break;
    // Max lands here, and so would a number outside the enum: 60 on a mobile device, -1 elsewhere.
    default:
        Platform::CDevice::SetTargetFrameRate(CPlatform::IsMobileDevice ? MobileScreenRefreshRate : -1);
        break;
    }
}

void CUserGameSettings::ApplyLanguage(ELanguageCode language)
{
    _record.Language = language;
    _translation.SetLanguage(language);
}

void CUserGameSettings::ApplyGraphicQuality(EGraphicsQuality quality)
{
    // The old quality must be read before the record is overwritten, since the signal below
    // carries both.
    const EGraphicsQuality old = _record.GraphicQuality;
    _record.GraphicQuality = quality;
    // This task carries no quality, so the record already holds the new one when it runs.
    _eventBus.ProcessTask(CSetGraphicsCapabilitiesTask());
    _eventBus.Send(CGraphicQualityChangedSignal(quality, old));
}

void CUserGameSettings::SetEnableMusic(bool on)
{
    ApplyMusic(on);
    RequestLocalSave();
}

void CUserGameSettings::SetEnableSound(bool on)
{
    ApplySound(on);
    RequestLocalSave();
}

void CUserGameSettings::SetEnableShowFps(bool on)
{
    ApplyShowFps(on);
    RequestLocalSave();
}

void CUserGameSettings::SetEnableVibration(bool on)
{
    _record.CanVibrate = on;
    // A short pulse confirms switching on; switching off stays still.
    if (on)
    {
        _haptics.Vibrate(OrvaneEngine::EHapticsType::Light);
    }
    RequestLocalSave();
}

void CUserGameSettings::SetAimSensitivity(float value)
{
    // Saved locally through its own signal.
    _record.AimSensitivity = value;
    _eventBus.Send(CAimSensitivityChangedSignal(value));
}

void CUserGameSettings::SetEnableNotification(bool on)
{
    ApplyNotification(on);
    RequestLocalSave();
}

void CUserGameSettings::SetFrameRate(EGameFrameRate rate)
{
    // ApplyFrameRate would ignore None by itself; returning here also avoids asking for a save
    // when nothing changed.
    if (rate == EGameFrameRate::None)
    {
        return;
    }
    ApplyFrameRate(rate);
    RequestLocalSave();
}

void CUserGameSettings::SetLanguage(ELanguageCode language)
{
    ApplyLanguage(language);
    RequestLocalSave();
}

void CUserGameSettings::SetGraphicQuality(EGraphicsQuality quality)
{
    // Saved locally through its own signal.
    ApplyGraphicQuality(quality);
}

void CUserGameSettings::FirstSetup()
{
    ApplyMusic(true);
    ApplySound(true);
    ApplyShowFps(CPlatform::IsDebug);
    // This uses the setter, so the change signal goes out during setup too.
    SetAimSensitivity(AimSensitivityDefaultValue);
    // Written straight to the record, because SetEnableVibration would vibrate and request a save.
    _record.CanVibrate = true;
    ApplyNotification(true);
    ApplyFrameRate(CPlatform::IsMobileDevice ? EGameFrameRate::FrameRate60 : EGameFrameRate::Max);
    // A debug language other than None wins over the system language.
    ApplyLanguage(_debugConfig.LanguageToDebug() != ELanguageCode::None ? _debugConfig.LanguageToDebug() : _translation.SystemLanguage());
    // Another part of the game may answer with a quality; without an answer the lowest-risk choice
    // Low is used.
    const auto quality = _eventBus.ProcessTask<CDetermineQualityRequest, CDetermineQualityResponse>(CDetermineQualityRequest());
    ApplyGraphicQuality(quality ? quality->Quality : EGraphicsQuality::Low);
}

void CUserGameSettings::Setup(const SGameSettingsRecord& data)
{
    ApplyMusic(data.IsMusicOn);
    ApplySound(data.IsSoundOn);
    ApplyShowFps(data.CanShowFps);
    _record.CanVibrate = data.CanVibrate;
    SetAimSensitivity(data.AimSensitivity);
    ApplyNotification(data.IsNotificationOn);
    // A loaded None leaves the rate in the record as it was, which is FrameRate60 on a fresh
    // object.
    ApplyFrameRate(data.FrameRate);
    // The debug language also replaces the loaded one in the record, so Record() returns it from
    // then on.
    ApplyLanguage(_debugConfig.LanguageToDebug() != ELanguageCode::None ? _debugConfig.LanguageToDebug() : data.Language);
    ApplyGraphicQuality(data.GraphicQuality);
}

} // namespace Morvik
