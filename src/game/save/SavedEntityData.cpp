/*
 * Writes one entity record as a JSON object with a numeric id and value, and reads it back. Each
 * member is checked on its own, so a wrong type in one does not lose the other.
 */
#include "game/save/SavedEntityData.h"

#include "platform/json/Json.h"

namespace Morvik
{

Platform::CJson CSavedEntityData::ToJson() const
{
    Platform::CJson json = Platform::CJson::MakeObject();
    json.Set("_id", static_cast<int>(Id));
    json.Set("_value", Value);
    return json;
}

CSavedEntityData CSavedEntityData::FromJson(const Platform::CJson& json)
{
    CSavedEntityData data;
    // Anything but an object gives the default record, not an error.
    if (!json.IsObject())
    {
        return data;
    }
    if (const auto* id = json.Find("_id"); id && id->IsInteger())
    {
        data.Id = static_cast<ServerData::EValueEntity>(id->AsInt32());
    }
    if (const auto* value = json.Find("_value"); value && value->IsInteger())
    {
        data.Value = value->AsInt();
    }
    return data;
}

} // namespace Morvik
