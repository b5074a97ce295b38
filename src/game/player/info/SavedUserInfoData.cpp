#include "game/player/info/SavedUserInfoData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedUserInfoData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_saveCreatedAt", _saveCreatedAt);
    json.Set("_storeVersion", _storeVersion);
    json.Set("_nickName", _nickName);
    json.Set("_country", static_cast<int>(_country));
    json.Set("_timeZoneOffsetInMs", _timeZoneOffsetInMs);
    json.Set("_privacyConsent", static_cast<int>(_privacyConsent));
    json.Set("_avatarIcon", static_cast<int>(_avatarIcon));
    return json;
}

CSavedUserInfoData CSavedUserInfoData::FromJson(const CJson& json)
{
    return CSavedUserInfoData(J::Long(json, "_saveCreatedAt"), J::Int(json, "_storeVersion"), J::String(json, "_nickName"),
                              J::Enum<OrvaneEngine::ECountryCode>(json, "_country"), J::Long(json, "_timeZoneOffsetInMs"),
                              J::Enum<EPrivacyConsentStatus>(json, "_privacyConsent"), J::Enum<EAvatarIcon>(json, "_avatarIcon"));
}

} // namespace Morvik
