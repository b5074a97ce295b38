/*
 * Copies the global variables out of any source that offers the data interface and carries them to
 * and from JSON, with one member table serving both directions so that writing and reading use the
 * same keys.
 */
#include "game/player/globals/SavedGlobalVariables.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using SaveJson::SMember;

CSavedGlobalVariables CSavedGlobalVariables::Of(const ServerData::IGlobalVariablesData& data)
{
    std::vector<CSavedGlobalVariable> entries;
    for (const ServerData::IGlobalVariableData& variable : data.GlobalVariableData())
    {
        // Each entry gets its own copy of the text, so the result doesn't depend on the source
        // staying alive.
        entries.emplace_back(variable.Id(), variable.StringValue(), variable.IntValue(), variable.LongValue());
    }
    return CSavedGlobalVariables(std::move(entries));
}

auto CSavedGlobalVariable::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedGlobalVariable::_id}, SMember{"_stringValue", &CSavedGlobalVariable::_stringValue},
                      SMember{"_intValue", &CSavedGlobalVariable::_intValue}, SMember{"_longValue", &CSavedGlobalVariable::_longValue}};
}

auto CSavedGlobalVariables::SavedMembers()
{
    // The return type is deduced, so this definition has to stand above ToJson and FromJson, which
    // use it.
    return std::tuple{SMember{"_globalVariables", &CSavedGlobalVariables::_globalVariables}};
}

CJson CSavedGlobalVariables::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedGlobalVariables CSavedGlobalVariables::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedGlobalVariables>(json, SavedMembers());
}

} // namespace Morvik
