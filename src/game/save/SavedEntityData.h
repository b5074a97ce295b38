#pragma once

#include "data/values/EValueEntity.h"

#include <cstdint>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The save file's form of one value entity.
// PENDING: the kinds of entity and their conversion to and from value entities come with the save file work; the
// record carries the id and the count or duration.
struct CSavedEntityData
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    std::int64_t Value = 0;

    Platform::CJson ToJson() const;
    /// Absent or mistyped members read as their defaults.
    static CSavedEntityData FromJson(const Platform::CJson& json);

    bool operator==(const CSavedEntityData&) const = default;
};

} // namespace Morvik
