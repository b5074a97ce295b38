/*
 * Converts a reward or price between its live polymorphic object and one flat record that the save
 * file holds as JSON. FromEntity picks the record's kind from the object's dynamic type and fills
 * the fields that kind uses, and ToEntity switches on the kind to build a new object. ToJson and
 * FromJson share the member list in SavedMembers, so a key changed there changes for writing and
 * reading alike.
 */
#include "game/player/SavedEntityData.h"

#include "platform/core/text/EnumNames.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/player/SaveJson.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;
using Platform::CJson;

CSavedEntityData CSavedEntityData::FromEntity(const IValueEntity& entity)
{
    CSavedEntityData data;
    // The first cast that matches wins, so a class derived from one tested earlier would be saved
    // as that earlier kind.
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity))
    {
        data.Id = consumable->Id();
        data.EntityType = EEntityType::Consumable;
        data.Count = consumable->Count();
    }
    else if (const auto* expirable = dynamic_cast<const CExpirableValueEntity*>(&entity))
    {
        data.Id = expirable->Id();
        data.EntityType = EEntityType::Expirable;
        data.DurationInMs = expirable->DurationInMs();
    }
    else if (const auto* tag = dynamic_cast<const CTagValueEntity*>(&entity))
    {
        data.Id = tag->Id();
        data.EntityType = EEntityType::Tag;
    }
    else if (const auto* price = dynamic_cast<const CRealMoneyValueEntity*>(&entity))
    {
        // Id stays None here, since ToEntity rebuilds this kind from the price alone.
        data.EntityType = EEntityType::RealMoney;
        data.InAppPrice = price->Price();
    }
    else if (dynamic_cast<const CFreeValueEntity*>(&entity))
    {
        data.EntityType = EEntityType::Free;
    }
    else if (const auto* ad = dynamic_cast<const CAdvertisementValueEntity*>(&entity))
    {
        data.EntityType = EEntityType::Advertisement;
        data.Placement = ad->Placement();
    }
    else
    {
        throw std::invalid_argument("the save keeps no value entity like " + Platform::EnumName(entity.Id()));
    }
    return data;
}

std::shared_ptr<IValueEntity> CSavedEntityData::ToEntity() const
{
    switch (EntityType)
    {
    case EEntityType::Consumable:
        return std::make_shared<CConsumableValueEntity>(Id, Count);
    case EEntityType::Expirable:
        return std::make_shared<CExpirableValueEntity>(Id, DurationInMs);
    case EEntityType::Tag:
        return std::make_shared<CTagValueEntity>(Id);
    case EEntityType::RealMoney:
        return std::make_shared<CRealMoneyValueEntity>(InAppPrice);
    case EEntityType::Free:
        return std::make_shared<CFreeValueEntity>();
    case EEntityType::Advertisement:
        // The record holds the placement but no ad type, so the type is supplied here as a
        // constant.
        return CAdvertisementValueEntity::CreateNew(Placement, CAdvertisementValueEntity::RewardedAdType);
    default:
        throw std::invalid_argument("a saved value entity of the invalid type " + std::to_string(static_cast<int>(EntityType)));
    }
}

// The return type is deduced, so this body has to stand above ToJson and FromJson, which call it.
// Members made by Fixed have no field: they are written at the given value and skipped on reading.
auto CSavedEntityData::SavedMembers()
{
    using Self = CSavedEntityData;
    using SaveJson::SMember;
    // The entity lists and the subscription are written at their empty values only for the readers of earlier builds.
    return std::tuple{SMember{"_id", &Self::Id},
                      SMember{"EntityType", &Self::EntityType},
                      SMember{"Placement", &Self::Placement},
                      SMember{"Count", &Self::Count},
                      SMember{"DurationInMs", &Self::DurationInMs},
                      SaveJson::Fixed<Self>("OwnedEntityDatas", std::vector<int>{}),
                      SMember{"InAppPrice", &Self::InAppPrice},
                      SaveJson::Fixed<Self>("SubscriptionId", 0),
                      SaveJson::Fixed<Self>("SubscriptionVariant", 0)};
}

CJson CSavedEntityData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

// The kind is not checked on reading: an empty object gives None, and an unlisted number such as
// 42 is kept as it is. Both throw only once ToEntity is called.
CSavedEntityData CSavedEntityData::FromJson(const CJson& json)
{
    return SaveJson::ReadMembers<CSavedEntityData>(json, SavedMembers());
}

} // namespace Morvik
