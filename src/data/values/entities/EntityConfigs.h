#pragma once

#include "platform/core/OrderedMap.h"
#include "data/values/EValueEntity.h"

#include <vector>

namespace ServerData
{

/// The kinds an owned entity belongs to (flags).
enum class EValueEntityTags : int
{
    None = 0,
    Currency = 1,
    Expirable = 2,
    Tag = 4,
};

ENUM_NAMES(EValueEntityTags, None, Currency, Expirable, Tag)

constexpr EValueEntityTags operator|(EValueEntityTags a, EValueEntityTags b)
{
    return static_cast<EValueEntityTags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EValueEntityTags operator&(EValueEntityTags a, EValueEntityTags b)
{
    return static_cast<EValueEntityTags>(static_cast<int>(a) & static_cast<int>(b));
}

/// Whether every flag of the wanted tags is set.
constexpr bool HasAllTags(EValueEntityTags tags, EValueEntityTags wanted)
{
    return (tags & wanted) == wanted;
}

/// One entity that can be owned as a plain entity: its kinds and the entity whose possession blocks its
/// consumption (None when nothing does).
class CValueEntityConfig final
{
public:
    CValueEntityConfig(EValueEntity id, EValueEntity consumptionBlockingEntity)
        : _id(id), _consumptionBlockingEntity(consumptionBlockingEntity)
    {
    }

    EValueEntity Id() const { return _id; }
    EValueEntity ConsumptionBlockingEntity() const { return _consumptionBlockingEntity; }
    EValueEntityTags Tags() const { return _tags; }
    void SetTags(EValueEntityTags tags) { _tags = tags; }

private:
    EValueEntity _id;
    EValueEntity _consumptionBlockingEntity;
    EValueEntityTags _tags = EValueEntityTags::None;
};

/// The registry of every entity the player can own as a plain entity, in registration order; it tells the
/// player model which kind of owned record an id gets. Weapons are not in it: the weapons table owns them.
class CEntityConfigs final
{
public:
    /// Throws std::invalid_argument for an id already registered.
    void AddEntity(CValueEntityConfig config);
    /// Throws std::runtime_error "Entity with id {0} not found." for an id that is not registered.
    const CValueEntityConfig& Get(EValueEntity id) const;
    CValueEntityConfig& Get(EValueEntity id);
    const CValueEntityConfig* GetOrDefault(EValueEntity id) const;
    /// The configs that carry every flag of the tags, in registration order (None gives all).
    std::vector<const CValueEntityConfig*> GetAll(EValueEntityTags tags) const;
    /// Throws std::runtime_error when an entity's blocking entity is registered as expirable: a blocker that
    /// can run out would unblock consumption by itself.
    void ValidateConfigs() const;

private:
    void ValidateIfBlockingEntityCannotExpire() const;

    Platform::COrderedMap<EValueEntity, CValueEntityConfig> _configs;
};

} // namespace ServerData
