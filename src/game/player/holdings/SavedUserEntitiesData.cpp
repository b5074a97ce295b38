#include "game/player/holdings/SavedUserEntitiesData.h"

#include "game/player/SaveJson.h"

#include <stdexcept>
#include <string>

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

std::shared_ptr<IOwnedValueEntityDto> CSavedOwnedEntityData::ToOwnedEntity() const
{
    switch (_entityType)
    {
    case EEntityType::Consumable:
        return std::make_shared<CSavedConsumableEntityData>(_id, _count);
    case EEntityType::Expirable:
        return std::make_shared<CSavedExpirableEntityData>(_id, _expirationTimeInMs);
    case EEntityType::Tag:
        return std::make_shared<CSavedTagEntityData>(_id, _isOwned);
    default:
        throw std::invalid_argument("a saved holding of the invalid type " + std::to_string(static_cast<int>(_entityType)));
    }
}

CJson CSavedOwnedEntityData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_id", static_cast<int>(_id));
    json.Set("EntityType", static_cast<int>(_entityType));
    json.Set("Count", _count);
    if (_expirationTimeInMs)
    {
        json.Set("ExpirationTimeInMs", *_expirationTimeInMs);
    }
    json.Set("IsOwned", _isOwned);
    return json;
}

CSavedOwnedEntityData CSavedOwnedEntityData::FromJson(const CJson& json)
{
    return CSavedOwnedEntityData(J::Enum<EValueEntity>(json, "_id"), J::Enum<EEntityType>(json, "EntityType"), J::Int(json, "Count"),
                                 J::OptionalLong(json, "ExpirationTimeInMs"), J::Bool(json, "IsOwned"));
}

CSavedUserEntitiesData::CSavedUserEntitiesData(std::vector<CSavedOwnedEntityData> ownedEntities) : _ownedEntities(std::move(ownedEntities))
{
    CollectEntities();
}

std::vector<std::shared_ptr<IOwnedValueEntityDto>> CSavedUserEntitiesData::OldEntities() const
{
    std::vector<std::shared_ptr<IOwnedValueEntityDto>> entities;
    for (const auto& consumable : _consumables)
    {
        entities.push_back(std::make_shared<CSavedConsumableEntityData>(consumable));
    }
    for (const auto& tag : _tags)
    {
        entities.push_back(std::make_shared<CSavedTagEntityData>(tag));
    }
    for (const auto& expirable : _expirable)
    {
        entities.push_back(std::make_shared<CSavedExpirableEntityData>(expirable));
    }
    return entities;
}

std::vector<std::shared_ptr<IOwnedValueEntityDto>> CSavedUserEntitiesData::NewEntities() const
{
    std::vector<std::shared_ptr<IOwnedValueEntityDto>> entities;
    for (const auto& owned : _ownedEntities)
    {
        entities.push_back(owned.ToOwnedEntity());
    }
    return entities;
}

void CSavedUserEntitiesData::CollectEntities()
{
    // Converted once, so that a holding of an invalid kind fails the read rather than a later look.
    const bool hasOldEntities = !_consumables.empty() || !_tags.empty() || !_expirable.empty();
    _entities = hasOldEntities ? OldEntities() : NewEntities();
}

CJson CSavedUserEntitiesData::ToJson() const
{
    // The older lists are read only: they are always written empty.
    CJson json = CJson::MakeObject();
    json.Set("_consumables", CJson::MakeArray());
    json.Set("_tags", CJson::MakeArray());
    json.Set("_expirable", CJson::MakeArray());
    json.Set("_ownedEntities", J::ArrayOf(_ownedEntities, [](const CSavedOwnedEntityData& owned) { return owned.ToJson(); }));
    return json;
}

CSavedUserEntitiesData CSavedUserEntitiesData::FromJson(const CJson& json)
{
    CSavedUserEntitiesData data;
    for (const auto& item : J::Array(json, "_consumables"))
    {
        data._consumables.emplace_back(J::Enum<EValueEntity>(item, "_id"), J::Int(item, "_count"));
    }
    for (const auto& item : J::Array(json, "_tags"))
    {
        data._tags.emplace_back(J::Enum<EValueEntity>(item, "_id"), J::Bool(item, "_isOwned"));
    }
    for (const auto& item : J::Array(json, "_expirable"))
    {
        data._expirable.emplace_back(J::Enum<EValueEntity>(item, "_id"), J::OptionalLong(item, "_expirationTimeInMs"));
    }
    for (const auto& item : J::Array(json, "_ownedEntities"))
    {
        data._ownedEntities.push_back(CSavedOwnedEntityData::FromJson(item));
    }
    data.CollectEntities();
    return data;
}

} // namespace Morvik
