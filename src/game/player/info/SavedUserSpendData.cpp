#include "game/player/info/SavedUserSpendData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CJson CSavedUserSpendData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_total", _total);
    json.Set("_past7Days", _past7Days);
    json.Set("_past15Days", _past15Days);
    json.Set("_past30Days", _past30Days);
    json.Set("_past60Days", _past60Days);
    json.Set("_past90Days", _past90Days);
    return json;
}

CSavedUserSpendData CSavedUserSpendData::FromJson(const CJson& json)
{
    CSavedUserSpendData data;
    data._total = J::Float(json, "_total");
    data._past7Days = J::Float(json, "_past7Days");
    data._past15Days = J::Float(json, "_past15Days");
    data._past30Days = J::Float(json, "_past30Days");
    data._past60Days = J::Float(json, "_past60Days");
    data._past90Days = J::Float(json, "_past90Days");
    return data;
}

} // namespace Morvik
