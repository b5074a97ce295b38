/*
 * Implements the three kinds of holding behind one interface: a count, an absolute expiration time
 * and an owned flag. Modify applies a value entity as a change, HaveEntity tests whether one is
 * covered, and Sync overwrites the state from a stored record. The counted and expirable kinds
 * find the concrete entity by dynamic_cast and throw std::invalid_argument on a mismatch before
 * touching their state.
 */
#include "game/player/holdings/OwnedValueEntity.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/TagValueEntity.h"

#include <limits>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

std::string EntityText(const IValueEntity& entity)
{
    if (const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity))
    {
        return consumable->ToString();
    }
    // Entities that are not counted are described by their id alone.
    return Platform::Format("Id: {0}", Platform::EnumName(entity.Id()));
}

// Modify caps through this virtual call, so an override lowers the limit for changes; Sync does
// not consult it.
int CConsumableOwnedValueEntity::GetMaxCount() const
{
    return std::numeric_limits<int>::max();
}

std::shared_ptr<IValueEntity> CConsumableOwnedValueEntity::GetEntity() const
{
    return CConsumableValueEntity::CreateNew(_id, _count);
}

void CConsumableOwnedValueEntity::Modify(const IValueEntity& entity, std::int64_t)
{
    // Only the type is checked, not the id, so the caller must pass an entity meant for this
    // holding.
    const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity);
    if (!consumable)
    {
        throw std::invalid_argument(Platform::Format("Entity {0} is not countable.", EntityText(entity)));
    }
    // Summed in 64 bits: a count near either end of int must saturate, not wrap.
    const std::int64_t sum = static_cast<std::int64_t>(_count) + consumable->Count();
    // With the default cap, 2147483640 plus 100 sums to 2147483740 and is stored as 2147483647.
    // The lower bound is the minimum of int, not zero, so a negative change can take the count
    // below zero.
    const std::int64_t capped = OrvaneEngine::CMath::Min(sum, static_cast<std::int64_t>(GetMaxCount()));
    _count = static_cast<int>(OrvaneEngine::CMath::Max(capped, static_cast<std::int64_t>(std::numeric_limits<int>::min())));
    RaiseValueChanged();
}

bool CConsumableOwnedValueEntity::HaveEntity(const IValueEntity& entity, std::int64_t) const
{
    const auto* consumable = dynamic_cast<const CConsumableValueEntity*>(&entity);
    if (!consumable)
    {
        throw std::invalid_argument(Platform::Format("Entity {0} is not countable.", EntityText(entity)));
    }
    return _count >= consumable->Count();
}

void CConsumableOwnedValueEntity::Sync(const SOwnedEntityRecord& record)
{
    // Checked before the count is read: records made for the other kinds carry a count of 0, which
    // would wipe the holding.
    if (record.Kind != SOwnedEntityRecord::EKind::Consumable)
    {
        throw Platform::CCastError(Platform::Format("the record of {0} carries no count", Platform::EnumName(record.Id)));
    }
    _count = record.Count;
    RaiseValueChanged();
}

std::shared_ptr<IValueEntity> CExpirableOwnedValueEntity::GetEntity() const
{
    return CExpirableValueEntity::FromMilliseconds(_id, _expirationTimeInMs.value_or(0));
}

void CExpirableOwnedValueEntity::Modify(const IValueEntity& entity, std::int64_t clientTimeInMs)
{
    const auto* expirable = dynamic_cast<const CExpirableValueEntity*>(&entity);
    if (!expirable)
    {
        throw std::invalid_argument(Platform::Format("Entity {0} is not expirable.", EntityText(entity)));
    }
    // A lapsed time is first moved up to now, so that the new duration is not partly used up in
    // the past. With expiration 1000, now 5000 and duration 3000 the result is 8000; a still
    // running 7000 would become 10000.
    if (_expirationTimeInMs && *_expirationTimeInMs < clientTimeInMs)
    {
        _expirationTimeInMs = clientTimeInMs;
    }
    // A holding without a time stays without one; only Sync can give it a time.
    if (_expirationTimeInMs)
    {
        *_expirationTimeInMs += expirable->DurationInMs();
    }
    RaiseValueChanged();
}

bool CExpirableOwnedValueEntity::HaveEntity(const IValueEntity& entity, std::int64_t clientTimeInMs) const
{
    const auto* expirable = dynamic_cast<const CExpirableValueEntity*>(&entity);
    if (!expirable)
    {
        throw std::invalid_argument(Platform::Format("Entity {0} is not expirable.", EntityText(entity)));
    }
    // Asks whether the possession lasts for the whole duration from now on. At time 4000 an
    // expiration of 10000 covers 6000 ms but not 6001, and a missing time covers nothing.
    return _expirationTimeInMs && *_expirationTimeInMs >= clientTimeInMs + expirable->DurationInMs();
}

void CExpirableOwnedValueEntity::Sync(const SOwnedEntityRecord& record)
{
    if (record.Kind != SOwnedEntityRecord::EKind::Expirable)
    {
        throw Platform::CCastError(Platform::Format("the record of {0} carries no expiration time", Platform::EnumName(record.Id)));
    }
    _expirationTimeInMs = record.ExpirationTimeInMs;
}

std::shared_ptr<IValueEntity> CTagOwnedValueEntity::GetEntity() const
{
    return CTagValueEntity::CreateNew(_id);
}

void CTagOwnedValueEntity::Modify(const IValueEntity& entity, std::int64_t)
{
    if (!dynamic_cast<const CTagValueEntity*>(&entity))
    {
        throw std::invalid_argument(Platform::Format("Entity {0} is not tag entity.", EntityText(entity)));
    }
    // A tag with another id is ignored without an error. Modify can only grant ownership; taking
    // it away needs a Sync.
    if (entity.Id() == _id)
    {
        _isOwned = true;
    }
}

bool CTagOwnedValueEntity::HaveEntity(const IValueEntity&, std::int64_t) const
{
    // The flag answers for this holding whatever entity is passed in.
    return _isOwned;
}

void CTagOwnedValueEntity::Sync(const SOwnedEntityRecord& record)
{
    if (record.Kind == SOwnedEntityRecord::EKind::Tag)
    {
        _isOwned = record.IsOwned;
    }
    RaiseValueChanged();
}

} // namespace Morvik
