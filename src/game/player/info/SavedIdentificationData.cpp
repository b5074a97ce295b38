#include "game/player/info/SavedIdentificationData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CJson CSavedIdentificationData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_publicId", _publicId);
    json.Set("_publicIdShort", _publicIdShort);
    json.Set("_facebookUserId", _facebookUserId);
    return json;
}

CSavedIdentificationData CSavedIdentificationData::FromJson(const CJson& json)
{
    CSavedIdentificationData data;
    data._publicId = J::String(json, "_publicId");
    data._publicIdShort = J::String(json, "_publicIdShort");
    data._facebookUserId = J::String(json, "_facebookUserId");
    return data;
}

} // namespace Morvik
