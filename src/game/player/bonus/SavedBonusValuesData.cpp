#include "game/player/bonus/SavedBonusValuesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using ServerData::EBonusValueId;
namespace J = SaveJson;

CJson CSavedBonusValuesData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_bonusValues", J::ArrayOf(_bonusValues,
                                        [](const CSavedBonusValue& bonus)
                                        {
                                            CJson item = CJson::MakeObject();
                                            item.Set("_id", static_cast<int>(bonus.Id()));
                                            return item;
                                        }));
    json.Set("_countBonusValues", J::ArrayOf(_countBonusValues,
                                             [](const CSavedCountBonusValue& bonus)
                                             {
                                                 CJson item = CJson::MakeObject();
                                                 item.Set("_bonusValueId", static_cast<int>(bonus.Id()));
                                                 item.Set("_count", bonus.Count());
                                                 return item;
                                             }));
    json.Set("_percentBonusValues", J::ArrayOf(_percentBonusValues,
                                               [](const CSavedPercentBonusValue& bonus)
                                               {
                                                   CJson item = CJson::MakeObject();
                                                   item.Set("_id", static_cast<int>(bonus.Id()));
                                                   item.Set("_percent", bonus.Percent());
                                                   return item;
                                               }));
    return json;
}

CSavedBonusValuesData CSavedBonusValuesData::FromJson(const CJson& json)
{
    CSavedBonusValuesData data;
    for (const CJson& item : J::Array(json, "_bonusValues"))
    {
        data._bonusValues.emplace_back(J::Enum<EBonusValueId>(item, "_id"));
    }
    for (const CJson& item : J::Array(json, "_countBonusValues"))
    {
        data._countBonusValues.emplace_back(J::Enum<EBonusValueId>(item, "_bonusValueId"), J::Int(item, "_count"));
    }
    for (const CJson& item : J::Array(json, "_percentBonusValues"))
    {
        data._percentBonusValues.emplace_back(J::Enum<EBonusValueId>(item, "_id"), J::Float(item, "_percent"));
    }
    return data;
}

} // namespace Morvik
