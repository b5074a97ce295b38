/*
 * Converts the player's owned value entities between the stored records and the server's objects.
 * Stored records name their kind in an enum, while the server's objects show it by the interface
 * they implement, so one direction switches and the other casts. A missing list stays missing both
 * ways instead of turning into an empty one.
 */
#include "game/save/UserDtoMapping.h"

#include "data/records/user/UserDto.h"

namespace Morvik
{

using namespace ServerData;

namespace UserDtoMappingDetail
{

// Tries the three interfaces in turn, and the first that fits decides which value is read: a
// consumable with a count of 5 becomes Consumable(id, 5). An object that fits none gives nullopt,
// which UserDataOf leaves out.
std::optional<SOwnedEntityRecord> OwnedEntityRecordOf(const IOwnedValueEntityDto& dto)
{
    if (const auto* consumable = dynamic_cast<const IConsumableOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Consumable(dto.Id(), consumable->Count());
    }
    if (const auto* expirable = dynamic_cast<const IExpirableOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Expirable(dto.Id(), expirable->ExpirationTimeInMs());
    }
    if (const auto* tag = dynamic_cast<const ITagOwnedValueEntity*>(&dto))
    {
        return SOwnedEntityRecord::Tag(dto.Id(), tag->IsOwned());
    }
    return std::nullopt;
}

} // namespace UserDtoMappingDetail

// Only the field that belongs to the record's kind is read. The switch has no default, so a
// compiler can warn when a new kind is added; a value outside the three gives null.
std::shared_ptr<IOwnedValueEntityDto> OwnedEntityDtoOf(const SOwnedEntityRecord& record)
{
    switch (record.Kind)
    {
    case SOwnedEntityRecord::EKind::Consumable:
        return std::make_shared<CConsumableOwnedValueEntityDto>(record.Id, record.Count);
    case SOwnedEntityRecord::EKind::Expirable:
        return std::make_shared<CExpirableOwnedValueEntityDto>(record.Id, record.ExpirationTimeInMs);
    case SOwnedEntityRecord::EKind::Tag:
        return std::make_shared<CTagOwnedValueEntityDto>(record.Id, record.IsOwned);
    }
    return nullptr;
}

CUserDto UserDtoOf(const SUserData& data)
{
    std::optional<COwnedValueEntitiesDto> entities;
    if (data.ValueEntitiesData)
    {
        std::vector<std::shared_ptr<IOwnedValueEntityDto>> items;
        for (const auto& record : *data.ValueEntitiesData)
        {
            items.push_back(OwnedEntityDtoOf(record));
        }
        entities = COwnedValueEntitiesDto(std::move(items));
    }
    // The parts are passed by position, with the entities third, so another part has to replace
    // the nullopt at its own place.
    return CUserDto(std::nullopt, std::nullopt, std::move(entities), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

SUserData UserDataOf(const IUserData& dto)
{
    SUserData data;
    data.Source = SUserData::ESource::Server;
    if (const auto* entities = dto.ValueEntitiesData(); entities && entities->Entities())
    {
        std::vector<SOwnedEntityRecord> records;
        for (const auto& item : *entities->Entities())
        {
            // Null items and items of an unknown kind are skipped, so the result can be shorter
            // than the source: a consumable, a null and a tag give two records, in that order.
            if (auto record = item ? UserDtoMappingDetail::OwnedEntityRecordOf(*item) : std::nullopt)
            {
                records.push_back(*record);
            }
        }
        data.ValueEntitiesData = std::move(records);
    }
    return data;
}

} // namespace Morvik
