/*
 * Converts value entities between wire records and the model by testing the object's class, in the
 * same order in both directions. The first matching class decides, and each branch builds a new
 * object from the values it reads. A new kind needs a branch in both functions, or one direction
 * will throw for it.
 */
#include "game/player/holdings/ValueEntityMappings.h"

#include "data/records/values/ValueEntityDto.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"

#include <stdexcept>

namespace Morvik::ValueEntityMappings
{

using namespace ServerData;

std::shared_ptr<IValueEntity> ToModel(const IValueEntityDto& dto)
{
    // The class picks the branch, not the id. As dynamic_cast also matches base classes, a class
    // derived from another listed here would have to be tested before it.
    if (const auto* realMoney = dynamic_cast<const CRealMoneyValueEntityDto*>(&dto))
    {
        return CRealMoneyValueEntity::CreateNew(realMoney->Price());
    }
    if (dynamic_cast<const CFreeValueEntityDto*>(&dto))
    {
        return CFreeValueEntity::CreateNew();
    }
    if (const auto* ad = dynamic_cast<const CAdvertisementValueEntityDto*>(&dto))
    {
        // The ad type is not taken from the record: every advert that comes in this way becomes a
        // rewarded one.
        return CAdvertisementValueEntity::CreateNew(ad->Placement(), CAdvertisementValueEntity::RewardedAdType);
    }
    if (const auto* subscription = dynamic_cast<const CSubscriptionValueEntityDto*>(&dto))
    {
        return CSubscriptionValueEntity::CreateNew(subscription->Subscription());
    }
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntityDto*>(&dto))
    {
        return CConsumableValueEntity::CreateNew(consumable->Id(), consumable->Count());
    }
    if (const auto* expirable = dynamic_cast<const CExpirableValueEntityDto*>(&dto))
    {
        // The duration stays in milliseconds both ways: 90000 is read as 90 seconds, and ToDto
        // hands DurationInMs back to the record.
        return CExpirableValueEntity::FromMilliseconds(expirable->Id(), expirable->DurationInMs());
    }
    if (dynamic_cast<const CTagValueEntityDto*>(&dto))
    {
        // A tag carries nothing but its id, which the base interface already gives, so the cast
        // result is not kept.
        return CTagValueEntity::CreateNew(dto.Id());
    }
    // Reached by a record whose class has no branch above. The message names the entity's id, not
    // its class.
    throw std::invalid_argument("a value entity of the wire kind of " + Platform::EnumName(dto.Id()) + " is not converted");
}

std::shared_ptr<IValueEntityDto> ToDto(const IValueEntity& entity)
{
    if (const auto* realMoney = dynamic_cast<const CRealMoneyValueEntity*>(&entity))
    {
        return std::make_shared<CRealMoneyValueEntityDto>(realMoney->Price());
    }
    if (dynamic_cast<const CFreeValueEntity*>(&entity))
    {
        return std::make_shared<CFreeValueEntityDto>();
    }
    if (const auto* ad = dynamic_cast<const CAdvertisementValueEntity*>(&entity))
    {
        // Only the placement is passed on, so an ad type other than RewardedAdType would not
        // survive a round trip through ToModel.
        return std::make_shared<CAdvertisementValueEntityDto>(ad->Placement());
    }
    if (const auto* subscription = dynamic_cast<const CSubscriptionValueEntity*>(&entity))
    {
        return std::make_shared<CSubscriptionValueEntityDto>(subscription->Subscription());
    }
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity))
    {
        return std::make_shared<CConsumableValueEntityDto>(consumable->Id(), consumable->Count());
    }
    if (const auto* expirable = dynamic_cast<const CExpirableValueEntity*>(&entity))
    {
        return std::make_shared<CExpirableValueEntityDto>(expirable->Id(), expirable->DurationInMs());
    }
    if (dynamic_cast<const CTagValueEntity*>(&entity))
    {
        return std::make_shared<CTagValueEntityDto>(entity.Id());
    }
    throw std::invalid_argument("a value entity of the kind of " + Platform::EnumName(entity.Id()) + " is not converted");
}

} // namespace Morvik::ValueEntityMappings
