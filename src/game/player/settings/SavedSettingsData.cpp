#include "game/player/settings/SavedSettingsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

SGameSettingsRecord CSavedSettingsData::ToRecord() const
{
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

CJson CSavedSettingsData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_isMusicOn", _isMusicOn);
    json.Set("_isSoundOn", _isSoundOn);
    json.Set("_canShowFps", _canShowFps);
    json.Set("_canVibrate", _canVibrate);
    json.Set("_isNotificationOn", _isNotificationOn);
    json.Set("_aimSensitivity", _aimSensitivity);
    json.Set("_frameRate", static_cast<int>(_frameRate));
    json.Set("_language", static_cast<int>(_language));
    json.Set("_graphicQuality", static_cast<int>(_graphicQuality));
    return json;
}

CSavedSettingsData CSavedSettingsData::FromJson(const CJson& json)
{
    // A missing setting reads as the format's default (false, 0), as every other member does.
    CSavedSettingsData data;
    data._isMusicOn = J::Bool(json, "_isMusicOn");
    data._isSoundOn = J::Bool(json, "_isSoundOn");
    data._canShowFps = J::Bool(json, "_canShowFps");
    data._canVibrate = J::Bool(json, "_canVibrate");
    data._isNotificationOn = J::Bool(json, "_isNotificationOn");
    data._aimSensitivity = J::Float(json, "_aimSensitivity");
    data._frameRate = J::Enum<EGameFrameRate>(json, "_frameRate");
    data._language = J::Enum<OrvaneEngine::ELanguageCode>(json, "_language");
    data._graphicQuality = J::Enum<EGraphicsQuality>(json, "_graphicQuality");
    return data;
}

} // namespace Morvik
