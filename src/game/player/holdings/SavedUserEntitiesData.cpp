/*
 * Converts the player's holdings between their saved JSON and the DTO list that the player model
 * reads. Loading fills the current list and the three older ones, then CollectEntities picks one
 * side and builds the DTOs once. Saving goes through the member list, which takes its entries from
 * the current list only. The key strings in the member lists are the file format, so renaming a
 * field must leave its key alone.
 */
#include "game/player/holdings/SavedUserEntitiesData.h"

#include "game/player/SaveJson.h"

#include <stdexcept>
#include <string>

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;
using SaveJson::SMember;

std::shared_ptr<IOwnedValueEntityDto> CSavedOwnedEntityData::ToOwnedEntity() const
{
    // The kind selects the one value that is carried over; the other members are dropped.
    switch (_entityType)
    {
    case EEntityType::Consumable:
        return std::make_shared<CSavedConsumableEntityData>(_id, _count);
    case EEntityType::Expirable:
        return std::make_shared<CSavedExpirableEntityData>(_id, _expirationTimeInMs);
    case EEntityType::Tag:
        return std::make_shared<CSavedTagEntityData>(_id, _isOwned);
    // A default-constructed entry has the kind None and also ends here.
    default:
        throw std::invalid_argument("a saved holding of the invalid type " + std::to_string(static_cast<int>(_entityType)));
    }
}

auto CSavedConsumableEntityData::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedConsumableEntityData::_id}, SMember{"_count", &CSavedConsumableEntityData::_count}};
}

auto CSavedTagEntityData::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedTagEntityData::_id}, SMember{"_isOwned", &CSavedTagEntityData::_isOwned}};
}

auto CSavedExpirableEntityData::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedExpirableEntityData::_id},
                      SMember{"_expirationTimeInMs", &CSavedExpirableEntityData::_expirationTimeInMs}};
}

auto CSavedOwnedEntityData::SavedMembers()
{
    using Self = CSavedOwnedEntityData;
    // These keys differ from the older classes' ones, such as "Count" against "_count", so the two
    // forms cannot be read through each other's member lists.
    return std::tuple{SMember{"_id", &Self::_id}, SMember{"EntityType", &Self::_entityType}, SMember{"Count", &Self::_count},
                      SMember{"ExpirationTimeInMs", &Self::_expirationTimeInMs}, SMember{"IsOwned", &Self::_isOwned}};
}

CSavedUserEntitiesData::CSavedUserEntitiesData(std::vector<CSavedOwnedEntityData> ownedEntities) : _ownedEntities(std::move(ownedEntities))
{
    // Has to follow the move into _ownedEntities, since it reads that member; the older lists are
    // empty here, so the current list is used.
    CollectEntities();
}

// Makes a copy of each entry, so the returned DTOs do not point into this object's vectors and
// outlive it without harm.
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

// One entry of an invalid kind throws out of ToOwnedEntity and no list is returned.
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
    // The two forms are never merged: with two older consumables and five current entries the
    // result has two holdings. The current list is then not converted at all.
    _entities = hasOldEntities ? OldEntities() : NewEntities();
}

// The int element type has no meaning for the data, as the vectors stay empty.
auto CSavedUserEntitiesData::SavedMembers()
{
    using Self = CSavedUserEntitiesData;
    // The older lists are read only: they are always written empty.
    return std::tuple{J::Fixed<Self>("_consumables", std::vector<int>{}), J::Fixed<Self>("_tags", std::vector<int>{}),
                      J::Fixed<Self>("_expirable", std::vector<int>{}), SMember{"_ownedEntities", &Self::_ownedEntities}};
}

CJson CSavedUserEntitiesData::ToJson() const
{
    return J::WriteMembers(*this, SavedMembers());
}

CSavedUserEntitiesData CSavedUserEntitiesData::FromJson(const CJson& json)
{
    // Of the four lists, this fills only the current one.
    CSavedUserEntitiesData data = J::ReadMembers<CSavedUserEntitiesData>(json, SavedMembers());
    // Read by hand: the member list keeps the earlier builds' lists only to write them empty.
    J::Read(json, "_consumables", data._consumables);
    J::Read(json, "_tags", data._tags);
    J::Read(json, "_expirable", data._expirable);
    // Must come after all four reads, because the choice between old and new depends on whether
    // the older lists have entries. Without it Entities() would not reflect what was read.
    data.CollectEntities();
    return data;
}

} // namespace Morvik
