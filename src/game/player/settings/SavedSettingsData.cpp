/*
 * Converts the saved settings to JSON, back from it, and to the record that the live settings
 * take. Writing and reading share the one member list, so a field added there takes part in both
 * directions, while ToRecord copies field by field and has to be extended separately.
 */
#include "game/player/settings/SavedSettingsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

SGameSettingsRecord CSavedSettingsData::ToRecord() const
{
    // The record starts with its own defaults, so a field left out below would show that default,
    // such as music on, instead of the saved value.
    SGameSettingsRecord record;
    record.IsMusicOn = _isMusicOn;
    record.IsSoundOn = _isSoundOn;
    record.CanShowFps = _canShowFps;
    record.CanVibrate = _canVibrate;
    record.IsNotificationOn = _isNotificationOn;
    record.AimSensitivity = _aimSensitivity;
    record.FrameRate = _frameRate;
    record.Language = _language;
    record.GraphicQuality = _graphicQuality;
    return record;
}

// The return type is deduced, so this definition has to stand before ToJson and FromJson, which
// use it.
auto CSavedSettingsData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_isMusicOn", &CSavedSettingsData::_isMusicOn},
                      SaveJson::SMember{"_isSoundOn", &CSavedSettingsData::_isSoundOn},
                      SaveJson::SMember{"_canShowFps", &CSavedSettingsData::_canShowFps},
                      SaveJson::SMember{"_canVibrate", &CSavedSettingsData::_canVibrate},
                      SaveJson::SMember{"_isNotificationOn", &CSavedSettingsData::_isNotificationOn},
                      SaveJson::SMember{"_aimSensitivity", &CSavedSettingsData::_aimSensitivity},
                      SaveJson::SMember{"_frameRate", &CSavedSettingsData::_frameRate},
                      SaveJson::SMember{"_language", &CSavedSettingsData::_language},
                      SaveJson::SMember{"_graphicQuality", &CSavedSettingsData::_graphicQuality}};
}

Platform::CJson CSavedSettingsData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedSettingsData CSavedSettingsData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedSettingsData>(json, SavedMembers());
}

} // namespace Morvik
