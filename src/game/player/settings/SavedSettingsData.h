#pragma once

#include "game/player/settings/UserGameSettings.h"

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The settings' part of the saved player; only the local save carries them, and the player reads them directly.
class CSavedSettingsData final
{
public:
    static constexpr const char* MemberName = "_settingsData";

    /// Every member at the format's default (false, 0), as a file without the record reads.
    CSavedSettingsData() = default;
    explicit CSavedSettingsData(const SGameSettingsRecord& settings)
        : _isMusicOn(settings.IsMusicOn),
          _isSoundOn(settings.IsSoundOn),
          _canShowFps(settings.CanShowFps),
          _canVibrate(settings.CanVibrate),
          _isNotificationOn(settings.IsNotificationOn),
          _aimSensitivity(settings.AimSensitivity),
          _frameRate(settings.FrameRate),
          _language(settings.Language),
          _graphicQuality(settings.GraphicQuality)
    {
    }

    bool IsMusicOn() const { return _isMusicOn; }
    bool IsSoundOn() const { return _isSoundOn; }
    bool CanShowFps() const { return _canShowFps; }
    bool CanVibrate() const { return _canVibrate; }
    bool IsNotificationOn() const { return _isNotificationOn; }
    float AimSensitivity() const { return _aimSensitivity; }
    EGameFrameRate FrameRate() const { return _frameRate; }
    OrvaneEngine::ELanguageCode Language() const { return _language; }
    EGraphicsQuality GraphicQuality() const { return _graphicQuality; }

    /// The settings as the player's settings take them.
    SGameSettingsRecord ToRecord() const;

    Platform::CJson ToJson() const;
    static CSavedSettingsData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    bool _isMusicOn = false;
    bool _isSoundOn = false;
    bool _canShowFps = false;
    bool _canVibrate = false;
    bool _isNotificationOn = false;
    float _aimSensitivity = 0.0f;
    EGameFrameRate _frameRate{};
    OrvaneEngine::ELanguageCode _language{};
    EGraphicsQuality _graphicQuality{};
};

} // namespace Morvik
