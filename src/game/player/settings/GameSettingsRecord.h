/*
 * Defines the plain record of setting values that the live settings and their saved form exchange,
 * with the frame rate choices.
 */
#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/locale/LanguageCodes.h"
#include "game/messages/account/EGraphicsQuality.h"

namespace Morvik
{

enum class EGameFrameRate : int
{
    // CUserGameSettings ignores this value and keeps the rate it had.
    None = 0,
    FrameRate30 = 1,
    FrameRate60 = 2,
    Max = 3,
};
ENUM_NAMES(EGameFrameRate, None, FrameRate30, FrameRate60, Max)

/// The stored settings; only the local save carries them.
struct SGameSettingsRecord
{
    // These initial values differ from the zero defaults of CSavedSettingsData.
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool CanShowFps = false;
    bool CanVibrate = true;
    float AimSensitivity = 0.5f;
    bool IsNotificationOn = true;
    EGameFrameRate FrameRate = EGameFrameRate::FrameRate60;
    OrvaneEngine::ELanguageCode Language = OrvaneEngine::ELanguageCode::En;
    EGraphicsQuality GraphicQuality = EGraphicsQuality::Low;
};

} // namespace Morvik
