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
        return CAdvertisementValueEntity::CreateNew(Placement, CAdvertisementValueEntity::RewardedAdType);
    default:
        throw std::invalid_argument("a saved value entity of the invalid type " + std::to_string(static_cast<int>(EntityType)));
    }
}

CJson CSavedEntityData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_id", static_cast<int>(Id));
    json.Set("EntityType", static_cast<int>(EntityType));
    json.Set("Placement", static_cast<int>(Placement));
    json.Set("Count", Count);
    json.Set("DurationInMs", DurationInMs);
    json.Set("OwnedEntityDatas", CJson::MakeArray());
    json.Set("InAppPrice", static_cast<int>(InAppPrice));
    json.Set("SubscriptionId", 0);
    json.Set("SubscriptionVariant", 0);
    return json;
}

CSavedEntityData CSavedEntityData::FromJson(const CJson& json)
{
    CSavedEntityData data;
    if (!json.IsObject())
    {
        return data;
    }
    data.Id = static_cast<EValueEntity>(SaveJson::Int(json, "_id"));
    data.EntityType = static_cast<EEntityType>(SaveJson::Int(json, "EntityType"));
    data.Placement = static_cast<EAdPlacement>(SaveJson::Int(json, "Placement"));
    data.Count = SaveJson::Int(json, "Count");
    data.DurationInMs = SaveJson::Long(json, "DurationInMs");
    data.InAppPrice = static_cast<EInAppPrice>(SaveJson::Int(json, "InAppPrice"));
    return data;
}

} // namespace Morvik
