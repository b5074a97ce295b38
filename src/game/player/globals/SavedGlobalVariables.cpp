#include "game/player/globals/SavedGlobalVariables.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CSavedGlobalVariables CSavedGlobalVariables::Of(const ServerData::IGlobalVariablesData& data)
{
    std::vector<CSavedGlobalVariable> entries;
    for (const ServerData::IGlobalVariableData& variable : data.GlobalVariableData())
    {
        entries.emplace_back(variable.Id(), variable.StringValue(), variable.IntValue(), variable.LongValue());
    }
    return CSavedGlobalVariables(std::move(entries));
}

CJson CSavedGlobalVariables::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_globalVariables", J::ArrayOf(_globalVariables,
                                            [](const CSavedGlobalVariable& variable)
                                            {
                                                CJson item = CJson::MakeObject();
                                                item.Set("_id", static_cast<int>(variable.Id()));
                                                item.Set("_stringValue", variable.StringValue());
                                                item.Set("_intValue", variable.IntValue());
                                                item.Set("_longValue", variable.LongValue());
                                                return item;
                                            }));
    return json;
}

CSavedGlobalVariables CSavedGlobalVariables::FromJson(const CJson& json)
{
    std::vector<CSavedGlobalVariable> entries;
    for (const CJson& item : J::Array(json, "_globalVariables"))
    {
        entries.emplace_back(J::Enum<ServerData::EGlobalVariable>(item, "_id"), J::String(item, "_stringValue"), J::Int(item, "_intValue"),
                             J::Long(item, "_longValue"));
    }
    return CSavedGlobalVariables(std::move(entries));
}

} // namespace Morvik
