#pragma once

#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"
#include "data/values/store/EInAppPrice.h"

#include <cstdint>
#include <memory>

namespace Platform
{
class CJson;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// The kind of a stored value entity or holding, as the save file numbers it.
enum class EEntityType : int
{
    None = 0,
    Advertisement = 1,
    Consumable = 2,
    Expirable = 3,
    Free = 4,
    Owned = 5,
    RealMoney = 6,
    Tag = 8,
    Subscription = 9,
};

/// The save file's form of one value entity: a reward or a price kept inside another record.
struct CSavedEntityData
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    EEntityType EntityType = EEntityType::None;
    ServerData::EAdPlacement Placement{};
    int Count = 0;
    std::int64_t DurationInMs = 0;
    ServerData::EInAppPrice InAppPrice{};

    /// Throws std::invalid_argument for an entity of a kind the save does not keep.
    static CSavedEntityData FromEntity(const ServerData::IValueEntity& entity);
    /// Throws std::invalid_argument for a record of a kind the save does not keep.
    std::shared_ptr<ServerData::IValueEntity> ToEntity() const;

    Platform::CJson ToJson() const;
    /// Absent or mistyped members read as their defaults.
    static CSavedEntityData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

    bool operator==(const CSavedEntityData&) const = default;
};

} // namespace Morvik
